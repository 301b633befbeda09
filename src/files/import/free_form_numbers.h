// The integers of a free-form line of text, as results copied from a
// lottery site or a spreadsheet hold them: `1234;3;17;22` or `1234  3 17 22`.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "input/number_rules.h"

namespace prognoz {

// Magnitudes are held up to this value; longer runs of digits stop there,
// which is out of every range the companion accepts.
inline constexpr std::int64_t MaxFreeFormMagnitude = 999'999'999'999;

// An integer of the line, its value saturated at MaxFreeFormMagnitude.
using FreeFormNumber = PlacedNumber;

// The integers of `line` in order: runs of digits, a minus sign directly
// before a run being its sign unless a digit stands before the minus, so
// `-5` is never read as 5 and `1-2-3` is 1, 2 and 3. Every other character
// separates them. Columns count characters (UTF-8 code points).
void ScanFreeFormNumbers(std::string_view line,
                         std::vector<FreeFormNumber>& numbers);

// The first of `numbers` with a letter or `_` glued to it (`Nr1`, `2nd`),
// which makes its line text, a heading most likely, rather than numbers;
// null when there is none.
const FreeFormNumber* FindGluedNumber(std::span<const FreeFormNumber> numbers);

// The note on `line` passed over at `glued`, one of its numbers: the line
// is not read as a `record` ("draw", "combination"), and the word around
// the number (`Nr1` for the 1 of `Nr1;Nr2`) shows why.
std::string GluedNote(std::string_view line, const FreeFormNumber& glued,
                      std::string_view record);

// Calls `visit` with each line of `text` and its number, from 1; a line
// ends at a line feed, and a last line without one is a line too.
void ForEachLine(std::string_view text,
                 const std::function<void(int, std::string_view)>& visit);

}  // namespace prognoz
