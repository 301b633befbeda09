/*
 * Checks a group of numbers against a range and against one another, and words each breach as a
 * message. FindGroupFaults gathers the breaches in a vector, and CheckGroupNumbers runs it and
 * passes them on to a message list with the file and line of the group's place. A number yields at
 * most one fault.
 */
#include "files/base/number_rules.h"

#include <string>
#include <utility>

#include "files/base/translation.h"

namespace prognoz {
namespace {

std::string TextOf(const PlacedNumber& number) {
  return number.text.empty() ? std::to_string(number.value)
                             : Excerpt(number.text);
}

}  // namespace

void FindGroupFaults(std::span<const PlacedNumber> numbers, int highest,
                     RangeOrigin origin, GroupKind group,
                     std::vector<NumberFault>& faults) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const PlacedNumber& number = numbers[i];
    if (number.value < 1 || number.value > highest) {
      std::string outside =
          origin == RangeOrigin::History
              ? Message(
                    "number %1$s is outside 1..%2$d, the history's "
                    "number range",
                    TextOf(number), highest)
              : Message("number %1$s is outside 1..%2$d", TextOf(number),
                        highest);
      faults.push_back({true, number.line, number.column, std::move(outside)});
      // A value outside the range is reported once and never also as a repeat.
      continue;
    }
    // Searches from the front, so a repeat names the first occurrence: in 17, 5, 17, 17 both later
    // ones give the column of the first.
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (numbers[earlier].value == number.value) {
        // TRANSLATORS: "number 17 repeats in the draw (first at column 9)".
        std::string repeats =
            group == GroupKind::Draw
                ? Message(
                      "number %1$s repeats in the draw (first at column "
                      "%2$d)",
                      TextOf(number), numbers[earlier].column)
                : Message(
                      "number %1$s repeats in the combination (first at "
                      "column %2$d)",
                      TextOf(number), numbers[earlier].column);
        faults.push_back(
            {false, number.line, number.column, std::move(repeats)});
        break;
      }
    }
  }
}

bool CheckGroupNumbers(std::span<const PlacedNumber> numbers, int highest,
                       RangeOrigin origin, GroupKind group,
                       const LinePlace& place, MessageList& messages) {
  std::vector<NumberFault> faults;
  FindGroupFaults(numbers, highest, origin, group, faults);
  for (const NumberFault& fault : faults) {
    messages.Add(place.file, place.line, fault.column, fault.text);
  }
  // The vector is local, so the result speaks of this group alone, whatever `messages` held
  // before.
  return faults.empty();
}

}  // namespace prognoz
