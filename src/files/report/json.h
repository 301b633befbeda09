// The report's figures as JSON, for scripts.
#pragma once

#include <string>

#include "files/report/figures.h"

namespace prognoz {

// One object, its members on lines of their own and each element of a long
// array on a line of its own; UTF-8, LF line ends. Expected figures are
// null when the chance model does not apply, and chanceModel.reason is null
// when it does. Doubles in their shortest exact form.
std::string ReportJson(const ReportFigures& figures);

}  // namespace prognoz
