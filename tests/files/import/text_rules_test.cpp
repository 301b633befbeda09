// The encoding of an input, decided once per file, and the one rule of
// letters and blanks that the free-form lines, the cells and the dates
// share: real Russian words saved as UTF-8, in code page 1251 and in code
// page 866, and the separators that must stay separators.
#include "files/import/text_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cp1251_text.h"
#include "support/cp866_text.h"

namespace prognoz {
namespace {

using tests::Cp1251;
using tests::Cp866;

const char* EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return "UTF-8";
    case TextEncoding::Cp1251:
      return "1251";
    case TextEncoding::Cp866:
      return "866";
  }
  return "?";
}

TEST(ImportText, TellsTheEncodingOfRussianTextAndTurnsItIntoUtf8) {
  // Each text is saved as UTF-8 (with a byte order mark too), in code page
  // 1251 and, where it has the characters, in code page 866, and must be
  // read back as the same UTF-8 every time.
  const struct {
    std::string utf8;
    bool in866;  // code page 866 has no dashes and no guillemets
  } texts[] = {
      {"Тираж 1234: 3 17 22 30 41 48", true},
      {"Мой прогноз 6 из 49, декабрь", true},
      {"Дата;Номер;Шар1;Шар2;Шар3;Шар4;Шар5;Шар6", true},
      {"Результаты тиражей", true},
      {"18 июня 2022 г.;1234", true},
      {"ёлка Ёж съел щи", true},
      {"1О 20 30 40 45 49", true},    // a capital О glued to a digit, alone
      {"10 20 30 40 45 4З", true},    // a capital З
      {"2о 5 9", true},               // a small о
      {"№1234 3 17 22", true},        // no letter at all: № alone
      {"1234\u00A03\u00A017", true},  // no-break spaces alone
      {"1 – 2 — 3", false},           // dashes alone
      {"«Прогноз» на май", false},
  };
  for (const auto& text : texts) {
    const std::string& utf8 = text.utf8;
    struct Saved {
      std::string bytes;
      TextEncoding encoding;
    };
    std::vector<Saved> savings = {{utf8, TextEncoding::Utf8},
                                  {"\xEF\xBB\xBF" + utf8, TextEncoding::Utf8},
                                  {Cp1251(utf8), TextEncoding::Cp1251}};
    if (text.in866) savings.push_back({Cp866(utf8), TextEncoding::Cp866});
    for (const Saved& saved : savings) {
      SCOPED_TRACE(utf8 + " in " + EncodingName(saved.encoding));
      EXPECT_STREQ(EncodingName(DecideEncoding(saved.bytes)),
                   EncodingName(saved.encoding));
      std::string storage;
      const std::string_view read = InputAsUtf8(saved.bytes, storage);
      EXPECT_EQ(read.substr(read.starts_with("\xEF\xBB\xBF") ? 3 : 0), utf8);
    }
  }
}

TEST(ImportText, ALoneLetterGluedToDigitsIsALetterInEitherCodePage) {
  // One byte tells little: a lone б of code page 1251 reads as the commoner
  // с of code page 866, which is a letter all the same. Five letters alone
  // read as what the other code page far more often holds alone: ь and я of
  // code page 1251 as the № and the no-break space of code page 866, а, Ц
  // and Ч of code page 866 as the no-break space and the dashes of code
  // page 1251.
  const std::string letters =
      "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
  const struct {
    std::string (*save)(std::string_view);
    std::string readOtherwise;
  } codePages[] = {{tests::Cp1251, "ья"}, {tests::Cp866, "аЦЧ"}};
  for (const auto& codePage : codePages) {
    for (std::size_t at = 0; at < letters.size(); at += 2) {
      const std::string letter = letters.substr(at, 2);
      const std::string line = "1" + letter + " 20";
      std::string storage;
      const std::string_view read = InputAsUtf8(codePage.save(line), storage);
      EXPECT_EQ(LetterBefore(read, read.size() - 3),
                codePage.readOtherwise.find(letter) == std::string::npos)
          << line;
    }
  }
}

