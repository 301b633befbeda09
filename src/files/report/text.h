// The few lines of the report for standard output.
#pragma once

#include <string>

#include "files/report/figures.h"
#include "files/report/words.h"

namespace prognoz {

// The lottery, the checked range, the forecast, the caution when the
// forecast holds a checked draw, the wins of the top two classes (the first
// ten), the chance table with its columns aligned, the total matches
// against chance, each rare class's test and the one verdict; with prizes,
// the stakes, the prizes won and the balance beside what chance pays, the
// winning pairs of each class and the biggest wins; then the note that a
// lottery has no memory. UTF-8, LF line ends; numbers as the
// language's readers write them.
std::string ReportText(const ReportFigures& figures, Language language);

}  // namespace prognoz
