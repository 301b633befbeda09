/*
 * Checks a group of numbers against 1..highest and for repeats. FindGroupFaults gathers faults in
 * the order of the numbers, and CheckGroupNumbers turns each into a message at its own column of
 * the one given line.
 */
#include "input/number_rules.h"

#include <string>

namespace prognoz {
namespace {

std::string TextOf(const PlacedNumber& number) {
  return number.text.empty() ? std::to_string(number.value)
                             : Excerpt(number.text);
}

}  // namespace

// Appends to `faults` without clearing it.
void FindGroupFaults(std::span<const PlacedNumber> numbers, int highest,
                     std::string_view rangeNote, std::string_view group,
                     std::vector<NumberFault>& faults) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const PlacedNumber& number = numbers[i];
    if (number.value < 1 || number.value > highest) {
      faults.push_back({true, number.column,
                        "number " + TextOf(number) + " is outside 1.." +
                            std::to_string(highest) + std::string(rangeNote)});
      // A number out of range is not also compared for repeats: 0 given twice yields two range
      // faults.
      continue;
    }
    // Searching from the front finds the first occurrence: 5, 7, 5, 5 gives two faults, both
    // naming the first 5's column.
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (numbers[earlier].value == number.value) {
        faults.push_back({false, number.column,
                          "number " + TextOf(number) + " repeats in the " +
                              std::string(group) + " (first at column " +
                              std::to_string(numbers[earlier].column) + ")"});
        break;
      }
    }
  }
}

bool CheckGroupNumbers(std::span<const PlacedNumber> numbers, int highest,
                       std::string_view rangeNote, std::string_view group,
                       const LinePlace& place, MessageList& messages) {
  std::vector<NumberFault> faults;
  FindGroupFaults(numbers, highest, rangeNote, group, faults);
  for (const NumberFault& fault : faults) {
    messages.Add(place.file, place.line, fault.column, fault.text);
  }
  // Judged by this group's faults alone, whatever `messages` held before.
  return faults.empty();
}

}  // namespace prognoz
