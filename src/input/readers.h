// Reading Tyraji.txt, the draw history, into DrawHistory and Prognoz.txt,
// the forecast, into ForecastSet. Each reads the header, then the records
// it announces from the start of `unit`: `drawCount` draw records of
// `numbersPerDraw` numbers each, or `combinationCount` combination records
// of `numbersPerCombination` numbers each; lines after them are not read.
// Values are stored as read.
#pragma once

#include "input/read_outcome.h"

namespace prognoz {

class TextUnit;
struct DrawHistory;
struct ForecastSet;

// A read failure, or a header announcing more than the table holds, ends
// the run.
void ReadDrawHistory(TextUnit& unit, DrawHistory& history);
void ReadForecastSet(TextUnit& unit, ForecastSet& forecast);

// The same, with the outcome returned instead; a refused header is stored
// and no record after it is read.
InputOutcome TryReadDrawHistory(TextUnit& unit, DrawHistory& history);
InputOutcome TryReadForecastSet(TextUnit& unit, ForecastSet& forecast);

}  // namespace prognoz
