// The report's draw-by-draw hit classes as CSV, for a spreadsheet.
#pragma once

#include <string>

#include "files/report/figures.h"

namespace prognoz {

// A heading "draw,hits0,hits1,..,hitsT", then one row per checked draw: its
// draw number and the combinations with 0 .. topClass hits. Comma-separated,
// nothing quoted (every field is an integer), LF line ends.
std::string ReportCsv(const ReportFigures& figures);

}  // namespace prognoz
