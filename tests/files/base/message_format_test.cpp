// Format: placeholders in order and by number, reordered as a translation
// may, with arguments missing or left over, and every malformed form kept
// as written.
#include "files/base/message_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace prognoz {
namespace {

TEST(Format, FillsPlaceholdersInOrderAndByNumber) {
  const std::string file = "Tyraji.txt";
  struct Case {
    std::string result;
    std::string expected;
  };
  const Case cases[] = {
      {Format("no placeholder", {}), "no placeholder"},
      {Format("%s: %d lines", {file, 12}), "Tyraji.txt: 12 lines"},
      {Format("%1$s: %2$d lines", {file, 12}), "Tyraji.txt: 12 lines"},
      // A translation puts the count first.
      {Format("%2$d строк в %1$s", {file, 12}), "12 строк в Tyraji.txt"},
      {Format("%1$s and %1$s again", {"x"}), "x and x again"},
      {Format("100%% of %d", {3}), "100% of 3"},
      {Format("%%s is no placeholder", {"x"}), "%s is no placeholder"},
      {Format("%s%s%s", {"a", std::string_view("b"), "c"}), "abc"},
      {Format("%s", {""}), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected);
}

TEST(Format, ShowsEveryIntegerTypeWhole) {
  EXPECT_EQ(Format("%d %d %d", {0, -7, 2'147'483'647}), "0 -7 2147483647");
  EXPECT_EQ(Format("%d", {std::numeric_limits<std::int64_t>::min()}),
            "-9223372036854775808");
  EXPECT_EQ(Format("%d", {std::numeric_limits<std::uint64_t>::max()}),
            "18446744073709551615");
  EXPECT_EQ(Format("%d", {std::size_t{3000}}), "3000");
  EXPECT_EQ(Format("%d", {static_cast<short>(-5)}), "-5");
}

TEST(Format, AKindMismatchShowsTheValueAsItIs) {
  EXPECT_EQ(Format("%d files", {"three"}), "three files");
  EXPECT_EQ(Format("row %s", {4}), "row 4");
}

TEST(Format, APlaceholderWithoutItsArgumentIsKeptAsWritten) {
  EXPECT_EQ(Format("%s and %s", {"one"}), "one and %s");
  EXPECT_EQ(Format("%d", {}), "%d");
  EXPECT_EQ(Format("%3$s, %1$s", {"a", "b"}), "%3$s, a");
  // Arguments left over are ignored.
  EXPECT_EQ(Format("%s", {"a", "b", 3}), "a");
  EXPECT_EQ(Format("%2$s", {"a", "b", "c"}), "b");
}

TEST(Format, MalformedPlaceholdersStayVisible) {
  const char* const formats[] = {
      "%",   "ends in %", "%x",  "%5d", "%0$s", "%1$",  "%1$x",    "%1s",
      "%$s", "%12345$s",  "%-s", "% d", "%l",   "%1$%", "50% off",
  };
  for (const char* format : formats)
    EXPECT_EQ(Format(format, {"arg", 1}), format) << format;
}

TEST(Format, NumberedAndSequentialPlaceholdersCountApart) {
  // %s takes the first argument not named by number.
  EXPECT_EQ(Format("%2$s %s %s", {"a", "b"}), "b a b");
}

}  // namespace
}  // namespace prognoz
