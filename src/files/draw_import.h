// Import of free-form draw results into a draw history, ready to be written
// as Tyraji.txt.
#pragma once

#include <string_view>

#include "files/message_list.h"
#include "input/input_tables.h"

namespace prognoz {

inline constexpr int MaxDrawNumber = 9999;  // what four columns hold

struct DrawImportOptions {
  int numbersPerDraw = 0;  // K; 0 takes it from the first draw line
  int numberRange = 0;     // N; 0 when not given
  int skipFields = 0;      // integers before the draw number on each line
  int keepLast = 0;        // the newest draws kept; 0 refuses over MaxDraws
};

// Reads one draw per line of `text` (lines without digits are passed over)
// into `history`, in ascending order of draw number. Returns false when the
// input is refused; `messages` then names every offending line, and
// `history` is not to be written. `inputName` names the input in messages.
bool ImportDraws(std::string_view inputName, std::string_view text,
                 const DrawImportOptions& options, DrawHistory& history,
                 MessageList& messages);

}  // namespace prognoz
