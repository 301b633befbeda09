// Reading Tyraji.txt, the draw history, into DrawHistory.
#pragma once

#include "input/read_outcome.h"

namespace prognoz {

class TextUnit;
struct DrawHistory;

// Reads the header, then `drawCount` draw records of `numbersPerDraw`
// numbers each, from the start of `unit`; lines after them are not read.
// Values are stored as read. A read failure, or a header announcing more
// than the table holds, ends the run.
void ReadDrawHistory(TextUnit& unit, DrawHistory& history);

// The same, with the outcome returned instead; a refused header is stored
// and no record after it is read.
InputOutcome TryReadDrawHistory(TextUnit& unit, DrawHistory& history);

}  // namespace prognoz
