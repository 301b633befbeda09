// The integers of a free-form line: signs, dashes between numbers, columns
// in characters and digits glued to letters.
#include "files/import/free_form_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prognoz {
namespace {

// Each number as `value@column`, its text in brackets when it is written
// otherwise, and `glued` when a letter touches it; separated by blanks.
std::string Scanned(std::string_view line) {
  // The scan appends to or fills this vector, and the text is then built from it in scan order, so
  // an expected string checks the order of the numbers as well as their values.
  std::vector<FreeFormNumber> numbers;
  ScanFreeFormNumbers(line, numbers);
  std::string text;
  for (const FreeFormNumber& number : numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(number.value);
    // Comparing with to_string brings out what the value alone hides: "02" prints as 2(02), and a
    // value held at a limit prints with the digits as written. A plain "-5" prints without
    // brackets.
    if (number.text != std::to_string(number.value)) {
      text += '(' + std::string(number.text) + ')';
    }
    text += '@' + std::to_string(number.column);
    if (number.gluedToLetter) text += " glued";
  }
  return text;
}

// A dash right after a number separates, otherwise it may be a sign: in "5--6" the first dash
// separates and the second makes -6, while in "12 - 3" a blank follows the dash and 3 stays
// positive. A real date yields no integers, but 30 February is no date and gives three. Thirteen
// nines are held at twelve.
TEST(FreeFormNumbers, ReadsTheIntegersOfALine) {
  const struct {
    std::string_view line;
    std::string numbers;
  } cases[] = {
      {"1234;3;17;22", "1234@1 3@6 17@8 22@11"},
      {"1234  3\t17", "1234@1 3@7 17@9"},
      {"1-2-3-4-5-6", "1@1 2@3 3@5 4@7 5@9 6@11"},
      {"2024-02-08 7", "7@12"},
      {"2024-02-30 7", "2024@1 2(02)@6 30@9 7@12"},
      {"1 3 -48", "1@1 3@3 -48@5"},
      {"x -5", "-5@3"},
      {"5--6", "5@1 -6@3"},
      {"12 - 3", "12@1 3@6"},
      {"- -", ""},
      {"", ""},
      {"9999999999999", "999999999999(9999999999999)@1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Scanned(c.line), c.numbers) << c.line;
  }
}

TEST(FreeFormNumbers, CountsColumnsInCharacters) {
  // The literal is split after \x96 because a hex escape takes every hex digit that follows and
  // would swallow 1234. That sign has three bytes but fills one column, so 1234 starts at column
  // 2; five two-byte letters and a blank put 12 at column 7, not 12.
  const struct {
    std::string_view line;
    std::string numbers;
  } cases[] = {
      {"\xE2\x84\x96"
       "1234 5",
       "1234@2 5@7"},                                           // №1234 5
      {"\xD0\xA2\xD0\xB8\xD1\x80\xD0\xB0\xD0\xB6 12", "12@7"},  // Тираж 12
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Scanned(c.line), c.numbers) << c.line;
  }
}

// A letter on either side glues, as in "2nd" and "Num1", and so does an underscore, as in
// "Nr_of_6". In "Nr-1" the dash is still a sign and the letter touches it. The number sign is no
// letter, and an en dash separates without making 4 negative.
TEST(FreeFormNumbers, MarksDigitsGluedToLetters) {
  const struct {
    std::string_view line;
    std::string numbers;
  } cases[] = {
      {"Date,Num1,Num2", "1@9 glued 2@14 glued"},
      {"Nr1_hand;Nr_of_6", "1@3 glued 6@16 glued"},
      {"2nd draw: 3 17", "2@1 glued 3@11 17@13"},
      {"1 399 223 625 Ft", "1@1 399@3 223@7 625@11"},
      {"Nr-1", "-1@3 glued"},
      {"1О 20 4З", "1@1 glued 20@4 4@7 glued"},  // Cyrillic О and З
      {"Ω1 é2 ї3", "1@2 glued 2@5 glued 3@8 glued"},
      {"№1234 1\u00A02\u20093\u20134", "1234@2 1@7 2@9 3@11 4@13"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Scanned(c.line), c.numbers) << c.line;
  }
}

// The integers kept, then the count of all and of those glued to a
// letter: "1@1 2@3 | 5, 0".
std::string KeptAndCounted(std::string_view line, std::size_t most) {
  std::vector<FreeFormNumber> numbers;
  // With a limit the vector no longer tells how many numbers the line has; the returned counts
  // cover those left out too.
  const FreeFormScan scan = ScanFreeFormNumbers(line, numbers, most);
  std::string text;
  for (const FreeFormNumber& number : numbers) {
    text += std::to_string(number.value) + '@' + std::to_string(number.column) +
            ' ';
  }
  return text + "| " + std::to_string(scan.count) + ", " +
         std::to_string(scan.glued);
}

// The vector can hold one more than the limit: the first glued number past it. With a limit of 1,
// "Nr1 Nr2 Nr3" keeps Nr2 although Nr1 is glued already, and Nr3 is only counted.
TEST(FreeFormNumbers, KeepsTheFirstIntegersAndCountsTheRest) {
  const struct {
    std::string_view line;
    std::size_t most;
    std::string scanned;
  } cases[] = {
      {"1 2 3", 5, "1@1 2@3 3@5 | 3, 0"},
      {"1 2 3", 3, "1@1 2@3 3@5 | 3, 0"},
      {"1 2 3 44 5", 3, "1@1 2@3 3@5 | 5, 0"},
      // The glued Nr5 is kept after the first two, for FindGluedNumber.
      {"1 2 3 4 Nr5 6 Nr7", 2, "1@1 2@3 5@11 | 7, 2"},
      {"Nr1 Nr2 Nr3", 1, "1@3 2@7 | 3, 3"},
      {"", 0, "| 0, 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeptAndCounted(c.line, c.most), c.scanned) << c.line;
  }
}

TEST(FreeFormNumbers, EndsLinesAtLfCrLfAndALoneCr) {
  const struct {
    std::string_view text;
    std::string lines;  // each as NUMBER[TEXT]
  } cases[] = {
      {"a\nb\r\nc\rd", "1[a] 2[b] 3[c] 4[d]"},
      {"a\r\rb\r", "1[a] 2[] 3[b]"},
      {"a\n\r\n", "1[a] 2[]"},
      {"\r\n", "1[]"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string lines;
    ForEachLine(c.text, [&lines](int number, std::string_view line) {
      if (!lines.empty()) lines += ' ';
      lines += std::to_string(number) + '[' + std::string(line) + ']';
    });
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

}  // namespace
}  // namespace prognoz
