// The report's draw-by-draw hit classes as CSV, for a spreadsheet.
#pragma once

#include <string>

#include "files/report/figures.h"

namespace prognoz {

// A heading "draw,hits0,hits1,..,hitsT", then one row per checked draw: its
// draw number and the combinations with 0 .. topClass hits; with prizes,
// a last column "won", the known prizes the draw's pairs won with a point
// and two decimals ("1026.00"), empty for a draw none of whose prizes is
// known. Comma-separated, nothing quoted, LF line ends.
std::string ReportCsv(const ReportFigures& figures);

}  // namespace prognoz
