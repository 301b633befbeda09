// Free-form draw results to Tyraji.txt and combinations to Prognoz.txt, one
// table over both imports: each input, the exact file written or the exact
// messages it gives.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "files/base/input_writers.h"
#include "files/draws_command.h"
#include "files/forecast_command.h"
#include "files/import/draw_import.h"
#include "files/import/forecast_import.h"
#include "files/import/line_messages.h"
#include "support/cp1251_text.h"
#include "support/cp866_text.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// The options messages point to, named as the draws command names them.
const SettingNames Names = DrawsSettingNames();
// The same for the forecast command.
const SettingNames ForecastNames = ForecastSettingNames();

// Selects which of the two imports a case goes through, and so which of its two option sets is
// read.
enum class Command { Draws, Forecast };

// One input with its exact expected outcome. A file and messages do not exclude each other: a note
// or a warning leaves the file written, so such a case fills both, while a refused case has only
// messages. The builders below fill the members by position, so a change in their order must be
// followed there.
struct ImportCase {
  const char* what;
  std::string input;
  std::string file;         // the file written; empty when refused
  std::string messages;     // every message, in order
  DrawImportOptions draws;  // the options of the one command
  ForecastImportOptions forecast;
  Command command;
};

ImportCase Draws(const char* what, DrawImportOptions options, std::string input,
                 std::string file, std::string messages) {
  // The values follow the member order of ImportCase. The empty braces stand for the forecast
  // options, which Import does not read for this command.
  return {what, std::move(input), std::move(file), std::move(messages), options,
          {},   Command::Draws};
}

ImportCase Forecast(const char* what, ForecastImportOptions options,
                    std::string input, std::string file, std::string messages) {
  // Here the empty braces stand for the draw options and come before the forecast ones; swapping
  // the two would not match the types of the members.
  return {what, std::move(input), std::move(file),  std::move(messages),
          {},   options,          Command::Forecast};
}

// The file an import of `c` writes, empty when it is refused, and its
// messages.
struct Imported {
  std::string file;
  std::string messages;
};

// Runs one case in memory, from input text to file bytes. The input is named "in.txt" for both
// commands, which is why the expected messages begin with that name. The outcome is copied out of
// each branch because the imported result ends with its block, while the messages are made from
// the outcome afterwards.
Imported Import(const ImportCase& c) {
  Status outcome;
  MemoryChannel channel;
  TextUnit unit(UnitKind::File, "out", channel, channel);
  if (c.command == Command::Draws) {
    const ImportedHistory imported =
        ImportDraws("in.txt", c.input, c.draws, Names);
    outcome = imported.outcome;
    // Writing depends on Ok, so a refused import leaves nothing from the writer in the channel,
    // and its case expects an empty file. Notes and warnings do not stop the writing.
    if (outcome.Ok()) WriteDrawHistory(unit, *imported.history);
  } else {
    const ImportedForecast imported =
        ImportForecast("in.txt", c.input, c.forecast, ForecastNames);
    outcome = imported.outcome;
    if (outcome.Ok()) WriteForecastSet(unit, *imported.forecast);
  }
  (void)unit.Close();
  // The unit is closed before its bytes are taken, so the text compared is the finished file.
  return {channel.Bytes(), MessagesText(outcome)};
}

// Imports each of `cases` and checks the file written and the messages.
void ExpectImports(std::span<const ImportCase> cases) {
  // The checks are non-fatal and carry the description of the case, so a failing case is named and
  // the rest of the table still runs.
  for (const ImportCase& c : cases) {
    const Imported imported = Import(c);
    EXPECT_EQ(imported.file, c.file) << c.what;
    EXPECT_EQ(imported.messages, c.messages) << c.what;
  }
}

