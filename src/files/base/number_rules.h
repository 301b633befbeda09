// The rules every draw and combination must meet, whether imported or
// checked in a file: numbers within their range, none repeated.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/message_list.h"

namespace prognoz {

// A number of a draw or a combination and where it stands.
struct PlacedNumber {
  std::int64_t value = 0;      // with its sign
  std::string_view text;       // as written, sign included; empty: as value
  int line = 0;                // line of its first character, from 1; 0
                               // when it is the line of its record
  int column = 0;              // column of its first character, from 1
  bool gluedToLetter = false;  // a letter or `_` touches it: `Nr1`, `2nd`
};

// What a group of numbers is, as messages name it.
enum class GroupKind { Draw, Combination };

// Where the top of a number range comes from, as a message about a number
// outside it says: the import's range, or the history's number range.
enum class RangeOrigin { Given, History };

// A number that breaks the rules, placed as the number is.
struct NumberFault {
  bool outsideRange = false;  // else repeated
  int line = 0;               // 0: the line of its record
  int column = 0;
  std::string text;
};

// Appends a fault for every number outside 1..`highest` (`origin` says
// where that range comes from) and for every one that repeats in the
// `group`.
void FindGroupFaults(std::span<const PlacedNumber> numbers, int highest,
                     RangeOrigin origin, GroupKind group,
                     std::vector<NumberFault>& faults);

// Checks that every number lies within 1..`highest` (`origin` says where
// that range comes from) and that none repeats in the `group`. Adds one
// message per fault and returns whether there was none.
bool CheckGroupNumbers(std::span<const PlacedNumber> numbers, int highest,
                       RangeOrigin origin, GroupKind group,
                       const LinePlace& place, MessageList& messages);

}  // namespace prognoz
