// The comparison's forecasts as CSV, for a spreadsheet.
#pragma once

#include <string>

#include "files/compare/comparison.h"

namespace prognoz {

// A heading "name,file,fromDraw,combinations,numbersPerCombination,
// checkedDraws,observed,expected,p,adjustedP,better", then one row per
// forecast in the order given; the figures of chance empty where chance
// cannot be judged. Comma-separated, a name or file quoted when it holds a
// comma, a quote or a line end (a quote doubled inside), LF line ends.
std::string ComparisonCsv(const ComparisonFigures& figures);

}  // namespace prognoz
