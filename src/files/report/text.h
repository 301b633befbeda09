// The few lines of the report for standard output.
#pragma once

#include <string>

#include "files/report/figures.h"
#include "files/report/words.h"

namespace prognoz {

// The lottery, the checked range, the forecast, the chance table with its
// columns aligned, the total matches against chance and the verdict, then
// the note that a lottery has no memory. UTF-8, LF line ends.
std::string ReportText(const ReportFigures& figures, ReportLanguage language);

}  // namespace prognoz
