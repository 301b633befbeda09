// What messages show of an input: cut to forty characters, never inside
// one, with control characters and bytes that are not UTF-8 escaped, so
// that no file can write to the user's terminal; and the file names and
// texts of every message kept so.
#include "files/base/message_list.h"

#include <gtest/gtest.h>

#include <string>

namespace prognoz {
namespace {

TEST(MessageQuoting, CutsLongTextsToFortyCharactersWithAnEllipsis) {
  const std::string forty(40, '7');
  const struct {
    const char* what;
    std::string text;
    std::string quoted;
  } cases[] = {
      {"short", "Nr1", "\"Nr1\""},
      {"empty", "", "\"\""},
      {"forty characters are shown whole", forty, "\"" + forty + "\""},
      {"the forty-first is cut", forty + "8", "\"" + forty + "…\""},
      // 39 letters, then a two-byte character as the 40th and another.
      {"never inside a UTF-8 character",
       std::string(39, 'a') + "\xD0\xA2\xD0\xB8",
       "\"" + std::string(39, 'a') + "\xD0\xA2…\""},
      {"an escape counts as one character", std::string(39, 'a') + "\x1B[2J",
       "\"" + std::string(39, 'a') + "\\x1B…\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Quoted(c.text), c.quoted) << c.what;
  }
}

// One number of 100 MB, as a careless export may hold, is shown as its
// first forty digits.
TEST(MessageQuoting, ShowsFortyCharactersOfAHundredMegabyteCell) {
  // NOLINTNEXTLINE(bugprone-string-constructor): large on purpose
  const std::string cell(100'000'000, '9');
  EXPECT_EQ(Quoted(cell), "\"" + std::string(40, '9') + "…\"");
  EXPECT_EQ(Excerpt(cell), std::string(40, '9') + "…");
}

TEST(MessageQuoting, EscapesControlCharactersAndBytesThatAreNotUtf8) {
  const struct {
    const char* what;
    std::string text;
    std::string escaped;
  } cases[] = {
      {"a window title set", "\x1B]2;owned\x07", "\\x1B]2;owned\\x07"},
      {"the screen cleared", "\x1B[2J", "\\x1B[2J"},
      {"line ends and NUL", std::string("a\r\nb\0c", 6), "a\\x0D\\x0Ab\\x00c"},
      {"a tab stays", "a\tb", "a\tb"},
      {"DEL", "a\x7F", "a\\x7F"},
      {"C1 control characters as code points",
       "\xC2\x9B"
       "2J\xC2\x80",
       "\\u009B2J\\u0080"},
      {"Cyrillic and other UTF-8 as it is",
       "\xD0\xA2\xD0\xB8\xD1\x80 \xE2\x84\x96",
       "\xD0\xA2\xD0\xB8\xD1\x80 \xE2\x84\x96"},
      {"code page 866 bytes", "\x92\xA8\xE0", "\\x92\\xA8\\xE0"},
      {"a character broken off", "a\xCE", "a\\xCE"},
      {"an overlong form", "\xC0\xAF", "\\xC0\\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"a four-byte character", "\xF0\x9F\x8E\xB2", "\xF0\x9F\x8E\xB2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Escaped(c.text), c.escaped) << c.what;
    // Escaping twice changes nothing more.
    EXPECT_EQ(Escaped(Escaped(c.text)), c.escaped) << c.what;
  }
}

TEST(MessageList, KeepsEveryMessageEscapedFileNameAndText) {
  MessageList messages;
  messages.Add("\x1B]2;x\x07.csv", 3, 4, "cell \x1B[2J");
  messages.Add("plain \x1B[31mred");
  EXPECT_EQ(messages.Text(),
            "\\x1B]2;x\\x07.csv:3:4: cell \\x1B[2J\n"
            "plain \\x1B[31mred\n");
}

}  // namespace
}  // namespace prognoz
