// Report inputs for the report's tests, and the hit counts the check would
// give them, counted the plain way.
#pragma once

#include <cstdint>
#include <vector>

#include "files/report/figures.h"

namespace prognoz::tests {

// For each draw, the hits of every combination: the pairs of equal numbers
// between the draw and the combination's compared numbers.
std::vector<std::vector<std::int32_t>> CountHitsPlainly(
    const ReportInput& input);

// The figures of `input` with those counts.
ReportFigures FiguresOf(const ReportInput& input);

// A 3-of-8 lottery: draws 104 {1 2 6}, 105 {3 4 7} and 106 {2 5 8} in rows
// 4 to 6, combinations {1 2 3} and {3 4 5}. Their hits: 2 and 0, 1 and 2,
// 1 and 1.
ReportInput SmallReportInput();

}  // namespace prognoz::tests
