// The comparison's lines for standard output.
#pragma once

#include <string>

#include "files/base/language.h"
#include "files/compare/comparison.h"

namespace prognoz {

// The lottery and the history, the cautions, the table of forecasts with
// their verdicts, their rare wins, the table of pairs, and the note that a
// lottery has no memory. UTF-8, LF line ends; numbers as the language's
// readers write them. Names stand as they are: what prints the text
// escapes what a terminal would obey (PrintCommandText).
std::string ComparisonText(const ComparisonFigures& figures, Language language);

}  // namespace prognoz
