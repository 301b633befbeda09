// Result exports as they come, one table over every shape met and every
// refusal: each small export, the options of the command, and the exact
// file written or the exact messages given.
#include "files/import/table_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "files/base/draw_number_gaps.h"
#include "files/import/export_cases.h"
#include "support/cp1251_text.h"
#include "support/history_text.h"

namespace prognoz {
namespace {

using tests::Columns;
using tests::Draw;
using tests::Draws;
using tests::ExpectImports;
using tests::ExportCase;
using tests::Forecast;
using tests::FreeForm;
using tests::HistoryText;
using tests::Import;
using tests::Imported;
using tests::With;
using tests::WrongOptions;

// The shapes of export met, a few rows of each.
const std::string Lotto649 =
    "Date,Num1,Num2,Num3,Num4,Num5,Num6,Bonus\n"
    "\"June 12, 1982\",3,11,12,14,41,43,13\n"
    "\"June 19, 1982\",8,33,36,37,39,41,9\n"
    "\"June 26, 1982\",1,6,23,24,27,39,34\n";
const std::string Keno =
    "\xEF\xBB\xBF\r\n"
    "Year;Week;Day;Date;Nr1;Nr2;Nr3;Nr4;Nr5;Nr6;Nr7;Nr8;Nr9;Nr10;Nr11;Nr12;"
    "Nr13;Nr14;Nr15;Nr16;Nr17;Nr18;Nr19;Nr20\r\n"
    "2025;35;5;2025.08.29.;3;6;9;22;24;38;44;46;50;54;55;59;60;62;64;65;66;"
    "68;69;77\r\n"
    "2025;35;4;2025.08.28.;1;2;4;7;12;16;21;25;31;33;40;41;43;47;52;57;61;"
    "70;73;80\r\n"
    "1996;12;;;1;3;8;13;14;18;19;22;26;30;36;53;57;58;67;68;69;72;77;79\r\n";
// The rows run newest first, their prize cells hold blanks inside the amounts, and the last row
// ends in a delimiter, which gives it one empty cell more than the heading has.
const std::string Hatos =
    "Year;Week;Date;Nr_of_6;Pay_6;Nr_of_5;Pay_5;Nr1;Nr2;Nr3;Nr4;Nr5;Nr6\n"
    "2025;34;2025.08.24.;0;0 Ft;76;174 445 Ft;9;13;24;26;30;42\n"
    "2016;47;2016.11.27.;0;0 Ft;46;324 850 Ft;4;21;26;31;33;37;\n";
// Each row holds two draws of seven numbers, the second under the _hand names, so two rows make
// four draws. The rows run newest first.
const std::string Skandi =
    "Year;Week;Date;Nr_of_7;Pay_7;Nr1;Nr2;Nr3;Nr4;Nr5;Nr6;Nr7;Nr1_hand;"
    "Nr2_hand;Nr3_hand;Nr4_hand;Nr5_hand;Nr6_hand;Nr7_hand\n"
    "2025;35;2025.08.27.;5;44 780 550 Ft;1;5;12;14;23;31;35;12;13;18;19;24;"
    "27;31\n"
    "2025;34;2025.08.20.;0;0 Ft;2;6;11;15;22;30;34;1;3;5;7;9;11;13\n";
// One cell holds six numbers divided by blanks, of which the cases keep five. The first three rows
// run newest first and the last is dated after all of them, so no single direction fits: the file
// can be imported by sorting on the date, and is refused in either row order when the dates are
// checked. The third row has an empty multiplier.
const std::string Powerball =
    "Draw Date,Winning Numbers,Multiplier\n"
    "09/26/2020,11 21 27 36 62 24,3\n"
    "09/23/2020,08 17 49 52 59 01,2\n"
    "01/04/2010,05 09 11 26 33 02,\n"
    "09/30/2020,01 02 03 04 05 06,4\n";

// The draws of Lotto649 numbered from 1 in file order, without the bonus column. It is shared by
// the case that chooses columns by name and the one that chooses them by position, which must give
// the same file.
const std::string LottoHistory = HistoryText(49, {{1, {3, 11, 12, 14, 41, 43}},
                                                  {2, {8, 33, 36, 37, 39, 41}},
                                                  {3, {1, 6, 23, 24, 27, 39}}});

// Two rows dated `later` and `earlier`, in that order, ordered by date.
ExportCase DateForm(const char* what, const std::string& later,
                    const std::string& earlier) {
  // The later date stands in the first row, so the expected history has the rows swapped. File
  // order would give {1, 2} as draw 1, so the case passes only if both dates were read and
  // compared rightly, not merely accepted. A date that holds a delimiter or blanks can be passed
  // with its quotes.
  DrawTableOptions options = Columns({"N1-N2"}, 49);
  options.dateColumn = "Date";
  options.sortByDate = true;
  return Draws(what, options,
               "Date;N1;N2\n" + later + ";1;2\n" + earlier + ";3;4\n",
               HistoryText(49, {{1, {3, 4}}, {2, {1, 2}}}));
}

// A table of `rows` rows of two numbers, or of `text` in the first cell.
std::string Rows(int rows, const std::string& first = "1") {
  std::string text = "N1;N2\n";
  // Row number `row`, counted from 0, lands on line row + 2 under the heading. The cases that
  // expect a message for each row rely on that.
  for (int row = 0; row < rows; ++row) text += first + ";2\n";
  return text;
}

std::vector<Draw> Numbered(int first, int count) {
  std::vector<Draw> draws;
  draws.reserve(static_cast<std::size_t>(count));
  // Every draw holds 1 and 2, the numbers that Rows writes by default, so the two helpers serve as
  // input and expected output of the same case.
  for (int i = 0; i < count; ++i) draws.push_back({first + i, {1, 2}});
  return draws;
}

TEST(TableImport, EachShapeIsImportedAndEachRefusalNamed) {
  std::string capped;
  for (int line = 2; line < 2 + MaxListedLines; ++line) {
    capped += "in.csv:" + std::to_string(line) +
              ":1: \"x\" in column \"N1\" is not an integer\n";
  }
  const DrawTableOptions lotto = Columns({"Num1-Num6"}, 49);
  // Naming the date column does not order the draws: it checks the rows against the order they are
  // taken in. The refusals below use it to find dates out of place, in a file that runs one way
  // with a few errors and in one that runs wholly the other way.
  const DrawTableOptions lottoDated =
      With(lotto, [](DrawTableOptions& o) { o.dateColumn = "Date"; });
  const DrawTableOptions powerball =
      With(Columns({"Winning Numbers"}, 69), [](DrawTableOptions& o) {
        // Keeps the first five of the six numbers in each cell. A cell with fewer is refused, as
        // the case with four numbers shows.
        o.table.numbersPerGroup = 5;
        // These options alone have Powerball refused, because its dates follow no single order.
        // The case that imports it adds sortByDate, and the two cases together show that sorting
        // is what makes the difference.
        o.dateColumn = "Draw Date";
      });
  const DrawTableOptions tenThousand =
      With(Columns({"N1-N2"}, 49),
           [](DrawTableOptions& o) { o.keepLast = MaxDraws; });
  // Each case gives its input, the file expected and then the messages, where none means that
  // nothing may be said. An empty expected file goes with a refusal. A success can still carry
  // notes: with a range of 0 the history takes 43, the largest number in the chosen columns, and a
  // note says so. In the case whose first row holds a date, both rows must become draws, and the
  // note about unordered dates must not stop the import.
  const ExportCase cases[] = {
      // Shapes.
      Draws("a heading with digits, quoted dates holding the delimiter", lotto,
            Lotto649, LottoHistory),
      Draws("columns by position", Columns({"2-7"}, 49), Lotto649,
            LottoHistory),
      Draws("the newest kept, numbered over the whole file",
            With(lotto, [](DrawTableOptions& o) { o.keepLast = 2; }), Lotto649,
            HistoryText(49, {{2, {8, 33, 36, 37, 39, 41}},
                             {3, {1, 6, 23, 24, 27, 39}}})),
      Draws("the oldest kept numbered by --first-number",
            With(lotto,
                 [](DrawTableOptions& o) {
                   // On its own this keeps the numbers of the whole file, so the draws would be 2
                   // and 3, as in the case before.
                   o.keepLast = 2;
                   // This number goes to the oldest draw kept, not to the oldest in the file: the
                   // two draws become 100 and 101, and the dropped one uses up no number.
                   o.firstNumber = 100;
                 }),
            Lotto649,
            HistoryText(49, {{100, {8, 33, 36, 37, 39, 41}},
                             {101, {1, 6, 23, 24, 27, 39}}})),
      Draws("a byte order mark, CR LF, an empty line and empty cells, newest "
            "first",
            With(Columns({"Nr1-Nr20"}, 80),
                 [](DrawTableOptions& o) {
                   // The first data row is the newest, so the two kept are the 2025 rows, written
                   // with day 4 before day 5.
                   o.newestFirst = true;
                   o.keepLast = 2;
                   // Without this the two draws would be numbered 2 and 3, since the dropped 1996
                   // row counts as draw 1.
                   o.firstNumber = 1;
                 }),
            Keno,
            HistoryText(80, {{1, {1,  2,  4,  7,  12, 16, 21, 25, 31, 33,
                                  40, 41, 43, 47, 52, 57, 61, 70, 73, 80}},
                             {2, {3,  6,  9,  22, 24, 38, 44, 46, 50, 54,
                                  55, 59, 60, 62, 64, 65, 66, 68, 69, 77}}})),
      Draws("prize cells with blanks and a row ending in the delimiter",
            With(Columns({"Nr1-Nr6"}, 45),
                 [](DrawTableOptions& o) { o.newestFirst = true; }),
            Hatos,
            HistoryText(45, {{1, {4, 21, 26, 31, 33, 37}},
                             {2, {9, 13, 24, 26, 30, 42}}})),
      Draws("two draws a row, in option order",
            With(Columns({"Nr1-Nr7", "Nr1_hand-Nr7_hand"}, 35),
                 [](DrawTableOptions& o) { o.newestFirst = true; }),
            Skandi,
            HistoryText(35, {{1, {2, 6, 11, 15, 22, 30, 34}},
                             {2, {1, 3, 5, 7, 9, 11, 13}},
                             {3, {1, 5, 12, 14, 23, 31, 35}},
                             {4, {12, 13, 18, 19, 24, 27, 31}}})),
      Draws("several numbers in one cell, the first five kept, sorted by date",
            With(powerball, [](DrawTableOptions& o) { o.sortByDate = true; }),
            Powerball,
            HistoryText(69, {{1, {5, 9, 11, 26, 33}},
                             {2, {8, 17, 49, 52, 59}},
                             {3, {11, 21, 27, 36, 62}},
                             {4, {1, 2, 3, 4, 5}}})),
      Draws("dates that run newest first, as --newest-first says",
            With(Columns({"Nr1-Nr6"}, 45),
                 [](DrawTableOptions& o) {
                   // The dates run from 2025 down to 2016, which agrees with this setting, so the
                   // date check passes without a word. A refusal below takes the same file without
                   // the setting and expects the clash to be named.
                   o.newestFirst = true;
                   o.dateColumn = "Date";
                 }),
            Hatos,
            HistoryText(45, {{1, {4, 21, 26, 31, 33, 37}},
                             {2, {9, 13, 24, 26, 30, 42}}})),
      Draws(
          "a draw-number column orders the draws",
          With(Columns({"N1-N3"}, 49),
               [](DrawTableOptions& o) { o.drawNumberColumn = "Draw"; }),
          "Draw;N1;N2;N3\n12;1;2;3\n10;4;5;6\n11;7;8;9\n",
          HistoryText(49, {{10, {4, 5, 6}}, {11, {7, 8, 9}}, {12, {1, 2, 3}}})),
      Draws("no heading: every cell an integer", Columns({"1-6"}, 49),
            "3;11;12;14;41;43\n8;33;36;37;39;41\n",
            HistoryText(49, {{1, {3, 11, 12, 14, 41, 43}},
                             {2, {8, 33, 36, 37, 39, 41}}})),
      // A first row with a date was once taken for the heading, its draw
      // lost with a note.
      Draws("a first row with a date read as a draw like the next",
            With(Columns({"2"}, 69),
                 [](DrawTableOptions& o) { o.table.numbersPerGroup = 5; }),
            "09/26/2020,11 21 27 36 62 24,3\n09/23/2020,08 17 49 52 59 01,2\n",
            HistoryText(69,
                        {{1, {11, 21, 27, 36, 62}}, {2, {8, 17, 49, 52, 59}}}),
            "in.csv: note: the dates in column 1 are out of the order the rows "
            "are taken in: --date 1 checks the order by them, and "
            "--sort-by-date orders the draws by date\n"),
      Draws("the number range from the largest number drawn",
            Columns({"Num1-Num6"}, 0), Lotto649,
            HistoryText(43, {{1, {3, 11, 12, 14, 41, 43}},
                             {2, {8, 33, 36, 37, 39, 41}},
                             {3, {1, 6, 23, 24, 27, 39}}}),
            "in.csv: note: number range 43 is the largest number drawn; "
            "--range sets it\n"),
      DateForm("ISO dates, a time after them", "2025-08-29 20:15:00",
               "2025-08-22T20:15"),
      DateForm("year first with dots, a final dot or none", "2025.08.29.",
               "2025.08.22"),
      DateForm("day first with dots", "29.08.2025", "22.08.2025"),
      DateForm("slashes month first, settled by a day above 12", "09/26/2020",
               "09/19/2020"),
      DateForm("slashes day first, settled by a day above 12", "26/09/2020",
               "19/09/2020"),
      DateForm("month names first", "\"June 12, 1982\"", "Jun 5 1982"),
      DateForm("month names after the day", "12 June 1982", "5 Jun, 1982"),
      Draws("slashes that read either way, as --date-format says",
            With(Columns({"N1-N2"}, 49),
                 [](DrawTableOptions& o) {
                   o.dateColumn = "Date";
                   // Neither date has a day above 12, so the file itself cannot settle the order
                   // of day and month. Both readings happen to sort these rows alike: July 8 and
                   // May 6, or 7 August and 5 June. What the case shows is that the option lifts
                   // the refusal which the same rows meet further down.
                   o.dateFormat = SlashOrder::DayFirst;
                   o.sortByDate = true;
                 }),
            "Date;N1;N2\n07/08/2020;1;2\n05/06/2020;3;4\n",
            HistoryText(49, {{1, {3, 4}}, {2, {1, 2}}})),
      DateForm("day, month's cut and year between dashes", "18-Jun-2022",
               "11-Jun-2022"),
      DateForm("a weekday first", "Sat, 18 Jun 2022",
               "Saturday, June 11, 2022"),
      DateForm("ISO dates with a time and its fraction",
               "2022-06-18T00:00:00.000", "2022-06-11T00:00:00.000"),
      DateForm("a date with a time", "18.06.2022 21:00", "11.06.2022 21:00"),
      DateForm("Russian months in the genitive, cut and with a year's word",
               "18 июня 2022 г.", "11 июн 2022"),
      Draws("a date in three columns, by name",
            With(Columns({"N1-N2"}, 49),
                 [](DrawTableOptions& o) {
                   // One option names three columns, which together make a date: 14, Jul and 2021
                   // are read as one day. The commas here divide column names, just as they divide
                   // the cells of the heading in this input.
                   o.dateColumn = "DD,MMM,YYYY";
                   // 14 July stands above 7 July, so the rows do run newest first and the joined
                   // dates must agree with that.
                   o.newestFirst = true;
                 }),
            "DD,MMM,YYYY,N1,N2\n14,Jul,2021,1,2\n7,Jul,2021,3,4\n",
            HistoryText(49, {{1, {3, 4}}, {2, {1, 2}}})),
      Draws("a date in three columns, by position",
            With(Columns({"4-5"}, 49),
                 [](DrawTableOptions& o) { o.dateColumn = "1-3"; }),
            "7,7,2021,1,2\n14,7,2021,3,4\n",
            HistoryText(49, {{1, {1, 2}}, {2, {3, 4}}})),
      Draws("a Cyrillic letter glued in a cell of code page 1251",
            Columns({"N1-N2"}, 49), tests::Cp1251("N1;N2\n1;2\n2О;3\n"), "",
            "in.csv:3:1: \"2О\" in column \"N1\": the Cyrillic letter О stands "
            "where a digit is expected — a zero?\n"),
      Draws(
          "draws numbered up to 9999",
          With(tenThousand, [](DrawTableOptions& o) { o.firstNumber = 7000; }),
          Rows(10000), HistoryText(49, Numbered(7000, MaxDraws))),

      // Refusals.
      Draws("dates against the file's order", lottoDated,
            "Date,Num1,Num2,Num3,Num4,Num5,Num6,Bonus\n"
            "\"September 8, 2012\",1,4,6,24,26,29,12\n"
            "\"September 12, 2012\",3,29,33,36,39,45,37\n"
            "\"September 15, 2021\",9,10,12,19,24,31,17\n"
            "\"September 19, 2012\",7,9,18,22,28,38,26\n"
            "\"September 22, 2012\",4,19,22,24,32,33,21\n"
            "\"Febraury 5, 2020\",1,3,6,24,29,45,48\n",
            "",
            "in.csv:4:2: date \"September 15, 2021\" is later than \"September "
            "19, 2012\" on line 5 after it; the file's dates run oldest first\n"
            "in.csv:7:2: \"Febraury 5, 2020\" in column \"Date\": no month is "
            "called \"Febraury\"\n"),
      Draws("dates running newest first without --newest-first",
            With(Columns({"Nr1-Nr6"}, 45),
                 [](DrawTableOptions& o) { o.dateColumn = "Date"; }),
            Hatos, "",
            "in.csv: the dates run newest first, from \"2025.08.24.\" on line "
            "2 to \"2016.11.27.\" on line 3, but the rows are taken oldest "
            "first: --newest-first takes them from the newest down\n"),
      Draws("dates running oldest first against --newest-first",
            With(lottoDated, [](DrawTableOptions& o) { o.newestFirst = true; }),
            Lotto649, "",
            "in.csv: the dates run oldest first, from \"June 12, 1982\" on "
            "line 2 to \"June 26, 1982\" on line 4, but --newest-first takes "
            "the rows from the newest down\n"),
      Draws("rows out of order without --sort-by-date", powerball, Powerball,
            "",
            // The message once quoted the last date, 09/30/2020, which runs
            // the other way.
            "in.csv: the dates run newest first, from \"09/26/2020\" on line 2 "
            "to \"01/04/2010\" on line 4, but the rows are taken oldest first: "
            "--newest-first takes them from the newest down\n"
            "in.csv:5:1: date \"09/30/2020\" is later than \"01/04/2010\" on "
            "line 4 before it; the file's dates run newest first\n"),
      Draws("slashes that read either way",
            With(Columns({"N1-N2"}, 49),
                 [](DrawTableOptions& o) {
                   o.dateColumn = "Date";
                   // Sorting needs dates with one meaning, so the import is refused at the first
                   // such date instead of guessing. One message is enough for the file, although
                   // both rows read either way.
                   o.sortByDate = true;
                 }),
            "Date;N1;N2\n07/08/2020;1;2\n05/06/2020;3;4\n", "",
            "in.csv:2:1: \"07/08/2020\" in column \"Date\" reads month first "
            "or day first, and no date of the file tells which; --date-format "
            "MDY or DMY says it\n"),
      Draws("an empty and an unreadable date", lottoDated,
            "Date,Num1,Num2,Num3,Num4,Num5,Num6\n"
            ",3,11,12,14,41,43\n"
            "June 1982,8,33,36,37,39,41\n"
            "\"June 26, 1982\",1,6,23,24,27,39\n",
            "",
            "in.csv:2:1: empty date in column \"Date\"\n"
            "in.csv:3:1: \"June 1982\" in column \"Date\" is not a date\n"),
      Draws("an empty cell and one that is not an integer", lotto,
            "Date,Num1,Num2,Num3,Num4,Num5,Num6\n"
            "\"June 12, 1982\",3,11,,14,41,43\n"
            "\"June 19, 1982\",8,33,36,37,39,4l\n"
            "\"June 26, 1982\",1,6,23,24,27,39\n",
            "",
            "in.csv:2:22: empty cell in column \"Num3\"\n"
            "in.csv:3:31: \"4l\" in column \"Num6\": the Latin letter l stands "
            "where a digit is expected — a one?\n"),
      Draws("a row without the chosen cell",
            With(Columns({"N1-N3"}, 49),
                 [](DrawTableOptions& o) { o.table.delimiter = ';'; }),
            "N1;N2;N3\n1;2;3\n4;5\n", "",
            "in.csv:3: no cell in column \"N3\": the line has 2 cells\n"),
      Draws("numbers outside the range and repeated", lotto,
            "Date,Num1,Num2,Num3,Num4,Num5,Num6\n"
            "\"June 12, 1982\",3,11,12,14,41,50\n"
            "\"June 19, 1982\",8,33,36,37,33,41\n",
            "",
            "in.csv:2:31: number 50 is outside 1..49\n"
            "in.csv:3:28: number 33 repeats in the draw (first at column "
            "19)\n"),
      Draws(
          "another count of numbers than most draws hold",
          Columns({"Winning Numbers"}, 69),
          "Draw Date,Winning Numbers\n09/26/2020,11 21 27 36 62\n"
          "09/23/2020,08 17 49 52 59 01\n09/19/2020,05 09 11 26\n"
          "09/16/2020,01 02 03 04 05\n",
          "",
          "in.csv: note: the dates in column \"Draw Date\" are out of the "
          "order the rows are taken in: --date \"Draw Date\" checks the order "
          "by them, and --sort-by-date orders the draws by date\n"
          "in.csv:3:27: 6 numbers in the draw where 2 other draws hold 5\n"
          "in.csv:4: 4 numbers in the draw where 2 other draws hold 5\n"),
      Forecast("another count than most combinations hold, the first too",
               {.columns = {"A"}, .numberRange = 49},
               "A;B\n1 7;x\n4 11 20;x\n5 6 7;x\n", "",
               "in.csv:2: 2 numbers in the combination where 2 other "
               "combinations hold 3\n"),
      Draws("fewer numbers than --numbers keeps", powerball,
            "Draw Date,Winning Numbers\n09/23/2020,11 21 27 36 62 24\n"
            "09/26/2020,08 17 49 52\n",
            "",
            "in.csv:3: too few numbers: 4 numbers in the draw, --numbers asks "
            "for 5\n"),
      Draws(
          "more than twenty numbers in a draw", Columns({"1-21"}, 0),
          "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21\n", "",
          "in.csv:1: 21 numbers in a draw; a draw holds at most 20: --columns "
          "chooses the cells that hold the numbers, and --numbers K keeps "
          "the first K\n"),
      Draws("draw numbers repeated, outside 1..9999 or not one integer",
            With(Columns({"N1-N2"}, 49),
                 [](DrawTableOptions& o) { o.drawNumberColumn = "Draw"; }),
            "Draw;N1;N2\n12;1;2\n12;3;4\n10000;5;6\n13 14;7;8\n", "",
            "in.csv:3:1: draw number 12 is also on line 2\n"
            "in.csv:4:1: draw number 10000 is outside 1..9999\n"
            "in.csv:5:1: \"13 14\" in column \"Draw\" holds 2 integers; a draw "
            "number is one\n"),
      Draws("numbering past 9999", tenThousand, Rows(10000), "",
            "in.csv: the draws are numbered from 1 at the oldest of the file, "
            "so the newest would be 10000, past 9999: --first-number N numbers "
            "the oldest draw kept N instead\n"),
      Draws(
          "numbering past 9999 from --first-number",
          With(tenThousand, [](DrawTableOptions& o) { o.firstNumber = 7001; }),
          Rows(10000), "",
          "in.csv: --first-number 7001 numbers the newest of the 3000 draws "
          "kept 10000, past 9999; it takes at most 7000 for them\n"),
      Draws("more draws than a history holds", Columns({"N1-N2"}, 49),
            Rows(MaxDraws + 1), "",
            "in.csv: 3001 draws; a history holds at most 3000 (--last 3000 "
            "keeps the newest)\n"),
      Draws(
          "capped messages, the likely cause said once", Columns({"N1-N2"}, 49),
          Rows(25, "x"), "",
          capped +
              "in.csv: 5 more lines refused, not listed\n"
              "in.csv: every data row has a chosen cell that holds no "
              "integers: --columns chooses the cells that hold the numbers\n"),
      Draws("a quote never closed", Columns({"N1-N2"}, 49),
            "N1;N2\n1;2\n\"3;4\n", "",
            "in.csv:3:1: the quote opened here is never closed; it is read as "
            "a plain character\n"
            "in.csv:3:1: \"\"3\" in column \"N1\" is not an integer\n"),
      Draws("a heading and no data rows", lotto,
            "Date,Num1,Num2,Num3,Num4,Num5,Num6,Bonus\n", "",
            "in.csv:1: no data rows after the heading on this line\n"),
      WrongOptions("a name not in the heading", Columns({"Num1-Num7"}, 49),
                   Lotto649,
                   "in.csv:1: --columns \"Num1-Num7\": no column named "
                   "\"Num7\"; the heading's names are \"Date\", \"Num1\", "
                   "\"Num2\", \"Num3\", \"Num4\", \"Num5\", \"Num6\", "
                   "\"Bonus\"\n"),
      WrongOptions(
          "a draw-number option naming several columns",
          With(lotto,
               [](DrawTableOptions& o) { o.drawNumberColumn = "Num1-Num2"; }),
          Lotto649,
          "--draw-number \"Num1-Num2\" names 2 columns; it takes one\n"),

      // Free-form text.
      FreeForm(
          "a dash between digits separates", {.numberRange = 49},
          "1-2-3-4-5-6-7\n2-3-4-5-6-7-8\n",
          HistoryText(49, {{1, {2, 3, 4, 5, 6, 7}}, {2, {3, 4, 5, 6, 7, 8}}})),
      // A file without draw numbers, taken past two fields, once gave a
      // history of first drawn numbers with the bonus drawn, without a word.
      FreeForm(
          "the first drawn numbers taken as draw numbers",
          {.numberRange = 49, .skipFields = 2},
          "Year;Week;Nr1;Nr2;Nr3;Nr4;Nr5;Nr6;Bonus\n"
          "2025;35;3;11;12;14;41;43;13\n"
          "2025;34;8;33;36;37;39;41;9\n"
          "2025;33;5;10;23;27;37;38;33\n",
          "",
          "in.csv:1:13: note: passed over, not read as a draw: \"Nr1\" has "
          "letters glued to its digits\n"
          "in.csv:4:9: draw number 5 is below 8 on line 3, though the "
          "draw numbers rise before it: numbers that neither rise nor "
          "fall through the file are probably no draw numbers, and the "
          "draw number is elsewhere (--skip-fields passes over the "
          "integers before the draw number, and --columns chooses the "
          "cells of a table); --any-order takes the draws in any order\n"
          "in.csv: the first line looks like the heading of a table, "
          "\"Year\", \"Week\", \"Nr1\", \"Nr2\", \"Nr3\", \"Nr4\", …: "
          "--columns reads a table, choosing its cells by these headings\n"),

      // Forecasts.
      Forecast("a forecast kept as a table", {.columns = {"N1-N6"}},
               "Name;N1;N2;N3;N4;N5;N6\n"
               "mine;1;7;13;25;38;44\n"
               "yours;4;11;20;27;35;44\n",
               " 6  0   2\r\n"
               " 1  7 13 25 38 44\r\n"
               " 4 11 20 27 35 44\r\n"),
      Forecast("two combinations a row, the first three of each cell",
               {.columns = {"A", "B"}, .numbersPerGroup = 3},
               "A,B\n1 7 13 25,4 11 20\n",
               " 3  0   2\r\n 1  7 13\r\n 4 11 20\r\n"),
      Forecast("a combination that is not as long as the first",
               {.columns = {"N1-N3"}, .numberRange = 49},
               "N1;N2;N3\n1;7;13\n4;11;\n50;7;13\n", "",
               "in.csv:3:6: empty cell in column \"N3\"\n"
               "in.csv:4:1: number 50 is outside 1..49\n"),
      Forecast("eleven numbers, a warning with no line",
               {.columns = {"N1-N11"}},
               "N1;N2;N3;N4;N5;N6;N7;N8;N9;N10;N11\n"
               "1;2;3;4;5;6;7;8;9;10;11\n",
               "11  0   1\r\n"
               " 1  2  3  4  5  6  7  8  9 10 11\r\n",
               "in.csv: warning: 11 numbers per combination; prognoz "
               "compares only the first 10\n"),
  };
  // The last groups have their own forms. In free-form text the first integer of a line is the
  // draw number, so 1-2-3-4-5-6-7 is draw 1 with the numbers 2 to 7. With two fields skipped, the
  // first drawn numbers 3, 8 and 5 are taken for draw numbers, and the fall from 8 to 5 gives that
  // away. A forecast file ends its lines in CR LF, and its first line starts with the numbers per
  // combination and ends with the count of combinations, as 6 and 2 in the first forecast case.
  ExpectImports(cases);
}

TEST(TableImport, BytesThatAreNoUtf8InAUtf8FileAreRefusedAtTheirPlaces) {
  // The Cyrillic heading is sound UTF-8, and that settles the encoding: a byte that fits no
  // character is then an error in the file, not a letter of some code page.
  const std::string heading = "Тираж;Число1;Число2\n";
  const DrawTableOptions byName = Columns({"Число1-Число2"}, 49);
  // The end of every message about such a byte, put after the byte itself written as \xFF and the
  // like.
  const std::string refusal =
      " is no UTF-8 character, where the rest of the file is UTF-8\n";
  // The stray byte is reported wherever it stands, even in the first column, which is not chosen.
  // When it stands in a chosen cell, as \xD0 does, the cell is refused as well, so one place gives
  // two messages. The bytes \xC0\xAF give one message each, at columns 2 and 3. With an ASCII
  // heading nothing speaks for UTF-8, so \xE0 is read as a Cyrillic letter and only the cell is at
  // fault.
  const ExportCase cases[] = {
      Draws("a stray byte: the headings still read as UTF-8", byName,
            heading + "1;1;2\n2\xFF;3;4\n", "", "in.csv:3:2: \\xFF" + refusal),
      Draws("a sequence broken off, on a line after a lone CR, in a cell "
            "read",
            byName, heading + "1;1;2\r2;3;4 \xD0\n", "",
            "in.csv:3:7: \\xD0" + refusal +
                "in.csv:3:7: \"\\xD0\" in column \"Число2\" is not an "
                "integer\n"),
      Draws("every ill-formed byte", byName,
            heading + "1\xC0\xAF;1;2\n2;3;4\n3\xFE;5;6\n", "",
            "in.csv:2:2: \\xC0" + refusal + "in.csv:2:3: \\xAF" + refusal +
                "in.csv:4:2: \\xFE" + refusal),
      Draws("a byte above ASCII with no UTF-8 character beside it: a code "
            "page",
            Columns({"N1-N2"}, 49), "N1;N2\n1;2\n3;4 \xE0\n", "",
            "in.csv:3:5: \"а\" in column \"N2\" is not an integer\n"),
      FreeForm("free-form text", {.numberRange = 49},
               "Тиражи лотереи\n1 3 17 22 30 41 48\n2 5 9\xFF 11 26 33 47\n",
               "", "in.csv:3:6: \\xFF" + refusal),
  };
  for (const ExportCase& c : cases) {
    // Status, file and messages are compared apart, so a failure shows which of them went wrong,
    // and the case's words name the input.
    const Imported imported = Import(c);
    EXPECT_EQ(imported.status, c.status) << c.what;
    EXPECT_EQ(imported.file, c.file) << c.what;
    EXPECT_EQ(imported.messages, c.messages) << c.what;
  }
}

// Rows of two numbers dated as given, oldest first, with --date.
ExportCase Dated(const char* what, const std::vector<std::string>& dates,
                 std::string messages) {
  std::string input = "Date;N1;N2\n";
  // All rows hold the same two numbers, so nothing but the dates can cause a message. The
  // differing dates also keep the rows from being taken for repeats of one draw.
  for (const std::string& date : dates) input += date + ";1;2\n";
  return Draws(what,
               With(Columns({"N1-N2"}, 49),
                    [](DrawTableOptions& o) { o.dateColumn = "Date"; }),
               input, "", std::move(messages));
}

TEST(TableImport, TheOrderHintTellsATypoFromRunsGlued) {
  // Expected after the messages about single rows or runs, and left out for a lone typo, where
  // sorting by date would put the mistyped row in a wrong place without a word.
  const std::string runs =
      "in.csv: the file looks like runs of rows glued in different orders, "
      "not like a row mistyped: --sort-by-date orders its draws by date\n";
  const ExportCase cases[] = {
      Dated("a single typo",
            {"2020-01-01", "2020-01-08", "2021-01-15", "2020-01-22",
             "2020-01-29"},
            "in.csv:4:1: date \"2021-01-15\" is later than \"2020-01-22\" on "
            "line 5 after it; the file's dates run oldest first\n"),
      Dated("a run of two rows",
            {"2020-01-01", "2020-01-08", "2020-01-22", "2020-01-15",
             "2020-01-29"},
            "in.csv:5:1: date \"2020-01-15\" is earlier than \"2020-01-22\" "
            "on line 4 before it; the file's dates run oldest first\n" +
                runs),
      Dated("long runs",
            {"2020-01-01", "2020-01-08", "2020-01-15", "2020-02-19",
             "2020-02-12", "2020-02-05", "2020-01-29", "2020-02-26",
             "2020-03-04", "2020-03-11", "2020-03-18"},
            "in.csv:5:1: lines 5-8 run newest first, against the file's "
            "order (oldest first): \"2020-02-19\" on line 5 to \"2020-01-29\" "
            "on line 8\n" +
                runs),
  };
  for (const ExportCase& c : cases) {
    const Imported imported = Import(c);
    EXPECT_EQ(imported.status, c.status) << c.what;
    // The messages are compared as one exact text, so the typo case also proves that no hint was
    // added.
    EXPECT_EQ(imported.messages, c.messages) << c.what;
  }
}

// Rows read whole or refused, a draw repeated on several rows, draw
// numbers past 9999 and eight-digit dates.
TEST(TableImport, RowsAreWholeAndRepeatedDrawsReadOnce) {
  // Chosen by position, so no name protects against a shifted row: in "2;4;5" one cell is lacking
  // and nothing tells which, and every cell after the gap would be read from its neighbour's
  // column.
  const DrawTableOptions byPosition =
      With(Columns({"2-4"}, 49),
           [](DrawTableOptions& o) { o.table.delimiter = ';'; });
  // Two rows with one draw number count as the same draw when their numbers agree too. They need
  // not be neighbours: rows 5, 5, 6, 5 give two draws and a note that 2 rows repeat. If the
  // numbers differ, the second row is refused, since nothing tells which is right.
  const DrawTableOptions byDrawNumber =
      With(Columns({"N1-N2"}, 49),
           [](DrawTableOptions& o) { o.drawNumberColumn = "Draw"; });
  const DrawTableOptions dated =
      With(Columns({"N1-N2"}, 49), [](DrawTableOptions& o) {
        o.drawNumberColumn = "Draw";
        // With a date column as well, the date must agree before a row counts as a repeat. The
        // same number and draw a week apart is a clash and is refused.
        o.dateColumn = "Date";
      });
  // Without draw numbers the date has to show that a row is a repeat, and it is compared with the
  // row before it. With neither column chosen, two equal rows are kept as two draws, because the
  // same numbers can be drawn twice.
  const DrawTableOptions byDate =
      With(Columns({"N1-N2"}, 49),
           [](DrawTableOptions& o) { o.dateColumn = "Date"; });
  const DrawTableOptions shifted = With(
      byDrawNumber, [](DrawTableOptions& o) { o.drawNumberShift = 149804; });
  // Used twice: without the shift it is refused and the message works out the shift that fits, one
  // less than the lowest draw number. With that shift it is imported. The gap at 149806 survives
  // as the missing draw 2.
  const std::string pastTop = "Draw;N1;N2\n149805;1;2\n149807;3;4\n";
  // A row is measured against the heading, or without one against the width that most rows have.
  // Empty cells at its end do not count, so "1;1;2;3;;" has four cells. A row of another width is
  // refused whole, never read in part. A first row such as "04-gen;84;53;7" looks like the row
  // after it and is a draw, while "Data;1;2;3" stays a heading although three of its cells are
  // integers.
  const ExportCase cases[] = {
      // A row cut short once had its cells read from the next columns.
      Draws("a short row by position", byPosition,
            "Draw;N1;N2;N3\n1;1;2;3\n2;4;5\n3;7;8;9\n", "",
            "in.csv:3: the row has 3 cells where the heading has 4: it is not "
            "read, so that no cell is read in another's column\n"),
      Draws("a TAB in place of a ;", byPosition,
            "Draw;N1;N2;N3\n1;1;2;3\n2\t4;5;6\n3;7;8;9\n", "",
            "in.csv:3:1: the row has 3 cells where the heading has 4: it is "
            "not read, so that no cell is read in another's column; cell 1, "
            "\"2\t4\", holds a TAB, where the file's cells are cut at ';'\n"),
      Draws("a TAB in place of a ; even by the heading's names",
            With(Columns({"N1-N3"}, 49),
                 [](DrawTableOptions& o) { o.table.delimiter = ';'; }),
            "Draw;N1;N2;N3\n1;1;2;3\n2\t4;5;6\n", "",
            "in.csv:3:1: the row has 3 cells where the heading has 4: it is "
            "not read, so that no cell is read in another's column; cell 1, "
            "\"2\t4\", holds a TAB, where the file's cells are cut at ';'\n"),
      Draws("a row longer than the heading", byPosition,
            "Draw;N1;N2;N3\n1;1;2;3\n2;4;5;6;7\n", "",
            "in.csv:3: the row has 5 cells where the heading has 4: it is not "
            "read, so that no cell is read in another's column\n"),
      Draws("empty cells at a row's end are no cells more", byPosition,
            "Draw;N1;N2;N3\n1;1;2;3;;\n2;4;5;6\n",
            HistoryText(49, {{1, {1, 2, 3}}, {2, {4, 5, 6}}})),
      Draws("without a heading, the width most rows have", byPosition,
            "1;1;2;3\n2;4;5;6\n3;7;8\n", "",
            "in.csv:3: the row has 3 cells where 2 rows have 4: it is not "
            "read, so that no cell is read in another's column\n"),
      // Its first draw was once taken for a heading, and lost.
      Draws("a first row of data after a date is a draw",
            With(byPosition,
                 [](DrawTableOptions& o) { o.table.numberRange = 90; }),
            "04-gen;84;53;7\n11-gen;4;5;6\n",
            HistoryText(90, {{1, {84, 53, 7}}, {2, {4, 5, 6}}})),
      Draws("a heading that numbers its columns stays one", byPosition,
            "Data;1;2;3\n04-gen;4;5;6\n", HistoryText(49, {{1, {4, 5, 6}}})),
      // The same draw on several rows, as an export of one row per winner.
      Draws("rows of one draw number alike read once", byDrawNumber,
            "Draw;N1;N2\n5;1;2\n5;1;2\n6;3;4\n5;1;2\n",
            HistoryText(49, {{5, {1, 2}}, {6, {3, 4}}}),
            "in.csv:3: note: 2 rows repeat the draw number and the numbers of "
            "an earlier row: each draw is written once\n"),
      Draws("rows of one draw number with other numbers refused", byDrawNumber,
            "Draw;N1;N2\n5;1;2\n5;1;3\n", "",
            "in.csv:3:1: draw number 5 is also on line 2\n"),
      Draws("rows of one draw number with other dates refused", dated,
            "Draw;Date;N1;N2\n5;2024-01-01;1;2\n5;2024-01-08;1;2\n", "",
            "in.csv:3:1: draw number 5 is also on line 2\n"),
      Draws("rows of one draw number and date alike read once", dated,
            "Draw;Date;N1;N2\n5;2024-01-01;1;2\n5;2024-01-01;1;2\n",
            HistoryText(49, {{5, {1, 2}}}),
            "in.csv:3: note: 1 row repeats the draw number and the numbers of "
            "an earlier row: each draw is written once\n"),
      Draws("a row alike the one before it, its date too, read once", byDate,
            "Date;N1;N2\n2024-01-01;1;2\n2024-01-01;1;2\n2024-01-08;3;4\n",
            HistoryText(49, {{1, {1, 2}}, {2, {3, 4}}}),
            "in.csv:3: note: 1 row repeats every number and date of the row "
            "before it: each draw is written once\n"),
      Draws("two draws alike without dates are two draws",
            Columns({"N1-N2"}, 49), "N1;N2\n1;2\n1;2\n",
            HistoryText(49, {{1, {1, 2}}, {2, {1, 2}}})),
      // Draw numbers past 9999.
      Draws("draw numbers past 9999 name the shift that fits", byDrawNumber,
            pastTop, "",
            "in.csv:2:1: draw number 149805 is outside 1..9999\n"
            "in.csv:3:1: draw number 149807 is outside 1..9999\n"
            "in.csv: the draw numbers run from 149805 to 149807, past 9999: "
            "--draw-number-shift 149804 writes them as 1–3\n"),
      Draws("--draw-number-shift with a gap", shifted, pastTop,
            HistoryText(49, {{1, {1, 2}}, {3, {3, 4}}}),
            "in.csv:3:1: note: draw 149806 is missing, between 149805 and "
            "149807\n"),
      Draws("a draw number below the shift", shifted,
            "Draw;N1;N2\n149804;1;2\n149805;3;4\n", "",
            "in.csv:2:1: draw number 149804 less 149804 is outside 1..9999\n"),
      DateForm("eight digits", "20250829", "20250822"),
  };
  // These cases go through the same helper as the large table above, so an empty message text here
  // also means that no note may be given.
  ExpectImports(cases);
}

TEST(TableImport, GapsInTheDrawNumbersAreNoted) {
  // The draw-number column orders the draws by itself, so neither newestFirst nor a date is set
  // although the input below runs newest first.
  const DrawTableOptions options =
      With(Columns({"N1-N2"}, 49),
           [](DrawTableOptions& o) { o.drawNumberColumn = "Draw"; });
  const ExportCase noted = Draws(
      "newest first, two gaps", options,
      "Draw;N1;N2\n2615;1;2\n2611;3;4\n2610;5;6\n2608;7;8\n",
      HistoryText(
          49, {{2608, {7, 8}}, {2610, {5, 6}}, {2611, {3, 4}}, {2615, {1, 2}}}),
      "in.csv:2:1: note: draws 2612–2614 are missing, between 2611 and "
      "2615\n"
      "in.csv:4:1: note: draw 2609 is missing, between 2608 and 2610\n");
  const Imported imported = Import(noted);
  // Gaps are notes and refuse nothing: the history is written with its numbers as they are, not
  // closed up.
  EXPECT_EQ(imported.status, Fault::None);
  EXPECT_EQ(imported.file, noted.file);
  EXPECT_EQ(imported.messages, noted.messages);

  // Every other draw number: 24 gaps, 20 named.
  std::string input = "Draw;N1;N2\n";
  std::string named;
  // The odd numbers from 1 to 49 are 25 draws with 24 gaps of one draw each between them.
  for (int draw = 1; draw <= 49; draw += 2) {
    input += std::to_string(draw) + ";1;2\n";
    const int line = (draw + 1) / 2 + 1;
    if (draw > 1 && line <= MaxNamedGaps + 2) {
      named += "in.csv:" + std::to_string(line) + ":1: note: draw " +
               std::to_string(draw - 1) + " is missing, between " +
               std::to_string(draw - 2) + " and " + std::to_string(draw) + "\n";
    }
  }
  // The "x" stands in the place of the expected file and is not compared: only the status and the
  // messages are checked for this input.
  const Imported many = Import(Draws("many gaps", options, input, "x"));
  EXPECT_EQ(many.status, Fault::None);
  EXPECT_EQ(many.messages,
            named +
                "in.csv: note: 4 more gaps in the draw numbers, not "
                "listed\n");
}

TEST(TableImport, MoreCombinationsThanAForecastHoldsAreRefused) {
  std::string input = "N1;N2\n";
  // The loop runs to MaxCombinations inclusive, one row more than a forecast may hold. The
  // smallest excess is the sharpest test of the limit, and it gives the 3001 in the message.
  for (int row = 0; row <= MaxCombinations; ++row) input += "1;2\n";
  const Imported imported =
      Import(Forecast("combinations", {.columns = {"N1-N2"}}, input, "", ""));
  // Too many combinations refuse the whole file. It is not cut to the first 3000, so nothing may
  // be written.
  EXPECT_EQ(imported.status, Fault::FilesRefused);
  EXPECT_EQ(imported.file, "");
  EXPECT_EQ(imported.messages,
            "in.csv: 3001 combinations; a forecast holds at most 3000\n");
}

}  // namespace
}  // namespace prognoz
