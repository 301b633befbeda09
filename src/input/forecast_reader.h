// Reading Prognoz.txt, the forecast, into ForecastSet.
#pragma once

#include "input/read_outcome.h"

namespace prognoz {

class TextUnit;
struct ForecastSet;

// Reads the header, then `combinationCount` combination records of
// `numbersPerCombination` numbers each, from the start of `unit`; lines
// after them are not read. Values are stored as read. A read failure, or a
// header announcing more than the table holds, ends the run.
void ReadForecastSet(TextUnit& unit, ForecastSet& forecast);

// The same, with the outcome returned instead; a refused header is stored
// and no record after it is read.
InputOutcome TryReadForecastSet(TextUnit& unit, ForecastSet& forecast);

}  // namespace prognoz
