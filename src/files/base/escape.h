// Text from outside the figures (file names, reasons) made safe for the
// reports' JSON and HTML.
#pragma once

#include <string>
#include <string_view>

namespace prognoz {

// `text` with every byte that is not part of a well-formed UTF-8 sequence
// replaced by U+FFFD, so that a file name in another code page still gives
// a valid page and JSON.
std::string WellFormedUtf8(std::string_view text);

// A JSON string literal, quotes included.
std::string JsonString(std::string_view text);

// Text for HTML content and attribute values: & < > " ' escaped, control
// characters other than tab and line feed replaced by U+FFFD.
std::string HtmlText(std::string_view text);

}  // namespace prognoz
