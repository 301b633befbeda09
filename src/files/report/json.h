// The report's figures as JSON, for scripts.
#pragma once

#include <string>

#include "files/report/figures.h"

namespace prognoz {

// One object, its members on lines of their own and each element of a long
// array on a line of its own; UTF-8, LF line ends; docs/report.schema.json
// describes every member. Figures that need the chance model are null
// where it does not apply, and so is the verdict; chanceModel.reason is
// null where it does. Real numbers carry the digits their method vouches
// for (numbers.h) and always a point or an exponent. topWins lists at most
// TopWinsKept wins; topWinCount counts them all. With prizes, a member
// money and each combination's won and balance hold the amounts as
// decimal strings with two decimals ("2753665.00"), the expected ones
// rounded to the minor unit and null without the chance model; without
// prizes neither is there.
std::string ReportJson(const ReportFigures& figures);

}  // namespace prognoz
