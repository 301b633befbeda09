// The messages of the lines of an import: the first twenty lines listed in
// line order whatever order their messages came in, the rest counted, and
// the hint said once when every data line shares it.
#include "files/import/line_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace prognoz {
namespace {

std::string Listed(const LineMessages& lines) {
  MessageList messages;
  lines.AddTo(messages);
  return messages.Text();
}

// "in.txt:L: mL\n" for each line from `first` to `last`.
std::string LinesListed(int first, int last) {
  std::string text;
  for (int line = first; line <= last; ++line) {
    text +=
        "in.txt:" + std::to_string(line) + ": m" + std::to_string(line) + "\n";
  }
  return text;
}

TEST(LineMessages, KeepsTheFirstTwentyLinesWhateverOrderTheyComeIn) {
  const struct {
    const char* what;
    int step;  // the lines 1..40 added forwards (1) or backwards (-1)
  } cases[] = {{"in line order", 1}, {"backwards", -1}};
  for (const auto& c : cases) {
    LineMessages lines("in.txt", LineMessages::Kind::Refused);
    for (int i = 0; i < 40; ++i) {
      const int line = c.step > 0 ? 1 + i : 40 - i;
      lines.Add(line, 0, "m" + std::to_string(line));
    }
    EXPECT_EQ(Listed(lines), LinesListed(1, 20) +
                                 "in.txt: 20 more lines refused, not listed\n")
        << c.what;
  }
}

TEST(LineMessages, AnEarlierLineDisplacesTheLastListedWithAllItsMessages) {
  LineMessages lines("in.txt", LineMessages::Kind::PassedOver);
  for (int line = 2; line <= 21; ++line) {
    lines.Add(line, 0, "m" + std::to_string(line));
  }
  lines.Add(21, 3, "second of 21");
  lines.Add(22, 0, "m22");          // past the twenty: counted
  lines.Add(1, 0, "m1");            // displaces line 21, both messages
  lines.Add(5, 7, "second of 5");   // a line listed takes more
  lines.Add(21, 4, "third of 21");  // still counted once
  std::string expected = LinesListed(1, 5) + "in.txt:5:7: second of 5\n" +
                         LinesListed(6, 20) +
                         "in.txt: 2 more lines passed over, not listed\n";
  EXPECT_EQ(Listed(lines), expected);
}

TEST(LineMessages, TheHintIsSaidWhenEveryDataLineSharesIt) {
  const struct {
    const char* what;
    const char* secondHint;
    int dataLines;
    bool said;
  } cases[] = {
      {"every data line, one hint", "h", 2, true},
      {"another hint", "g", 2, false},
      {"a data line without a message", "h", 3, false},
      {"one data line tells nothing", "h", 1, false},
  };
  for (const auto& c : cases) {
    LineMessages lines("in.txt", LineMessages::Kind::Refused);
    for (int i = 0; i < c.dataLines; ++i) lines.CountDataLine();
    lines.Add(1, 0, "m1", "h");
    if (c.dataLines > 1) lines.Add(2, 0, "m2", c.secondHint);
    const std::string listed =
        c.dataLines > 1 ? LinesListed(1, 2) : LinesListed(1, 1);
    EXPECT_EQ(Listed(lines), listed + (c.said ? "in.txt: h\n" : "")) << c.what;
  }
}

}  // namespace
}  // namespace prognoz
