// What every page of the companion starts with: its head, one inline
// style sheet, and the rules of that sheet the pages share (the width and
// type of the text, the tables, the caution and notes, the charts' frame,
// and below 600 pixels the tables of cards, a block per row), so that the
// report's page and the comparison's read alike.
#pragma once

#include <string>
#include <string_view>

namespace prognoz {

// The style sheet: the shared rules, then `own`; on a narrow screen the
// shared rules, then `narrow`; in print the shared rules, then `print`.
std::string PageStyle(std::string_view own, std::string_view narrow,
                      std::string_view print);

// The page from its doctype to its first heading, `title` (plain text) in
// the window's title and as that heading, `languageTag` its language and
// `style` its style sheet.
std::string PageStart(std::string_view languageTag, std::string_view title,
                      std::string_view style);

}  // namespace prognoz
