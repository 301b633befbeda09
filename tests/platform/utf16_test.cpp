// UTF-8 and UTF-16 both ways: Cyrillic and characters beyond the BMP,
// every kind of malformed sequence replaced, and where a piece of text may
// be cut without breaking a character.
#include "platform/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace prognoz {
namespace {

TEST(Utf16, WellFormedTextBothWays) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"Tyraji.txt", u"Tyraji.txt"},
      {"Тиражи декабрь.txt", u"Тиражи декабрь.txt"},
      {"\xC2\xA0\xE2\x82\xAC", u"\u00A0\u20AC"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"\xF0\x9F\x8E\xB2", u"\U0001F3B2"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
  }
}

TEST(Utf16, EachMalformedPartBecomesOneReplacement) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
      {"two of them", "\x80\xBF", u"\uFFFD\uFFFD"},
      {"a sequence broken off", "\xD0z", u"\uFFFDz"},
      {"a three-byte one broken off", "\xE2\x82z", u"\uFFFDz"},
      {"one broken off by the end", "a\xF0\x9F\x8E", u"a\uFFFD"},
      {"an overlong two-byte form", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"an overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"a byte never in UTF-8", "\xFF", u"\uFFFD"},
      {"code page 1251", "\xD2\xE8\xF0\xE0\xE6",
       u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.what;
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacements) {
  EXPECT_EQ(Utf8FromUtf16(std::u16string(1, char16_t{0xD83C})), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8FromUtf16(std::u16string{char16_t{0xDF32}, u'a'}),
            "\xEF\xBF\xBD"
            "a");
  EXPECT_EQ(Utf8FromUtf16(std::u16string{char16_t{0xD83C}, u'a'}),
            "\xEF\xBF\xBD"
            "a");
}

TEST(Utf16, APieceEndsBeforeACharacterItBreaks) {
  struct Case {
    std::string utf8;
    std::size_t complete;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"Т", 2},             // whole
      {"a\xD0", 1},         // the first of two bytes
      {"a\xE2\x82", 1},     // two of three
      {"\xF0\x9F\x8E", 0},  // three of four
      {"\xF0\x9F\x8E\xB2", 4},
      {"a\x80", 2},      // a stray byte waits for nothing
      {"a\xC0", 2},      // nor a byte that starts nothing
      {"a\xE0\x80", 3},  // nor an overlong start
      {"\xD0\xA2\xD0", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompleteUtf8Length(c.utf8), c.complete) << c.utf8;
}

TEST(Utf16, TextCutAnywhereAndPutTogetherGivesTheSameCharacters) {
  const std::string text = "Тиражи: 6 из 49 \xF0\x9F\x8E\xB2 — ok";
  const std::u16string whole = Utf16FromUtf8(text);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    // What a console writer does: convert what is complete, hold the rest.
    const std::string first = text.substr(0, cut);
    const std::size_t complete = CompleteUtf8Length(first);
    std::u16string joined;
    AppendUtf16(std::string_view(first).substr(0, complete), joined);
    AppendUtf16(first.substr(complete) + text.substr(cut), joined);
    EXPECT_EQ(joined, whole) << cut;
  }
}

}  // namespace
}  // namespace prognoz
