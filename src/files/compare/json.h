// The comparison's figures as JSON, for scripts.
#pragma once

#include <string>

#include "files/compare/comparison.h"

namespace prognoz {

// One object: the history and the lottery, the counts Holm adjusted over,
// then `forecasts`, one element a line, each with its name, file, first
// checked row and draw, its sizes, its matches and rare classes' tests as
// the report's JSON gives them, the pairs in which it holds a checked draw,
// whether the chance model applies and why not, and its verdict as the
// report's with adjustedP after p and better by the adjusted p (null where
// chance cannot be judged); and `pairs`, one element a line, each with the
// names a and b, their first common draw and the draws both checked, the
// statistic (A's matches less B's per compared number and draw), its
// two-sided p and pMethod, its adjustedP and betterForecast, the name of
// the one that did better or null (all null but the names and draws for a
// pair not judged). UTF-8, LF line ends; real numbers with the digits
// their method vouches for.
std::string ComparisonJson(const ComparisonFigures& figures);

}  // namespace prognoz
