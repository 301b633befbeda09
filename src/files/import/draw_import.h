// Import of free-form draw results into a draw history, ready to be written
// as Tyraji.txt.
#pragma once

#include <string_view>

#include "input/input_tables.h"
#include "textio/message_list.h"

namespace prognoz {

struct DrawImportOptions {
  int numbersPerDraw = 0;  // K; 0 takes it from the first draw line
  int numberRange = 0;     // N; 0 when not given
  int skipFields = 0;      // integers before the draw number on each line
  int keepLast = 0;        // the newest draws kept; 0 refuses over MaxDraws
  bool anyOrder = false;   // draw numbers may neither rise nor fall
};

// Reads one draw per line of `text` into `history`, in ascending order of
// draw number. Lines without digits are passed over, and so are lines whose
// digits touch a letter (`Nr1`), with a note. Draw numbers that rise in one
// place of the file and fall in another are refused unless `anyOrder`.
// Returns false when the input is refused; `messages` then names the
// offending lines, and `history` is not to be written. `inputName` names
// the input in messages.
bool ImportDraws(std::string_view inputName, std::string_view text,
                 const DrawImportOptions& options, DrawHistory& history,
                 MessageList& messages);

// Sets the number range of `history`, whose draws are filled in: to
// `numberRange`, or, when that is 0, to the largest number drawn, with a
// note saying so.
void SetNumberRange(std::string_view inputName, int numberRange,
                    DrawHistory& history, MessageList& messages);

}  // namespace prognoz