TEST(ImportText, TakesBytesThatAreNotUtf8ForACodePage) {
  const struct {
    std::string bytes;
    TextEncoding encoding;
  } cases[] = {
      {"", TextEncoding::Utf8},
      {"1 2 3\r\n", TextEncoding::Utf8},
      {"\xC3\xA9t\xC3\xA9 12", TextEncoding::Utf8},  // été
      {"\xC3", TextEncoding::Cp1251},                // a sequence broken off
      {"\xC0\xAF", TextEncoding::Cp1251},            // an overlong form
      {"\xED\xA0\x80", TextEncoding::Cp866},         // a surrogate: э а А
      // The whole file weighed: a stray byte among UTF-8 letters is a byte
      // gone wrong, and Russian in code page 866, which now and then reads
      // as a UTF-8 character, stays code page text.
      {"Число1;Число2\n\xFF", TextEncoding::Utf8},
      {"\xD0\xA7\xD0\xB8\xD1\x81\xD0\xBB \xFF", TextEncoding::Utf8},
      {"\xD0\xA7\xD0\xB8\xD1\x81 \xFF", TextEncoding::Cp1251},
      {Cp866("рад сон сто раз"), TextEncoding::Cp866},
      {Cp866("Тираж;Дата;Число1;Число2"), TextEncoding::Cp866},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(EncodingName(DecideEncoding(c.bytes)),
                 EncodingName(c.encoding))
        << c.bytes;
  }
}

TEST(ImportText, LettersOfEveryScriptButNoSigns) {
  const struct {
    std::string text;
    std::size_t length;  // of the letter at its start, 0 for none
  } cases[] = {
      {"a", 1},
      {"Z", 1},
      {"_", 1},
      {"О", 2},             // Cyrillic
      {"ё", 2},             //
      {"ї", 2},             // Ukrainian
      {"é", 2},             // Latin-1
      {"ł", 2},             // Latin Extended-A
      {"Ω", 2},             // Greek
      {"\u0306", 2},        // a combining breve, as in a decomposed й
      {"\u1EA1", 3},        // Vietnamese ạ
      {"\u05D0", 2},        // Hebrew
      {"\u0628", 2},        // Arabic
      {"\u4E2D", 3},        // CJK
      {"\u00AA", 2},        // ª
      {"\u00BA", 2},        // º
      {"\u00B5", 2},        // µ
      {"\uFB01", 3},        // the ligature ﬁ
      {"\uFF19", 3},        // a fullwidth nine: no ASCII digit
      {"\u00B2", 2},        // a superscript two
      {"\u0669", 2},        // an Arabic-Indic nine
      {"\u0378", 2},        // not assigned
      {"\U0001F600", 0},    // an emoji is a symbol
      {"\u200E", 0},        // a left-to-right mark formats, it is no letter
      {"€", 0},             //
      {"1", 0},             //
      {" ", 0},             //
      {"-", 0},             //
      {"№", 0},             //
      {"\u00A0", 0},        // no-break space
      {"\u2009", 0},        // thin space
      {"\u2013", 0},        // en dash
      {"\u2014", 0},        // em dash
      {"×", 0},             //
      {"°", 0},             //
      {"\xD0", 0},          // a sequence broken off
      {"\xEF\xBB\xBF", 0},  // byte order mark
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LetterLength(c.text, 0), c.length) << c.text;
    EXPECT_EQ(LetterBefore(c.text + "1", c.text.size()), c.length > 0)
        << c.text;
    EXPECT_EQ(HoldsLetter("12 " + c.text), c.length > 0) << c.text;
  }
}

TEST(ImportText, BlanksAreSpacesOfEveryWidth) {
  const struct {
    std::string text;
    std::size_t length;
  } cases[] = {
      {" ", 1},      {"\t", 1}, {"\u00A0", 2}, {"\u2007", 3}, {"\u2009", 3},
      {"\u202F", 3}, {"1", 0},  {"\u2013", 0}, {"\u2116", 0}, {"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BlankLength(c.text, 0), c.length) << c.text;
  }
}

TEST(ImportText, LowersLatinAndCyrillicCapitals) {
  EXPECT_EQ(LowerCase("JUNE Июня ЁЖ"), "june июня ёж");
  EXPECT_EQ(LowerCase("ІЇЄ"), "іїє");
  EXPECT_EQ(LowerCase("1\xD0"), "1\xD0");
}

}  // namespace
}  // namespace prognoz
