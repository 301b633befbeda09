#include "files/import/forecast_table_import.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/base/message_format.h"
#include "files/base/translation.h"
#include "files/import/forecast_import.h"

namespace prognoz {

Outcome ImportForecastTable(std::string_view inputName, std::string_view text,
                            const TableImportOptions& options,
                            const SettingNames& names, ForecastSet& forecast,
                            ImportTally* tally) {
  TableImport table(inputName, text, options, names);
  Outcome outcome = table.FindColumns({});
  if (!outcome.Sound()) return outcome;
  const std::vector<RowGroup> groups = table.ReadGroups(GroupKind::Combination);
  table.Finish(outcome);
  if (!outcome.Sound()) return outcome;
  if (groups.empty()) {
    outcome.Refuse(Refused::Files, inputName, 0, 0,
                   Format(Tr("no combinations"), {}));
    return outcome;
  }
  if (!FitsInForecast(inputName, groups.size(), outcome.messages)) {
    outcome.refused = Refused::Files;
    return outcome;
  }
  const int length = table.NumbersPerGroup();
  WarnOfUncomparedNumbers(inputName, 0, static_cast<std::size_t>(length),
                          outcome.messages);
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
