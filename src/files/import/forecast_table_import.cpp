#include "files/import/forecast_table_import.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/import/forecast_import.h"

namespace prognoz {

ImportStatus ImportForecastTable(std::string_view inputName,
                                 std::string_view text,
                                 const TableImportOptions& options,
                                 ForecastSet& forecast, MessageList& messages) {
  TableImport table(inputName, text, options);
  const ImportStatus status = table.FindColumns({}, messages);
  if (status != ImportStatus::Imported) return status;
  const std::vector<RowGroup> groups = table.ReadGroups("combination");
  if (!table.Finish(messages)) return ImportStatus::Refused;
  if (groups.empty()) {
    messages.Add(inputName, 0, 0, "no combinations");
    return ImportStatus::Refused;
  }
  if (!FitsInForecast(inputName, groups.size(), messages)) {
    return ImportStatus::Refused;
  }
  const int length = table.NumbersPerGroup();
  WarnOfUncomparedNumbers(inputName, 0, static_cast<std::size_t>(length),
                          messages);
  forecast.numbersPerCombination = length;
  forecast.ignoredHeaderValue = 0;
  forecast.combinationCount = static_cast<std::int32_t>(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    std::copy_n(groups[i].numbers, MaxNumbers, forecast.combinations[i]);
  }
  return ImportStatus::Imported;
}

}  // namespace prognoz
