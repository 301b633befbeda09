// The comparison's lines for standard output.
#pragma once

#include <string>

#include "files/base/language.h"
#include "files/compare/comparison.h"

namespace prognoz {

// The lottery and the history, the cautions, the table of forecasts with
// their verdicts, their rare wins, the table of pairs, and the note that a
// lottery has no memory. UTF-8, LF line ends; every name escaped as a
// message shows it, so that no file can write to the terminal; numbers as
// the language's readers write them.
std::string ComparisonText(const ComparisonFigures& figures, Language language);

}  // namespace prognoz
