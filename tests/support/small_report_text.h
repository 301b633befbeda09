// What the report says on standard output of the small 3-of-8 case, in
// each language: draws 104 {1 2 6}, 105 {3 4 7} and 106 {2 5 8} in rows 4
// to 6 against combinations {1 2 3} and {3 4 5}.
#pragma once

#include <string>

namespace prognoz::tests {

std::string SmallReportInEnglish();

// Aligned by characters, not bytes: the Cyrillic headings are wider in
// UTF-8 than on screen.
std::string SmallReportInRussian();

}  // namespace prognoz::tests
