/*
 * Checks one group of numbers in a single pass, adding a message for each faulty number and
 * carrying on, so one call reports them all.
 */
#include "files/number_rules.h"

#include <string>

namespace prognoz {
namespace {

std::string TextOf(const PlacedNumber& number) {
  return number.text.empty() ? std::to_string(number.value)
                             : std::string(number.text);
}

}  // namespace

bool CheckGroupNumbers(std::span<const PlacedNumber> numbers, int highest,
                       std::string_view rangeNote, std::string_view group,
                       const LinePlace& place, MessageList& messages) {
  bool sound = true;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const PlacedNumber& number = numbers[i];
    // A number out of range skips the repeat check, so it gets one message even when it also
    // repeats.
    if (number.value < 1 || number.value > highest) {
      messages.Add(place.file, place.line, number.column,
                   "number " + TextOf(number) + " is outside 1.." +
                       std::to_string(highest) + std::string(rangeNote));
      sound = false;
      continue;
    }
    // Only earlier numbers are compared, and the first match ends the search: in 5 7 5 5 the third
    // and fourth numbers are both reported, each pointing to the first 5's column.
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (numbers[earlier].value == number.value) {
        messages.Add(place.file, place.line, number.column,
                     "number " + TextOf(number) + " repeats in the " +
                         std::string(group) + " (first at column " +
                         std::to_string(numbers[earlier].column) + ")");
        sound = false;
        break;
      }
    }
  }
  return sound;
}

}  // namespace prognoz
