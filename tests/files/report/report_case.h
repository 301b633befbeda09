// Report inputs for the report's tests, and the hit counts the check would
// give them, counted the plain way.
#pragma once

#include <cstdint>
#include <vector>

#include "files/report/figures.h"
#include "files/report/words.h"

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

// A 3-of-30 lottery and one combination, {1 2 3}, against the ten draws 21
// to 30 in rows 1 to 10, of which 24 and 29 are that combination, the
// others {r+3 r+13 r+20} in row r: only the top class is rare (pi_3 is
// 1/4060, pi_2 = 82/4060 is over 1/100), and it decides. p_3 =
// P(Binomial(10, 1/4060) >= 2), some 45 / 4060^2, beats the total
// matches' 0.029, and the verdict's p is twice it.
ReportInput HeldDrawsInput();

// The words of `language` while it lives, as the report command installs
// them before it writes: the Russian catalog, or none for English.
class Speaking {
 public:
  explicit Speaking(Language language);
  ~Speaking();
  Speaking(const Speaking&) = delete;
  Speaking& operator=(const Speaking&) = delete;
};

}  // namespace prognoz::tests
