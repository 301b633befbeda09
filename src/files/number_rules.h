// The rules every imported draw and combination must meet before it is
// written: numbers within their range, none repeated.
#pragma once

#include <span>
#include <string_view>

#include "files/free_form_numbers.h"
#include "files/message_list.h"

namespace prognoz {

// The largest number a two-column field holds; the range when none is given.
inline constexpr int MaxFieldNumber = 99;

// Where the numbers stand, for messages.
struct LinePlace {
  std::string_view file;
  int line = 0;
};

// Checks that every number lies within 1..`highest` and that none repeats
// in the `group` ("draw" or "combination"). Adds one message per fault and
// returns whether there was none.
bool CheckGroupNumbers(std::span<const FreeFormNumber> numbers, int highest,
                       std::string_view group, const LinePlace& place,
                       MessageList& messages);

}  // namespace prognoz
