// Text from outside made safe for the report's JSON and HTML.
#include "files/base/escape.h"

#include <gtest/gtest.h>

#include <string>

namespace prognoz {
namespace {

// Runs tables of raw text and expected output through three escapers, comparing whole strings.
// UTF-8 repair is pinned by itself first; the JSON and HTML tables then each include a stray 0xFF,
// which must come out as U+FFFD there too.
struct EscapeCase {
  std::string text;
  std::string escaped;
};

TEST(ReportEscape, WellFormedUtf8ReplacesEveryBadByte) {
  const std::string replacement = "\xEF\xBF\xBD";
  // One replacement stands for one byte, not for one broken sequence: ED A0 80 gives three. The
  // literal holding 0xFF is split before the b, a hex digit that would otherwise be read into the
  // escape.
  const EscapeCase cases[] = {
      {"Tyraji.txt", "Tyraji.txt"},
      {"Тиражи €𝄞", "Тиражи €𝄞"},
      {"a\xff"
       "b",
       "a" + replacement + "b"},
      {"\x8e\xa8", replacement + replacement},  // code page 866 bytes
      {"end\xD0", "end" + replacement},         // cut short
      {"\xC0\x80", replacement + replacement},  // overlong
      {"\xED\xA0\x80", replacement + replacement + replacement},  // surrogate
      {"\xF4\x90\x80\x80", replacement + replacement + replacement +
                               replacement},  // above U+10FFFF
  };
  for (const EscapeCase& c : cases)
    EXPECT_EQ(WellFormedUtf8(c.text), c.escaped) << c.text;
}

TEST(ReportEscape, JsonStringEscapesQuotesBackslashesAndControls) {
  // The explicit length 3 keeps the trailing NUL, which a string built from the pointer alone
  // would lose.
  const EscapeCase cases[] = {
      {"", "\"\""},
      {"my \"old\" files\\", "\"my \\\"old\\\" files\\\\\""},
      {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
      {std::string("\x01\x1f\x00", 3), "\"\\u0001\\u001f\\u0000\""},
      {"Тиражи/<b>", "\"Тиражи/<b>\""},
      {"\xff", "\"\xEF\xBF\xBD\""},
      {"\x7f\u0085\u202A\u202E\u2066\u2069 \u2028",
       "\"\\u007f\\u0085\\u202a\\u202e\\u2066\\u2069 \u2028\""},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(JsonString(c.text), c.escaped);
}

TEST(ReportEscape, HtmlTextEscapesMarkupAndShowsControlsAsMessagesDo) {
  // Text that already looks like an entity is escaped again, so a page shows it as it was written.
  const EscapeCase cases[] = {
      {"<script>alert('x')</script>",
       "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
      {"a & b \"c\"", "a &amp; b &quot;c&quot;"},
      {"&amp;", "&amp;amp;"},
      {"tab\tline\n", "tab\tline\n"},
      {"\x01\x7f", "\\x01\\x7F"},
      {"\x1B[31m\u202Eevil\u2069 \u009B",
       "\\x1B[31m\\u202Eevil\\u2069 \\u009B"},
      {"Прогноз \xff", "Прогноз \xEF\xBF\xBD"},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(HtmlText(c.text), c.escaped);
}

}  // namespace
}  // namespace prognoz
