// The integers of a free-form line of text, as results copied from a
// lottery site or a spreadsheet hold them: `1234;3;17;22` or `1234  3 17 22`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/number_rules.h"

namespace prognoz {

// Magnitudes are held up to this value; longer runs of digits stop there,
// which is out of every range the companion accepts.
inline constexpr std::int64_t MaxFreeFormMagnitude = 999'999'999'999;

// An integer of the line, its value saturated at MaxFreeFormMagnitude.
using FreeFormNumber = PlacedNumber;

// What a scan of a line found besides the integers it kept.
struct FreeFormScan {
  std::size_t count = 0;  // the integers of the line, kept or not
  std::size_t glued = 0;  // those of them with a letter glued to them
  bool labelled = false;  // the line's label was passed over
  FreeFormNumber label;   // and this is it
};

// Whether a scan keeps the label of a line (`1)`, `12.`, `Комбинация 1:`)
// as an integer, as a draw's number, or passes it over.
enum class LineLabel { Kept, PassedOver };

// The integers of `line` in order: runs of digits, a minus sign directly
// before a run being its sign unless a digit stands before the minus, so
// `-5` is never read as 5 and `1-2-3` is 1, 2 and 3. Every other character
// separates them; a number with a letter touching it (the letters of
// text_rules.h, in any script) is marked glued. A date, with a time of day
// after it or not (`12.07.2025 21:50`, `12 июля 2025`, as DateLengthAt
// reads it), is no integers: it is passed over wherever it stands. The
// line's first integer is its label when it stands at the line's start
// before `)`, `.` or `:` and no digit (`1)`, `12.`, `3:`), or after a word
// and before `:` (`Комбинация 1:`, `Билет №3:`); `labels` says whether it
// is kept as an integer or passed over. `line` is UTF-8, and
// columns count its characters (code points). Only the first `most` are
// kept in `numbers`, so that a line of a million integers takes no more
// memory than one of a few; the rest are only counted, except that the
// first one past them with a letter glued to it is kept too, after them,
// for FindGluedNumber.
FreeFormScan ScanFreeFormNumbers(std::string_view line,
                                 std::vector<FreeFormNumber>& numbers,
                                 std::size_t most = SIZE_MAX,
                                 LineLabel labels = LineLabel::Kept);

// The first of `numbers` with a letter or `_` glued to it (`Nr1`, `2nd`,
// `1О`); null when there is none.
const FreeFormNumber* FindGluedNumber(std::span<const FreeFormNumber> numbers);

// The run of letters and digits around `number`, one scanned from `line`,
// as it stands there: `Nr1` for the 1 of `Nr1;Nr2`.
std::string_view WordAround(std::string_view line,
                            const FreeFormNumber& number);

// Calls `visit` with each line of `text` and its number, from 1, without
// its end: a line ends at LF, at CR LF and at a lone CR (as old Mac files
// and some exports end their lines), and a last line without an end is a
// line too.
void ForEachLine(std::string_view text,
                 const std::function<void(int, std::string_view)>& visit);

}  // namespace prognoz
