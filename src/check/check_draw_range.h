// CheckDrawRange: the check of the whole forecast against every draw from a
// starting row to the last one, with the per-draw table, the totals and the
// averages.
#pragma once

#include <cstdint>

namespace prognoz {

class TextUnit;
struct CheckTables;
struct DrawHistory;
struct ForecastSet;

// Checks the draws at rows `startRow` to `drawCount` (counted from 1; rows
// past MaxDraws are not in the table) and writes the checked range, each
// draw's numbers and hit listing, the summary table, the totals and the
// averages; a line that goes to both units goes to the console first.
// Fills the check's tables. The range must hold at least one row of the
// table; otherwise nothing is written.
void CheckDrawRange(TextUnit& console, TextUnit& report,
                    const DrawHistory& history, const ForecastSet& forecast,
                    CheckTables& tables, std::int32_t startRow);

}  // namespace prognoz
