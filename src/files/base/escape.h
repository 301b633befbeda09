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

// A JSON string literal, quotes included: every character a message shows
// escaped (files/base/message_list.h) as \u escape, but for the line feed,
// the carriage return and the tab, which JSON names.
std::string JsonString(std::string_view text);

// Text for HTML content and attribute values: & < > " ' escaped, and every
// character other than tab and line feed that a message shows escaped shown
// as the messages show it.
std::string HtmlText(std::string_view text);

}  // namespace prognoz
