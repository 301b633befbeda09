// The console question for the row of the draw history to start the check
// from, asked again until the answer is a row of the history.
#pragma once

#include <cstdint>

#include "textio/io_failure.h"

namespace prognoz {

class TextUnit;

// Writes `StartPrompt` and reads the answer into `startRow`; an answer
// outside 1 to `lastRow`, the history's rows (at least 1), gets
// `StartRowRefusedLine` and the question again. Returns the read failure that
// stopped the asking, or None when `startRow` holds a row of the history.
FailureNumber AskStartRow(TextUnit& console, std::int32_t lastRow,
                          std::int32_t& startRow);

}  // namespace prognoz
