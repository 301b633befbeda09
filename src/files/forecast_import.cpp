/*
 * Reads one combination from each line that holds integers and takes the first such line as the
 * measure for the others. Lines are judged one by one through ForEachLine, and a faulty line does
 * not stop the rest from being checked, so one run names the faults of many lines. The counts in
 * the forecast are set only when no line was refused and the total fits.
 */
#include "files/forecast_import.h"

#include <string>
#include <vector>

#include "files/free_form_numbers.h"
#include "files/number_rules.h"

namespace prognoz {
namespace {

std::string Numbers(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " number" : " numbers");
}

}  // namespace

bool ImportForecast(std::string_view inputName, std::string_view text,
                    const ForecastImportOptions& options, ForecastSet& forecast,
                    MessageList& messages) {
  // A range of 0 or less means no limit was chosen, and the largest number a field can hold
  // applies.
  const int highest =
      options.numberRange > 0 ? options.numberRange : MaxFieldNumber;
  std::vector<FreeFormNumber> numbers;
  std::size_t length = 0;  // M, taken from the first combination
  int firstLine = 0;
  bool refused = false;
  bool stopped = false;
  int count = 0;  // sound combinations, and then those over the capacity
  ForEachLine(text, [&](int line, std::string_view lineText) {
    if (stopped) return;
    ScanFreeFormNumbers(lineText, numbers);
    if (numbers.empty()) return;
    const LinePlace place{inputName, line};
    if (length == 0) {
      if (numbers.size() > static_cast<std::size_t>(MaxNumbers)) {
        messages.Add(inputName, line, 0,
                     Numbers(numbers.size()) +
                         "; a combination holds at most " +
                         std::to_string(MaxNumbers));
        refused = stopped = true;  // the other lines have no length to meet
        return;
      }
      length = numbers.size();
      firstLine = line;
      // Only a warning: the extra numbers are still stored and the import can succeed.
      if (length > static_cast<std::size_t>(ComparedNumbers)) {
        messages.Add(inputName, line, 0,
                     "warning: " + Numbers(length) +
                         " per combination; prognoz compares only the "
                         "first " +
                         std::to_string(ComparedNumbers));
      }
    }
    // For a length of 6 and a line of 7 numbers, numbers[6] is the first one too many and gives
    // the column. A short line has no such number, so its column is 0.
    if (numbers.size() != length) {
      const bool few = numbers.size() < length;
      messages.Add(inputName, line, few ? 0 : numbers[length].column,
                   std::string(few ? "too few" : "too many") +
                       " numbers: " + std::to_string(numbers.size()) + ", " +
                       std::to_string(length) + " as on line " +
                       std::to_string(firstLine));
      refused = true;
      return;
    }
    if (!CheckGroupNumbers(numbers, highest, "combination", place, messages)) {
      refused = true;
      return;
    }
    // Counting goes on past the capacity while storing stops, so the message below can give the
    // full total without writing beyond the array.
    if (count < MaxCombinations) {
      for (std::size_t j = 0; j < length; ++j) {
        forecast.combinations[count][j] =
            static_cast<std::int32_t>(numbers[j].value);
      }
    }
    ++count;
  });
  // Combinations stored before the fault remain in `forecast`, but its counts are untouched; a
  // caller must not use it after false.
  if (refused) return false;
  if (count == 0) {
    messages.Add(inputName, 0, 0, "no combination lines");
    return false;
  }
  if (count > MaxCombinations) {
    messages.Add(inputName, 0, 0,
                 std::to_string(count) +
                     " combinations; a forecast holds at most " +
                     std::to_string(MaxCombinations));
    return false;
  }
  forecast.numbersPerCombination = static_cast<std::int32_t>(length);
  forecast.ignoredHeaderValue = 0;
  forecast.combinationCount = count;
  return true;
}

}  // namespace prognoz
