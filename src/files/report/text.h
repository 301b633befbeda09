// The few lines of the report for standard output.
#pragma once

#include <string>

#include "files/report/figures.h"
#include "files/report/words.h"

namespace prognoz {

// The lottery, the checked range, the forecast, the caution when the
// forecast holds a checked draw, the wins of the top two classes (the first
// ten), the chance table with its columns aligned, the total matches
// against chance, each rare class's test and the one verdict, then the
// note that a lottery has no memory. UTF-8, LF line ends; numbers as the
// language's readers write them.
std::string ReportText(const ReportFigures& figures, ReportLanguage language);

}  // namespace prognoz