// `text` `count` times over.
std::string Repeated(std::string_view text, int count) {
  // A count of zero gives an empty string. The cases use this for lines too long to spell out,
  // such as a draw number followed by a thousand fives.
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

// Only the range is set here. The six is not given to the import, which takes it from the count
// most lines hold; hence messages such as "where 2 other lines hold 6". Cases that set
// numbersPerDraw as well expect the other wording, "6 expected".
constexpr DrawImportOptions SixOf49{.numberRange = 49};
// As with the draws, the count per combination is left to the lines; a case that wants it fixed
// uses options with numbersPerCombination.
constexpr ForecastImportOptions Range49{.numberRange = 49};
// The fixed columns of a draw file. The header holds the count of numbers in two columns, the
// range in three and the count of draws in four. A row holds the draw number in four columns, two
// blanks, then two columns for each number with nothing between them: " 31722304148" is 3, 17, 22,
// 30, 41, 48. A one-digit number is padded on the left, so 5 and 9 give " 5 9".
const std::string TwoDraws =
    " 6 49   2\r\n"
    "   1   31722304148\r\n"
    "   2   5 911263347\r\n";
// In a combination file the numbers keep two columns each but are parted by a blank, and rows have
// no leading number. The middle header field is 0 in these expected files whether or not the case
// gives a range.
const std::string TwoCombinations =
    " 6  0   2\r\n"
    " 1  7 13 25 38 44\r\n"
    " 4 11 20 27 35 44\r\n";

// Columns in messages count from 1 and point at the number at fault. In "1 3 17 22 30 41 50" the
// 50 starts at column 17. For a line with too many numbers the column is that of the first surplus
// one: "3 5 9 11 26 33 47 48" holds seven drawn numbers after the draw number, and the seventh,
// 48, starts at column 19. A line with too few has no such number, so its message names the line
// alone.
TEST(FreeFormImport, WritesTheFixedColumnsOrNamesEveryOffendingLine) {
  const ImportCase cases[] = {
      Draws("semicolons", SixOf49, "1;3;17;22;30;41;48\n2;5;9;11;26;33;47\n",
            TwoDraws, ""),
      Draws("blanks and CR LF", SixOf49,
            "1  3 17 22 30 41 48\r\n2\t5 9 11 26 33 47\r\n", TwoDraws, ""),
      Draws("lone CRs end lines as LF and CR LF do", SixOf49,
            "1 3 17 22 30 41 48\r2 5 9 11 26 33 47\r", TwoDraws, ""),
      Draws("headings and empty lines passed over", SixOf49,
            "Draw;Numbers\n\n1;3;17;22;30;41;48\n\n2;5;9;11;26;33;47", TwoDraws,
            ""),
      Draws("a date passed over by itself", SixOf49,
            "01.02.2024 1 3 17 22 30 41 48\n2024-02-08 2 5 9 11 26 33 47\n",
            TwoDraws, ""),
      Draws("sorted by draw number", SixOf49,
            "2 5 9 11 26 33 47\n1 3 17 22 30 41 48\n", TwoDraws, ""),
      Draws("numbers per draw given", {.numbersPerDraw = 6, .numberRange = 49},
            "1 3 17 22 30 41 48\n2 5 9 11 26 33 47\n", TwoDraws, ""),
      Draws("range from the largest number drawn", {},
            "1 3 17 22 30 41 48\n2 5 9 11 26 33 47\n",
            " 6 48   2\r\n"
            "   1   31722304148\r\n"
            "   2   5 911263347\r\n",
            "in.txt: note: number range 48 is the largest number drawn; "
            "--range sets it\n"),
      Draws("twenty numbers and four-digit draw numbers", {.numberRange = 80},
            "9999 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 80\n",
            "20 80   1\r\n"
            "9999   1 2 3 4 5 6 7 8 91011121314151617181980\r\n",
            ""),
      Draws("the newest kept", {.numberRange = 49, .keepLast = 1},
            "2 5 9 11 26 33 47\n1 3 17 22 30 41 48\n",
            " 6 49   1\r\n"
            "   2   5 911263347\r\n",
            ""),
      Draws("too few and too many numbers against the most lines'", SixOf49,
            "1 3 17 22 30 41 48\n2 5 9 11 26 33\n3 5 9 11 26 33 47 48\n"
            "4 5 9 11 26 33 47\n",
            "",
            "in.txt:2: 5 drawn numbers where 2 other lines hold 6\n"
            "in.txt:3:19: 7 drawn numbers where 2 other lines hold 6\n"),
      Draws("too few and too many numbers against the given count",
            {.numbersPerDraw = 6, .numberRange = 49},
            "1 3 17 22 30 41 48\n2 5 9 11 26 33\n3 5 9 11 26 33 47 48\n", "",
            "in.txt:2: too few numbers: 5 drawn numbers, 6 expected\n"
            "in.txt:3:19: too many numbers: 7 drawn numbers, 6 expected\n"),
      Draws("a line far past twenty numbers: counted, not kept", SixOf49,
            "1 3 17 22 30 41 48\n2" + Repeated(" 5", 1000) + "\n", "",
            "in.txt:2: 1000 drawn numbers; a draw holds at most 20: "
            "--skip-fields passes over the integers before the draw number, "
            "and --columns chooses the cells of a table\n"),
      Draws("a letter glued past the numbers kept refuses the line", SixOf49,
            "1 3 17 22 30 41 48\n2" + Repeated(" 5", 30) + " Nr1\n", "",
            "in.txt:2:65: \"Nr1\" is not a number: a letter is glued to its "
            "digits\n"),
      Draws("a draw number of sixty digits is shown cut", SixOf49,
            Repeated("1234567890", 6) + " 3 17 22 30 41 48\n", "",
            "in.txt:1:1: draw number "
            "1234567890123456789012345678901234567890\xE2\x80\xA6 is outside "
            "1..9999\n"),
      Draws("a tie of counts goes to the larger", SixOf49,
            "1 3 17 22 30 41 48\n2 5 9 11 26 33\n", "",
            "in.txt:2: 5 drawn numbers where 1 other line holds 6\n"),
      Draws("outside the range", SixOf49,
            "1 3 17 22 30 41 50\n2 0 9 11 26 33 47\n", "",
            "in.txt:1:17: number 50 is outside 1..49\n"
            "in.txt:2:3: number 0 is outside 1..49\n"
            "in.txt: every draw line has a number outside 1..49: --range "
            "gives the lottery's numbers; --skip-fields passes over the "
            "integers before the draw number, and --columns chooses the cells "
            "of a table\n"),
      Draws("outside two columns without a range", {}, "1 3 17 22 30 41 100\n",
            "", "in.txt:1:17: number 100 is outside 1..99\n"),
      Draws("a minus sign is no separator", SixOf49, "1 3 17 22 30 41 -48\n",
            "", "in.txt:1:17: number -48 is outside 1..49\n"),
      Draws("a number repeated", SixOf49, "1 3 17 22 17 41 48\n", "",
            "in.txt:1:11: number 17 repeats in the draw (first at column 5)\n"),
      Draws("draw numbers outside 1..9999", SixOf49,
            "0 3 17 22 30 41 48\n10000 5 9 11 26 33 47\n", "",
            "in.txt:1:1: draw number 0 is outside 1..9999\n"
            "in.txt:2:1: draw number 10000 is outside 1..9999\n"
            "in.txt: every draw line starts with a draw number outside "
            "1..9999, so the draw number is probably elsewhere: --skip-fields "
            "passes over the integers before the draw number, and --columns "
            "chooses the cells of a table\n"),
      Draws("a draw number on two lines", SixOf49,
            "7 3 17 22 30 41 48\n7 5 9 11 26 33 47\n", "",
            "in.txt:2:1: draw number 7 is also on line 1\n"),
      Draws("no draw number after the skipped fields", {.skipFields = 3},
            "1 2 2024 1 3 17 22 30 41 48\n02.2024\n", "",
            "in.txt:2: too few numbers: no draw number after 3 skipped "
            "fields\n"),
      Draws("more than twenty numbers", {},
            "1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n"
            "2 1 2 3\n",
            "",
            "in.txt:1: 21 drawn numbers; a draw holds at most 20: "
            "--skip-fields passes over the integers before the draw number, "
            "and --columns chooses the cells of a table\n"),
      Draws("no drawn numbers on the first line", {}, "1\n2 3 4\n", "",
            "in.txt:1: no drawn numbers after the draw number\n"),
      Draws("no draws at all", {}, "Draw results\n\n", "",
            "in.txt: no draw lines\n"),
      Draws("a heading glued to its digits passed over with a note", SixOf49,
            "Draw;Nr1;Nr2;Nr3;Nr4;Nr5;Nr6\n1;3;17;22;30;41;48\n"
            "2;5;9;11;26;33;47\n",
            TwoDraws,
            "in.txt:1:8: note: passed over, not read as a draw: \"Nr1\" has "
            "letters glued to its digits\n"),
      Draws("draw numbers in any order when asked",
            {.numberRange = 49, .anyOrder = true},
            "2 5 9 11 26 33 47\n3 1 2 3 4 5 6\n1 3 17 22 30 41 48\n",
            " 6 49   3\r\n"
            "   1   31722304148\r\n"
            "   2   5 911263347\r\n"
            "   3   1 2 3 4 5 6\r\n",
            ""),

      Forecast("blanks", Range49, "1 7 13 25 38 44\n4 11 20 27 35 44\n",
               TwoCombinations, ""),
      Forecast("lone CRs end lines", Range49,
               "1 7 13 25 38 44\r4 11 20 27 35 44\r", TwoCombinations, ""),
      Forecast("a first line far past twenty numbers: counted, not kept", {},
               Repeated(" 5", 1000) + "\n", "",
               "in.txt:1: 1000 numbers; a combination holds at most 20\n"),
      Forecast(
          "commas, a heading and CR LF", {},
          "Forecast for May\r\n1,7,13,25,38,44\r\n\r\n4,11,20,27,35,44\r\n",
          TwoCombinations, ""),
      Forecast(
          "twenty numbers, a warning", {},
          "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 99\n",
          "20  0   1\r\n"
          " 1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 99\r\n",
          "in.txt:1: warning: 20 numbers per combination; prognoz "
          "compares only the first 10\n"),
      Forecast("another length than most lines", Range49,
               "1 7 13 25 38\n1 7 13 25 38 44\n1 7 13 25 38 44 45\n"
               "4 11 20 27 35 44\n",
               "",
               "in.txt:1: 5 numbers where 2 other lines hold 6\n"
               "in.txt:3:17: 7 numbers where 2 other lines hold 6\n"),
      Forecast("outside the range", Range49,
               "1 7 13 25 38 50\n0 7 13 25 38 44\n", "",
               "in.txt:1:14: number 50 is outside 1..49\n"
               "in.txt:2:1: number 0 is outside 1..49\n"
               "in.txt: every combination line has a number outside 1..49: "
               "--range gives the lottery's numbers\n"),
      Forecast("a number repeated", Range49, "1 7 13 7 38 44\n", "",
               "in.txt:1:8: number 7 repeats in the combination (first at "
               "column 3)\n"),
      Forecast("more than twenty numbers", {},
               "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n1 2\n",
               "", "in.txt:1: 21 numbers; a combination holds at most 20\n"),
      Forecast("no combinations", {}, "Forecast\n", "",
               "in.txt: no combination lines\n"),
      Forecast("a heading glued to its digits passed over with a note", {},
               "N1 N2 N3 N4 N5 N6\n1 7 13 25 38 44\n4 11 20 27 35 44\n",
               TwoCombinations,
               "in.txt:1:2: note: passed over, not read as a combination: "
               "\"N1\" has letters glued to its digits\n"),
  };
  // Long lines test what is still known past the twenty numbers a row may hold. A thousand fives
  // are reported by their count, without a word on repeats. After thirty fives, "Nr1" is still
  // noticed: one digit, thirty pairs of blank and five, a blank and two letters make 64
  // characters, so its digit stands at column 65. An overlong draw number is quoted by its first
  // forty digits and an ellipsis, which keeps the message short.
  ExpectImports(cases);
}

// The misreads a person's typing invites: letters glued to digits in each
// encoding a Russian editor saves, the separators that must stay
// separators, a glued line among data, headings, a title and a line of
// another count; each written, passed over or refused exactly so.
TEST(FreeFormImport, MisreadsNothingAPersonTypes) {
  using tests::Cp1251;
  using tests::Cp866;
  // A sound line used before or after the doubtful one. Its six numbers fix the expected count, so
  // a misread line shows up against it, and it supplies the second row of TwoCombinations where
  // the file is written.
  const std::string combination = "4 11 20 27 35 44\n";
  // The same for draws: draw 2 of TwoDraws. Cases that convert only part of the input can append
  // it unconverted, since it is plain ASCII and has the same bytes in each encoding used here.
  const std::string draw = "2 5 9 11 26 33 47\n";
  // One text serves the UTF-8, code page 1251 and code page 866 inputs, so the import must
  // recognise the encoding and quote the word in the same form for each. The number begins the
  // line, hence column 1.
  const std::string gluedAfter =
      "in.txt:2:1: \"1О\": the Cyrillic letter О stands where a digit is "
      "expected — a zero?\n";
  // The letter ends the line here, so a check that looked only at letters followed by more text
  // would miss it. The four numbers before "45" and the "45" itself take three characters each
  // with their blanks, which puts the 4 at column 16.
  const std::string gluedAtEnd =
      "in.txt:2:16: \"4З\": the Cyrillic letter З stands where a digit is "
      "expected — a three?\n";
  // The column is that of the digit, not of the letter before it, though the quoted word includes
  // both. It counts characters: the letter takes two bytes in UTF-8, which would put the digit at
  // byte 5, yet the message says 4 for each encoding.
  const std::string drawGlued =
      "in.txt:2:4: \"О5\": the Cyrillic letter О stands where a digit is "
      "expected — a zero?\n";
  // What separates the outcomes is where a line stands and what it holds. "N1 N2 N3" is a heading,
  // passed over even between data lines. "Прогноз 6 из 49" is a title before the data but a line
  // of two numbers after it, and "6 49" has no words, so it is refused even as the first line. A
  // letter glued to an integer's end, as in "2024г", refuses a title too. The byte order mark
  // stands in a literal of its own because a hex escape would otherwise take the digit after it as
  // part of itself.
  const ImportCase cases[] = {
      // A letter glued after the digits, before them, at the line's end.
      Forecast("UTF-8 О glued after a digit", Range49,
               combination + "1О 20 30 40 45 49\n", "", gluedAfter),
      Forecast("code page 1251 О glued after a digit", Range49,
               combination + Cp1251("1О 20 30 40 45 49\n"), "", gluedAfter),
      Forecast("code page 866 О glued after a digit", Range49,
               combination + Cp866("1О 20 30 40 45 49\n"), "", gluedAfter),
      Forecast("UTF-8 З glued at the end", Range49,
               combination + "10 20 30 40 45 4З\n", "", gluedAtEnd),
      Forecast("code page 1251 З glued at the end", Range49,
               combination + Cp1251("10 20 30 40 45 4З\n"), "", gluedAtEnd),
      Forecast("code page 866 З glued at the end", Range49,
               combination + Cp866("10 20 30 40 45 4З\n"), "", gluedAtEnd),
      Forecast("Latin O glued amid the forecast", Range49,
               "1 7 13 25 38 44\n1O 20 30 40 45 49\n" + combination, "",
               "in.txt:2:1: \"1O\": the Latin letter O stands where a digit is "
               "expected — a zero?\n"),
      Draws("UTF-8 О glued before a digit", SixOf49,
            "1 3 17 22 30 41 48\n2 О5 9 11 26 33 47\n", "", drawGlued),
      Draws("code page 1251 О glued before a digit", SixOf49,
            Cp1251("1 3 17 22 30 41 48\n2 О5 9 11 26 33 47\n"), "", drawGlued),
      Draws("code page 866 О glued before a digit", SixOf49,
            Cp866("1 3 17 22 30 41 48\n2 О5 9 11 26 33 47\n"), "", drawGlued),
      Draws("a glued line after data, its other lines still read", SixOf49,
            "1 3 17 22 30 41 48\n" + draw + "3 5 9 11 26 33 47a\n", "",
            "in.txt:3:16: \"47a\" is not a number: a letter is glued to its "
            "digits\n"),
      // № and every kind of space between numbers stay separators.
      Draws("№ in UTF-8", SixOf49, "№1 3 17 22 30 41 48\n№2 5 9 11 26 33 47\n",
            TwoDraws, ""),
      Draws("№ in code page 1251", SixOf49,
            Cp1251("№1 3 17 22 30 41 48\n№2 5 9 11 26 33 47\n"), TwoDraws, ""),
      Draws("№ in code page 866", SixOf49,
            Cp866("№1 3 17 22 30 41 48\n№2 5 9 11 26 33 47\n"), TwoDraws, ""),
      Draws("no-break, thin and narrow spaces and dashes", SixOf49,
            "1\u00A03\u200917\u202F22\u201330\u201441 48\n" + draw, TwoDraws,
            ""),
      Draws("no-break spaces in code page 1251", SixOf49,
            Cp1251("1\u00A03\u00A017\u00A022\u00A030\u00A041\u00A048\n") + draw,
            TwoDraws, ""),
      // Headings and titles are passed over with a note, wherever a
      // heading stands and before the data for a title.
      Forecast("a heading repeated on a pasted page", Range49,
               "N1 N2 N3 N4 N5 N6\n1 7 13 25 38 44\nN1 N2 N3 N4 N5 N6\n" +
                   combination,
               TwoCombinations,
               "in.txt:1:2: note: passed over, not read as a combination: "
               "\"N1\" has letters glued to its digits\n"
               "in.txt:3:2: note: passed over, not read as a combination: "
               "\"N1\" has letters glued to its digits\n"),
      Draws("a heading repeated on a pasted page", SixOf49,
            "Draw Nr1 Nr2 Nr3 Nr4 Nr5 Nr6\n1 3 17 22 30 41 48\n"
            "Draw Nr1 Nr2 Nr3 Nr4 Nr5 Nr6\n" +
                draw,
            TwoDraws,
            "in.txt:1:8: note: passed over, not read as a draw: \"Nr1\" has "
            "letters glued to its digits\n"
            "in.txt:3:8: note: passed over, not read as a draw: \"Nr1\" has "
            "letters glued to its digits\n"),
      Forecast("№ and no-break spaces between combination numbers", Range49,
               Cp1251("№1\u00A07 13 25 38 44\n4\u00A011 20 27 35 44\n"),
               TwoCombinations, ""),
      Forecast("a title line", Range49,
               "Мой прогноз 6 из 49, декабрь\n1 7 13 25 38 44\n" + combination,
               TwoCombinations,
               "in.txt:1: note: passed over as a title, not read as a "
               "combination: \"Мой прогноз 6 из 49, декабрь\"\n"),
      // A title is a line of words: a letter glued to one of its integers
      // refuses it as on any other line.
      Forecast("a title line in code page 1251 with a glued year is refused",
               Range49,
               Cp1251("Мой прогноз 6 из 49 на декабрь 2024г\r\n"
                      "1 7 13 25 38 44\r\n4 11 20 27 35 44\r\n"),
               "",
               "in.txt:1:32: \"2024г\" is not a number: a letter is glued to "
               "its digits\n"),
      Forecast("a glued letter on the first line is refused, not a title",
               Range49, "1 20 30 40 45 4О9\n1 7 13 25 38 44\n" + combination,
               "",
               "in.txt:1:15: \"4О9\": the Cyrillic letter О stands where a "
               "digit is expected — a zero?\n"),
      Draws("a byte order mark is no character of the first line", SixOf49,
            "\xEF\xBB\xBF"
            "1 3 17 22 30 41 4О9\n" +
                draw,
            "",
            "in.txt:1:17: \"4О9\": the Cyrillic letter О stands where a digit "
            "is expected — a zero?\n"),
      Draws("a glued letter on the first draw line is refused, not a title",
            SixOf49, "1 3 17 22 30 41 4О9\n" + draw, "",
            "in.txt:1:17: \"4О9\": the Cyrillic letter О stands where a digit "
            "is expected — a zero?\n"),
      Forecast("a title of one combination", Range49,
               "Прогноз 6 из 49\n1 7 13 25 38 44\n",
               " 6  0   1\r\n 1  7 13 25 38 44\r\n",
               "in.txt:1: note: passed over as a title, not read as a "
               "combination: \"Прогноз 6 из 49\"\n"),
      Draws("a title line", SixOf49,
            "Тиражи за декабрь 2024\n1 3 17 22 30 41 48\n" + draw, TwoDraws,
            "in.txt:1: note: passed over as a title, not read as a draw: "
            "\"Тиражи за декабрь 2024\"\n"),
      Forecast("a title-like line after the data is refused", Range49,
               "1 7 13 25 38 44\nПрогноз 6 из 49\n" + combination, "",
               "in.txt:2: 2 numbers where 2 other lines hold 6\n"),
      Forecast("a line of another count without letters is refused", Range49,
               "6 49\n1 7 13 25 38 44\n" + combination, "",
               "in.txt:1: 2 numbers where 2 other lines hold 6\n"),
      Draws("a line of another count", SixOf49,
            "1 3 17 22 30 41 48\n" + draw + "3 1 2\n", "",
            "in.txt:3: 2 drawn numbers where 2 other lines hold 6\n"),
  };
  ExpectImports(cases);
}

// The danger tested is a silent misread. If "4" followed by a fullwidth nine were cut after the 4,
// the line would read 1 7 13 25 38 4, six different numbers within 1..49, and be written without a
// word. The words that start with a whole "49" would pass in the same way. So the import must
// refuse the entire word and not just skip the character it does not take for a digit.
TEST(FreeFormImport,
     OnlyAsciiDigitsMakeNumbersAndAnyLetterTouchingOneRefusesIt) {
  // A sound first line of six numbers, so that the second line is neither the first of the data
  // nor a candidate for a title, and the glued word is the one thing left to refuse.
  const std::string first = "1 7 13 25 38 44\n";
  // The word starts at column 14 of the second line, its number there but
  // after a letter.
  const struct {
    const char* what;
    std::string word;
    // "1 7 13 25 38 " takes thirteen characters, so the word starts at column 14. The last case
    // overrides this with 15, because its letter comes first and the message points at the digits
    // after it. Each character counts as one column whatever its length in UTF-8.
    int column = 14;
  } cases[] = {
      {"a fullwidth digit", "4\uFF19"},
      {"a superscript two", "4\u00B2"},
      {"an Arabic-Indic digit", "4\u0669"},
      {"a fraction", "4\u00BD"},
      {"a Roman numeral", "4\u216B"},
      {"a feminine ordinal", "49\u00AA"},
      {"a masculine ordinal", "49\u00BA"},
      {"a ligature", "49\uFB01"},
      {"a micro sign", "49\u00B5"},
      {"a Hebrew letter", "49\u05D0"},
      {"an Arabic letter", "49\u0628"},
      {"a CJK ideograph", "49\u4E2D"},
      {"a Hangul syllable", "49\uAC00"},
      {"a Devanagari letter", "49\u0915"},
      {"a combining accent", "49\u0301"},
      {"a code point not assigned", "49\u0378"},
      {"a private use character", "49\uE000"},
      {"a Hebrew letter before the digits", "\u05D049", 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The case is built here so that the expected message can quote the same word and column that
    // went into the input. No Russian or Latin look-alike is among the words, so the general
    // wording applies to all of them.
    const ImportCase forecast =
        Forecast(c.what, Range49, first + "1 7 13 25 38 " + c.word + "\n", "",
                 "in.txt:2:" + std::to_string(c.column) + ": \"" + c.word +
                     "\" is not a number: a letter is glued to its digits\n");
    const Imported imported = Import(forecast);
    EXPECT_EQ(imported.file, "");
    EXPECT_EQ(imported.messages, forecast.messages);
  }
}

// `count` lines of six numbers, each led by its draw number for draws.
std::string Lines(Command command, int count) {
  // Draw numbers run from 1 without a gap or a repeat, so no message about missing or repeated
  // draws can join the one a test expects. Combinations have no number of their own, and all their
  // lines are alike.
  std::string text;
  for (int line = 1; line <= count; ++line) {
    if (command == Command::Draws) text += std::to_string(line) + " ";
    text += "1 2 3 4 5 6\n";
  }
  return text;
}

// `count` draw lines, numbered from 1, each drawing `last` last.
std::string DrawLines(int count, int last) {
  // With `last` at 50 each line has exactly one fault against 1..49, and its place is easy to work
  // out: "1 1 2 3 4 5 50" has the 50 at column 13, and a two-digit draw number moves it to 14.
  std::string text;
  for (int line = 1; line <= count; ++line) {
    text += std::to_string(line) + " 1 2 3 4 5 " + std::to_string(last) + "\n";
  }
  return text;
}

// Checks the limit on listed lines from both sides: 25 bad lines are cut to twenty and a tally of
// 5, while exactly twenty are listed with no tally. The list is built from MaxListedLines, but the
// 25, the 5 and the 20 in the cases are literals that fit a limit of twenty; all must change
// together if the limit does.
TEST(FreeFormImport, ListsTwentyRefusedLinesAndCountsTheRest) {
  std::string listed;
  for (int line = 1; line <= MaxListedLines; ++line) {
    listed += "in.txt:" + std::to_string(line) + ":" +
              std::to_string(line < 10 ? 13 : 14) +
              ": number 50 is outside 1..49\n";
  }
  const std::string hint =
      "in.txt: every draw line has a number outside 1..49: --range gives the "
      "lottery's numbers; --skip-fields passes over the integers before the "
      "draw number, and --columns chooses the cells of a table\n";
  const ImportCase cases[] = {
      Draws("every line refused alike: the cause said once", SixOf49,
            DrawLines(25, 50), "",
            listed + "in.txt: 5 more lines refused, not listed\n" + hint),
      Draws("one sound line: no cause to tell", SixOf49,
            DrawLines(25, 50) + "26 1 2 3 4 5 6\n", "",
            listed + "in.txt: 5 more lines refused, not listed\n"),
      Draws("twenty lines are listed whole", SixOf49, DrawLines(20, 50), "",
            listed + hint),
  };
  // The cases compare the messages whole, so the order of list, tally and hint is checked as well
  // as their wording.
  ExpectImports(cases);
}

// What people paste from results pages and type as forecasts: labels of a
// numbered list, titles with the data's count of integers, dates and times
// in every form and place, --numbers in free text, a Russian site's lines
// in UTF-8 and code page 1251, and letters that look like digits; each
// written exactly or refused at its place.
TEST(FreeFormImport, LabelsDatesAndTitlesAreNoNumbers) {
  using tests::Cp1251;
  // Each line has four kinds of integer: the draw number after the sign, the parts of the date,
  // those of the time on the second line, and the drawn numbers. Only the first and the last kind
  // may reach the file, which then equals TwoDraws. The text is used both as it is and converted
  // to code page 1251.
  const std::string russianSite =
      "Тираж № 1 от 12.07.2025: 3, 17, 22, 30, 41, 48\n"
      "Тираж № 2 от 15.07.2025 21:50: 5, 9, 11, 26, 33, 47\n";
  // One note stands for both labelled lines and quotes the first label. It fits the case whose
  // label begins the line; indented labels or labels after a word have another column, such as 12
  // behind the ten letters of "Комбинация" and a blank, and a single label has its own wording.
  const std::string labelNote =
      "in.txt:1:1: note: 2 lines start with a label, such as \"1\" on this "
      "line: passed over, not read as a number\n";
  // Fixes the count, which the other forecast cases leave to the lines. With it, both lines of an
  // input can be refused, the one for five numbers and the other for seven, instead of being
  // measured against each other.
  constexpr ForecastImportOptions SixGiven{.numberRange = 49,
                                           .numbersPerCombination = 6};
  // A label is dropped in a forecast but is the draw number in draws. A date must exist to be
  // dropped: "1 30.02.2024 3 17 22 30 41 48" is read as draw 1 with the nine numbers 30, 2, 2024,
  // 3, 17, 22, 30, 41 and 48. So 2024 is out of range, 30 repeats, and the tie between nine and
  // six goes to nine, which refuses the sound second line as well.
  const ImportCase cases[] = {
      // Labels of a forecast are passed over with one note.
      Forecast("a list numbered 1)", Range49,
               "1) 1 7 13 25 38 44\n2) 4 11 20 27 35 44\n", TwoCombinations,
               labelNote),
      Forecast("a list numbered 1.", Range49,
               "  1. 1 7 13 25 38 44\n  2. 4, 11, 20, 27, 35, 44\n",
               TwoCombinations,
               "in.txt:1:3: note: 2 lines start with a label, such as \"1\" "
               "on this line: passed over, not read as a number\n"),
      Forecast("labels after a word and before a colon", Range49,
               "Комбинация 1: 1, 7, 13, 25, 38, 44\n"
               "Билет №2: 4 11 20 27 35 44\n",
               TwoCombinations,
               "in.txt:1:12: note: 2 lines start with a label, such as \"1\" "
               "on this line: passed over, not read as a number\n"),
      Forecast("one label", Range49, "1 7 13 25 38 44\n3: 4 11 20 27 35 44\n",
               TwoCombinations,
               "in.txt:2:1: note: 1 line starts with a label, \"3\" on this "
               "line: passed over, not read as a number\n"),
      Forecast("a title with the data's count", Range49,
               "Прогноз 1 2 3 4 5 6\n1 7 13 25 38 44\n4 11 20 27 35 44\n",
               TwoCombinations,
               "in.txt:1: note: passed over as a title, not read as a "
               "combination: \"Прогноз 1 2 3 4 5 6\"\n"),
      Forecast("dates and times passed over", Range49,
               "12.07.2025 21:50 1 7 13 25 38 44\n"
               "4 11 20 27 35 44 (2025-07-15T20:15:00)\n",
               TwoCombinations, ""),
      // --numbers gives the count, as in a table.
      Forecast("--numbers in free text", SixGiven,
               "1 7 13 25 38 44\n4 11 20 27 35 44\n", TwoCombinations, ""),
      Forecast("--numbers refuses other counts", SixGiven,
               "1 7 13 25 38\n4 11 20 27 35 44 49\n", "",
               "in.txt:1: too few numbers: 5 numbers in the combination, "
               "--numbers asks for 6\n"
               "in.txt:2:18: too many numbers: 7 numbers in the combination, "
               "--numbers asks for 6\n"
               "in.txt: every combination line holds another count of "
               "numbers than 6: --numbers gives how many a combination has\n"),
      // Draws: the label is the draw number, the dates are no integers.
      Draws("a Russian site's lines", SixOf49, russianSite, TwoDraws, ""),
      Draws("a Russian site's lines in code page 1251", SixOf49,
            Cp1251(russianSite), TwoDraws, ""),
      Draws("a Polish archive", SixOf49,
            "1. 12.11.2019 3,17,22,30,41,48\n2. 14.11.2019 5,9,11,26,33,47\n",
            TwoDraws, ""),
      Draws("dates in every form, before and after the draw number", SixOf49,
            "2024-02-01 1 3 17 22 30 41 48\n"
            "2 2024.02.08. 5 9 11 26 33 47\n"
            "3 15/02/2024 1 2 3 4 5 6\n"
            "4 22 февраля 2024 г. 1 2 3 4 5 7\n"
            "February 29, 2024 5 1 2 3 4 5 8\n"
            "6 Sat, 09 Mar 2024 1 2 3 4 5 9\n"
            "7 16-Mar-2024 20:15 1 2 3 4 5 10\n"
            "8 1 2 3 4 5 11 23.03.2024 21:50:00\n",
            " 6 49   8\r\n"
            "   1   31722304148\r\n"
            "   2   5 911263347\r\n"
            "   3   1 2 3 4 5 6\r\n"
            "   4   1 2 3 4 5 7\r\n"
            "   5   1 2 3 4 5 8\r\n"
            "   6   1 2 3 4 5 9\r\n"
            "   7   1 2 3 4 510\r\n"
            "   8   1 2 3 4 511\r\n",
            ""),
      // A date that is no day of the calendar is integers, refused.
      Draws("February 30 is no date", SixOf49,
            "1 30.02.2024 3 17 22 30 41 48\n2 5 9 11 26 33 47\n", "",
            "in.txt:1:9: number 2024 is outside 1..49\n"
            "in.txt:1:22: number 30 repeats in the draw (first at column 3)\n"
            "in.txt:2: 6 drawn numbers where 1 other line holds 9\n"),
      // Letters that look like digits are named.
      Draws("a Cyrillic О for a zero", SixOf49,
            "1 3 17 22 3О 41 48\n2 5 9 11 26 33 47\n", "",
            "in.txt:1:11: \"3О\": the Cyrillic letter О stands where a digit "
            "is expected — a zero?\n"),
      Draws("a Cyrillic О in code page 1251", SixOf49,
            Cp1251("1 3 17 22 3О 41 48\n2 5 9 11 26 33 47\n"), "",
            "in.txt:1:11: \"3О\": the Cyrillic letter О stands where a digit "
            "is expected — a zero?\n"),
      Draws("a Latin l for a one and a б for a six", SixOf49,
            "1 3 17 22 30 4l 48\n2 5 9 11 26 33 4б\n", "",
            "in.txt:1:14: \"4l\": the Latin letter l stands where a digit is "
            "expected — a one?\n"
            "in.txt:2:16: \"4б\": the Cyrillic letter б stands where a digit "
            "is expected — a six?\n"),
      // Draw numbers past 9999: the shift that fits them is named, and
      // keeps their gaps.
      Draws("draw numbers past 9999", SixOf49,
            "149805 3 17 22 30 41 48\n149807 5 9 11 26 33 47\n", "",
            "in.txt:1:1: draw number 149805 is outside 1..9999\n"
            "in.txt:2:1: draw number 149807 is outside 1..9999\n"
            "in.txt: the draw numbers run from 149805 to 149807, past 9999: "
            "--draw-number-shift 149804 writes them as 1–3\n"),
      Draws("--draw-number-shift keeps the gap",
            {.numberRange = 49, .drawNumberShift = 149804},
            "149805 3 17 22 30 41 48\n149807 5 9 11 26 33 47\n",
            " 6 49   2\r\n"
            "   1   31722304148\r\n"
            "   3   5 911263347\r\n",
            "in.txt:2:1: note: draw 149806 is missing, between 149805 and "
            "149807\n"),
      // A table given as free text, which would be read as draws 3 and 5
      // of five numbers, is refused with the hint that --columns reads it.
      Draws("a table without --columns", SixOf49,
            "Date;Nr1;Nr2;Nr3;Nr4;Nr5;Nr6\n"
            "2024-02-01;3;17;22;30;41;48\n"
            "2024-02-08;5;9;11;26;33;47\n",
            "",
            "in.txt: the first line looks like the heading of a table, "
            "\"Date\", \"Nr1\", \"Nr2\", \"Nr3\", \"Nr4\", \"Nr5\", …: "
            "--columns reads a table, choosing its cells by these headings\n"),
  };
  // The suggested shift is one less than the smallest draw number: 149805 less 149804 is 1, and
  // 149807 becomes 3. The gap survives in the file, where draw 2 is absent, while the note about
  // it speaks in the numbers of the input, 149806. In the case with dates, the draw number may
  // stand before or after the date, and ten and eleven fill both their columns, which gives "510"
  // and "511".
  ExpectImports(cases);
}

// One row past the limit refuses the whole input instead of cutting it. The inputs are sized from
// MaxDraws and MaxCombinations, but the messages spell out 3001 and 3000, so a changed limit shows
// up here. For draws the message offers --last as the way to keep the newest; for combinations it
// offers nothing.
TEST(FreeFormImport, MoreRowsThanATableHoldsAreRefused) {
  const ImportCase cases[] = {
      Draws("draws", SixOf49, Lines(Command::Draws, MaxDraws + 1), "",
            "in.txt: 3001 draws; a history holds at most 3000 (--last 3000 "
            "keeps the newest)\n"),
      Forecast("combinations", {},
               Lines(Command::Forecast, MaxCombinations + 1), "",
               "in.txt: 3001 combinations; a forecast holds at most 3000\n"),
  };
  for (const ImportCase& c : cases) {
    const Imported imported = Import(c);
    EXPECT_EQ(imported.file, "") << c.what;
    EXPECT_EQ(imported.messages, c.messages) << c.what;
  }
}

// The counterpart of the refusal above: the same 3001 lines are accepted once keepLast asks for
// 3000 of them. The file is too long to spell out, so its two ends and its length are checked
// instead.
TEST(FreeFormImport, TheNewestDrawsAreKeptWhenAsked) {
  // The description, file and messages of the case stay empty because it goes straight to Import,
  // which does not read them.
  const Imported imported =
      Import(Draws("", {.numberRange = 49, .keepLast = MaxDraws},
                   Lines(Command::Draws, MaxDraws + 1), "", ""));
  EXPECT_EQ(imported.messages, "");
  // The count of 3000 fills its four columns, so it follows the range 49 without a blank.
  const std::string header = " 6 493000\r\n";
  // Draw 1 is the one dropped, so the first row must be draw 2.
  const std::string oldestKept = "   2   1 2 3 4 5 6\r\n";
  const std::string newest = "3001   1 2 3 4 5 6\r\n";
  const std::string& file = imported.file;
  // Comparing header and first row as one piece also proves that nothing stands between them.
  EXPECT_EQ(file.substr(0, header.size() + oldestKept.size()),
            header + oldestKept);
  EXPECT_EQ(file.substr(file.size() - newest.size()), newest);
  // All rows have the same length, since each field has a fixed width: four columns, two blanks,
  // six numbers of two columns and the line end make 20 bytes. The header has 11, so the file must
  // have 11 + 3000 * 20 = 60011 bytes, which shows a lost or extra row between the two ends.
  EXPECT_EQ(file.size(), header.size() + MaxDraws * newest.size());
}

}  // namespace
}  // namespace prognoz
