#include "files/import/forecast_table_import.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/base/translation.h"
#include "files/import/forecast_import.h"

namespace prognoz {

Status ImportForecastTable(std::string_view inputName, std::string_view text,
                           const TableImportOptions& options,
                           const SettingNames& names, ForecastSet& forecast,
                           ImportTally* tally) {
  TableImport table(inputName, text, options, names);
  Status outcome = table.FindColumns({});
  if (!outcome.Ok()) return outcome;
  const std::vector<RowGroup> groups = table.ReadGroups(GroupKind::Combination);
  table.Finish(outcome);
  if (!outcome.Ok()) return outcome;
  if (groups.empty()) {
    Refuse(outcome, Fault::FilesRefused, inputName, 0, 0,
           Message("no combinations"));
    return outcome;
  }
  MessageList messages;
  if (!FitsInForecast(inputName, groups.size(), messages)) {
    outcome.Add(WithMessages(Fault::FilesRefused, messages));
    return outcome;
  }
  const int length = table.NumbersPerGroup();
  WarnOfUncomparedNumbers(inputName, 0, static_cast<std::size_t>(length),
                          messages);
  outcome.AddMessages(messages.Lines());
  forecast.numbersPerCombination = length;
  forecast.ignoredHeaderValue = 0;
  forecast.combinationCount = static_cast<std::int32_t>(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    std::copy_n(groups[i].numbers, MaxNumbers, forecast.combinations[i]);
  }
  if (tally != nullptr) *tally = table.Tally(static_cast<int>(groups.size()));
  return outcome;
}

}  // namespace prognoz
