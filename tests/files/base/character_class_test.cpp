// The classes of characters that make a number no number where they touch
// it: letters and other digits of every script, and code points not yet
// assigned, against blanks, signs and controls.
#include "files/base/character_class.h"

#include <gtest/gtest.h>

#include <string>

namespace prognoz {
namespace {

TEST(CharacterClass, EveryScriptsLettersAndDigitsButNoSigns) {
  const struct {
    char32_t c;
    CharacterClass kind;
  } cases[] = {
      {U'a', CharacterClass::Letter},
      {U'Z', CharacterClass::Letter},
      {U'7', CharacterClass::None},
      {U'_', CharacterClass::None},
      {U' ', CharacterClass::None},
      {U'\x7F', CharacterClass::None},
      {0x00AA, CharacterClass::Letter},   // ª
      {0x00BA, CharacterClass::Letter},   // º
      {0x00B5, CharacterClass::Letter},   // µ
      {0x00C0, CharacterClass::Letter},   // À
      {0x00D7, CharacterClass::None},     // ×
      {0x041E, CharacterClass::Letter},   // О
      {0x05D0, CharacterClass::Letter},   // א
      {0x0628, CharacterClass::Letter},   // ب
      {0x0915, CharacterClass::Letter},   // क
      {0x4E2D, CharacterClass::Letter},   // 中
      {0xAC00, CharacterClass::Letter},   // 가
      {0xFB01, CharacterClass::Letter},   // ﬁ
      {0x0301, CharacterClass::Letter},   // a combining acute accent
      {0x20E3, CharacterClass::Letter},   // the combining keycap
      {0x00B2, CharacterClass::Number},   // ²
      {0x00BD, CharacterClass::Number},   // ½
      {0x0669, CharacterClass::Number},   // ٩
      {0x216B, CharacterClass::Number},   // Ⅻ
      {0xFF19, CharacterClass::Number},   // ９
      {0x1D7D7, CharacterClass::Number},  // a mathematical bold nine
      {0x0378, CharacterClass::Unassigned},
      {0xE000, CharacterClass::Unassigned},    // private use
      {0x10FFFF, CharacterClass::Unassigned},  // the last code point
      {0x00A0, CharacterClass::None},          // no-break space
      {0x2009, CharacterClass::None},          // thin space
      {0x2013, CharacterClass::None},          // en dash
      {0x2116, CharacterClass::None},          // №
      {0x20AC, CharacterClass::None},          // €
      {0x200E, CharacterClass::None},          // left-to-right mark
      {0xFEFF, CharacterClass::None},          // byte order mark
      {0xFFFD, CharacterClass::None},          // the replacement character
      {0x1F600, CharacterClass::None},         // an emoji
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.c));
    EXPECT_EQ(ClassOf(c.c), c.kind);
    EXPECT_EQ(TouchesAsLetter(c.c), c.kind != CharacterClass::None);
  }
}

TEST(CharacterClass, MeasuresTheLetterAtAPlaceOfUtf8) {
  const struct {
    std::string text;
    std::size_t at;
    std::size_t length;
  } cases[] = {
      {"4a", 1, 1},
      {"4\xEF\xBC\x99", 1, 3},       // ９
      {"49\xC2\xAA", 2, 2},          // ª
      {"49\xF0\x9D\x9F\x97", 2, 4},  // a four-byte digit
      {"49", 1, 0},
      {"49", 2, 0},          // the end
      {"49\xC2", 2, 0},      // a sequence broken off
      {"49\xC0\xAA", 2, 0},  // overlong
      {"49\xFF", 2, 0},
      {"49 ", 2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LetterLikeLength(c.text, c.at), c.length) << c.text;
  }
}

}  // namespace
}  // namespace prognoz
