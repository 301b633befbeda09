/*
 * Fills a forecast from a table, leaving the cells to TableImport and adding the forecast's own
 * limits. The calls on the table run in a fixed order: find the columns, settle the numbers per
 * group, read the groups, finish. The forecast is written only after every check has passed.
 */
#include "files/import/forecast_table_import.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/base/translation.h"
#include "files/import/forecast_import.h"

namespace prognoz {

ImportedForecast ImportForecastTable(std::string_view inputName,
                                     std::string_view text,
                                     const TableImportOptions& options,
                                     const SettingNames& names) {
  ImportedForecast imported;
  Status& outcome = imported.outcome;
  TableImport table(inputName, text, options, names);
  outcome = table.FindColumns({});
  if (!outcome.Ok()) return imported;
  table.SettleNumbersPerGroup();
  const RowGroups groups = table.ReadGroups(GroupKind::Combination);
  // Checked before the groups are counted, so a refused table reports its own faults rather than a
  // lack of combinations.
  table.Finish(outcome);
  if (!outcome.Ok()) return imported;
  if (groups.empty()) {
    Refuse(outcome, Fault::FilesRefused, inputName, 0, 0,
           Message("no combinations"));
    return imported;
  }
  MessageList messages;
  // Must precede the copy below, which writes one row per group without testing the capacity.
  if (!FitsInForecast(inputName, groups.size(), messages)) {
    outcome.Add(WithMessages(Fault::FilesRefused, messages));
    return imported;
  }
  const int length = table.NumbersPerGroup();
  WarnOfUncomparedNumbers(inputName, 0, static_cast<std::size_t>(length),
                          messages);
  // Passes on the warning about uncompared numbers, if there is one; the outcome stays accepted.
  outcome.AddMessages(messages.Lines());
  ForecastSet& forecast = *imported.forecast;
  forecast.numbersPerCombination = length;
  forecast.ignoredHeaderValue = 0;
  forecast.combinationCount = static_cast<std::int32_t>(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    groups.CopyNumbers(i, forecast.combinations[i]);
  }
  imported.tally = table.Tally(static_cast<int>(groups.size()));
  return imported;
}

}  // namespace prognoz
