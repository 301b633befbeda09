// Import of free-form draw results into a draw history, ready to be written
// as Tyraji.txt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/base/message_list.h"
#include "files/base/refusal.h"
#include "files/import/imported.h"
#include "files/import/line_messages.h"
#include "files/import/setting_names.h"
#include "input/tables.h"

namespace prognoz {

// The most --draw-number-shift takes off: the draw numbers read stay below
// 2^31.
inline constexpr int MaxDrawNumberShift = 999'999'999;

struct DrawImportOptions {
  int numbersPerDraw = 0;   // K; 0 takes the count most draw lines hold
  int numberRange = 0;      // N; 0 when not given
  int skipFields = 0;       // integers before the draw number on each line
  int keepLast = 0;         // the newest draws kept; 0 refuses over MaxDraws
  int drawNumberShift = 0;  // taken off each draw number written
  bool anyOrder = false;    // draw numbers may neither rise nor fall
};

// Reads one draw per line of `text` (in its encoding, text_rules.h) into
// a history, in ascending order of draw number, as FreeFormLines sorts the
// lines: lines without digits are passed over, and so are headings whose
// digits all touch letters (`Nr1`) and a title before the first draw line,
// with a note; a line with a letter glued to some of its numbers (`1О`)
// and a draw line of another count than the file's are refused. Draw
// numbers that rise in one place of the file and fall in another are
// refused unless `anyOrder`; gaps in the draw numbers written are noted.
// A workbook, an archive, a page and a JSON table are refused as
// OpenFreeForm (free_form_lines.h) says, a delimited table with dates too.
// The outcome refuses the files when the input is refused, its messages
// naming the offending lines. `inputName` names the input in messages,
// `names` the options they point to.
ImportedHistory ImportDraws(std::string_view inputName, std::string_view text,
                            const DrawImportOptions& options,
                            const SettingNames& names);

// Whether `value`, a draw number of the file, is written within
// 1..MaxDrawNumber once `shift` is taken off.
bool DrawNumberFits(std::int64_t value, int shift);

// The refusal of a draw number `text` that does not fit, `shift` taken off.
std::string DrawNumberOutside(std::string_view text, int shift);

// The draw numbers that a file gives, fitting or not.
struct DrawNumberSpan {
  std::int64_t lowest = INT64_MAX;  // of those of at least 1
  std::int64_t highest = 0;
  int read = 0;
  int pastTop = 0;  // those past MaxDrawNumber once the shift is taken off

  // Takes `value` in, `shift` taken off.
  void Take(std::int64_t value, int shift);
};

// When more than half the draw numbers of `span` are past MaxDrawNumber
// with `shift` taken off, and one shift fits them all: the shift that
// writes them as 1.. in a message that closes the refusals, and the hint
// of the refusals dropped, since the numbers are draw numbers all right.
void NameShiftThatFits(const DrawNumberSpan& span, int shift,
                       const SettingNames& names, LineMessages& refusals);

// The refusal of `draws` draws, more than a history holds, naming the
// option that keeps the newest as `names` does.
std::string TooManyDrawsRefusal(std::size_t draws, const SettingNames& names);

// Sets the number range of `history`, whose draws are filled in: to
// `numberRange`, or, when that is 0, to the largest number drawn, with a
// note saying so and naming the option of the range as `names` does.
void SetNumberRange(std::string_view inputName, int numberRange,
                    const SettingNames& names, DrawHistory& history,
                    MessageList& messages);

}  // namespace prognoz
