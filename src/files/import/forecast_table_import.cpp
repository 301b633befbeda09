#include "files/import/forecast_table_import.h"

#include <algorithm>
#include <string>
#include <vector>

#include "check/check_tables.h"

namespace prognoz {

Outcome ImportForecastTable(std::string_view inputName, std::string_view text,
                            const TableImportOptions& options,
                            const SettingNames& names, ForecastSet& forecast) {
  TableImport table(inputName, text, options, names);
  Outcome outcome = table.FindColumns({});
  if (!outcome.Sound()) return outcome;
  const std::vector<RowGroup> groups = table.ReadGroups("combination");
  table.Finish(outcome);
  if (!outcome.Sound()) return outcome;
  if (groups.empty()) {
    outcome.Refuse(Refused::Files, inputName, 0, 0, "no combinations");
    return outcome;
  }
  if (groups.size() > static_cast<std::size_t>(MaxCombinations)) {
    outcome.Refuse(Refused::Files, inputName, 0, 0,
                   std::to_string(groups.size()) +
                       " combinations; a forecast holds at most " +
                       std::to_string(MaxCombinations));
    return outcome;
  }
  const int length = table.NumbersPerGroup();
  if (length > MaxComparedNumbers) {
    outcome.messages.Add(
        inputName, 0, 0,
        "warning: " + CountOf(length, "number", "numbers") +
            " per combination; prognoz compares only the first " +
            std::to_string(MaxComparedNumbers));
  }
  forecast.numbersPerCombination = length;
  forecast.ignoredHeaderValue = 0;
  forecast.combinationCount = static_cast<std::int32_t>(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    std::copy_n(groups[i].numbers, MaxNumbers, forecast.combinations[i]);
  }
  return outcome;
}

}  // namespace prognoz
