// Result exports of each shape met, taken as the user takes them: the
// command of each shape run on a small export, the history it writes
// checked clean by `check`, and prognoz run on it; then the same on a real
// export, the 6-of-49 history in fixtures/lotto649.csv.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_records.h"
#include "support/cp1251_text.h"
#include "support/history_text.h"
#include "support/program_runner.h"
#include "support/transcript.h"

namespace prognoz {
namespace {

using tests::CheckedRangeRecords;
using tests::ReportOf;
using tests::RunCompanionIn;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::ScratchFolder;

using tests::Draw;
using tests::HistoryText;

// A forecast whose numbers lie within every range below.
const std::string SmallForecast =
    " 5  0   2\r\n"
    " 1  2  3  4  5\r\n"
    " 6 11 17 23 30\r\n";

// Checks the folder's Tyraji.txt with `check`, which must find nothing,
// and runs prognoz on it from row 1: a complete run over every draw.
void CheckAndRun(const ScratchFolder& folder, int draws, int firstDraw,
                 int lastDraw) {
  // Both commands below take no file names and find the forecast and the history in the folder
  // under their fixed names.
  folder.Write("Prognoz.txt", SmallForecast);
  // Starting from an empty file, the report found afterwards can only come from the run below.
  folder.Write("Rezult.txt", "");
  const RunResult check = RunCompanionIn(folder, "check");
  EXPECT_EQ(check.exitStatus, 0) << check.standardOutput;
  RunOptions options;
  // The answer to the program's question for the first row to check.
  options.standardInput = "1\r\n";
  const RunResult run = RunProgramIn(folder, options);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorOutput, "");
  // The report is searched for inside Rezult.txt rather than compared with the whole file, so
  // other text around it does not matter.
  EXPECT_NE(
      folder.Read("Rezult.txt")
          .find(ReportOf(CheckedRangeRecords(draws, firstDraw, lastDraw))),
      std::string::npos);
}

// One export, the command that reads it and all that is expected of the result. ExpectTheShape
// takes the draws to be numbered without gaps from firstDraw to lastDraw.
struct ShapeCase {
  const char* file;
  std::string bytes;
  std::string arguments;  // the command after "prognoz-files draws"
  std::string history;    // the Tyraji.txt it writes
  int firstDraw;
  int lastDraw;
  std::string written;  // what the line that says so says of it
};

// Runs `draws` on the export of `c` and prognoz on the history it writes.
void ExpectTheShape(const ShapeCase& c) {
  SCOPED_TRACE(c.arguments);
  ScratchFolder folder;
  folder.Write(c.file, c.bytes);
  const RunResult draws = RunCompanionIn(folder, "draws " + c.arguments);
  EXPECT_EQ(draws.exitStatus, 0);
  // This is the entire error output, so any extra note or warning fails the case.
  EXPECT_EQ(draws.errorOutput,
            "prognoz-files draws: wrote Tyraji.txt: " + c.written + "\n");
  EXPECT_EQ(folder.Read("Tyraji.txt"), c.history);
  // Right only for numbers without a gap: 1 to 4 gives 4 draws. A history of 2610 to 2617 with
  // three numbers missing would give 8 for its 5 draws, so such an export cannot go through this
  // function.
  const int count = c.lastDraw - c.firstDraw + 1;
  CheckAndRun(folder, count, c.firstDraw, c.lastDraw);
}

TEST(ExportWorkflow, TheCommandOfEachShapeWritesAHistoryPrognozRuns) {
  // The quoted dates contain a comma, so a reader that split at every comma would shift the
  // columns. With the quotes respected, the date is column 1, Num1 to Num6 are columns 2 to 7, and
  // the bonus in column 8 stays out.
  const std::string lotto =
      "Date,Num1,Num2,Num3,Num4,Num5,Num6,Bonus\n"
      "\"June 12, 1982\",3,11,12,14,41,43,13\n"
      "\"June 19, 1982\",8,33,36,37,39,41,9\n"
      "\"June 26, 1982\",1,6,23,24,27,39,34\n";
  // The export has no column of draw numbers, so the draws are numbered from 1 in the order of
  // their rows. Both ways of naming the columns must lead to this same history.
  const std::string lottoHistory =
      HistoryText(49, {{1, {3, 11, 12, 14, 41, 43}},
                       {2, {8, 33, 36, 37, 39, 41}},
                       {3, {1, 6, 23, 24, 27, 39}}});
  // In skandi.csv each row gives two draws, one for each --columns. --newest-first reverses the
  // rows but not the draws within a row: the lower row becomes draws 1 and 2, the upper one 3 and
  // 4. In powerball.csv one cell holds six numbers and --numbers 5 keeps the first five, so 24 is
  // dropped after 62. Its rows stand in no order of date; sorted, 01/04/2010 comes first and
  // 09/30/2020 last. The blank line that opens keno.csv is not among its 3 lines read.
  const ShapeCase cases[] = {
      {"lotto649.csv", lotto,
       "--columns Num1-Num6 --range 49 --last 3000 -o Tyraji.txt lotto649.csv",
       lottoHistory, 1, 3,
       "3 draws, draw numbers 1–3, 6 of 49; 4 lines read, 1 passed over"},
      {"lotto649.csv", lotto,
       "--columns 2-7 --range 49 --last 3000 -o Tyraji.txt lotto649.csv",
       lottoHistory, 1, 3,
       "3 draws, draw numbers 1–3, 6 of 49; 4 lines read, 1 passed over"},
      {"keno.csv",
       "\xEF\xBB\xBF\r\n"
       "Year;Week;Day;Date;Nr1;Nr2;Nr3;Nr4;Nr5;Nr6;Nr7;Nr8;Nr9;Nr10;Nr11;"
       "Nr12;Nr13;Nr14;Nr15;Nr16;Nr17;Nr18;Nr19;Nr20\r\n"
       "2025;35;5;2025.08.29.;3;6;9;22;24;38;44;46;50;54;55;59;60;62;64;65;"
       "66;68;69;77\r\n"
       "1996;12;;;1;3;8;13;14;18;19;22;26;30;36;53;57;58;67;68;69;72;77;79\r\n",
       "--columns Nr1-Nr20 --range 80 --newest-first --last 3000 "
       "--first-number 1 -o Tyraji.txt keno.csv",
       HistoryText(80, {{1, {1,  3,  8,  13, 14, 18, 19, 22, 26, 30,
                             36, 53, 57, 58, 67, 68, 69, 72, 77, 79}},
                        {2, {3,  6,  9,  22, 24, 38, 44, 46, 50, 54,
                             55, 59, 60, 62, 64, 65, 66, 68, 69, 77}}}),
       1, 2,
       "2 draws, draw numbers 1–2, 20 of 80; 3 lines read, 1 passed over"},
      {"hatos.csv",
       "Year;Week;Date;Nr_of_6;Pay_6;Nr_of_5;Pay_5;Nr1;Nr2;Nr3;Nr4;Nr5;Nr6\n"
       "2025;34;2025.08.24.;0;0 Ft;76;174 445 Ft;9;13;24;26;30;42\n"
       "2016;47;2016.11.27.;0;0 Ft;46;324 850 Ft;4;21;26;31;33;37;\n",
       "--columns Nr1-Nr6 --range 45 --newest-first -o Tyraji.txt hatos.csv",
       HistoryText(
           45, {{1, {4, 21, 26, 31, 33, 37}}, {2, {9, 13, 24, 26, 30, 42}}}),
       1, 2, "2 draws, draw numbers 1–2, 6 of 45; 3 lines read, 1 passed over"},
      {"otos.csv",
       "Year;Week;Date;Nr_of_5;Pay_5;Nr1;Nr2;Nr3;Nr4;Nr5\n"
       "2025;35;2025.08.30.;0;0 Ft;12;35;52;71;88\n"
       "2025;34;2025.08.23.;1;1 234 567 890 Ft;4;17;29;63;90;\n",
       "--columns Nr1-Nr5 --range 90 --newest-first --last 3000 -o Tyraji.txt "
       "otos.csv",
       HistoryText(90, {{1, {4, 17, 29, 63, 90}}, {2, {12, 35, 52, 71, 88}}}),
       1, 2, "2 draws, draw numbers 1–2, 5 of 90; 3 lines read, 1 passed over"},
      {"skandi.csv",
       "Year;Week;Date;Nr_of_7;Pay_7;Nr1;Nr2;Nr3;Nr4;Nr5;Nr6;Nr7;Nr1_hand;"
       "Nr2_hand;Nr3_hand;Nr4_hand;Nr5_hand;Nr6_hand;Nr7_hand\n"
       "2025;35;2025.08.27.;5;44 780 550 Ft;1;5;12;14;23;31;35;12;13;18;19;"
       "24;27;31\n"
       "2025;34;2025.08.20.;0;0 Ft;2;6;11;15;22;30;34;1;3;5;7;9;11;13\n",
       "--columns Nr1-Nr7 --columns Nr1_hand-Nr7_hand --range 35 "
       "--newest-first -o Tyraji.txt skandi.csv",
       HistoryText(35, {{1, {2, 6, 11, 15, 22, 30, 34}},
                        {2, {1, 3, 5, 7, 9, 11, 13}},
                        {3, {1, 5, 12, 14, 23, 31, 35}},
                        {4, {12, 13, 18, 19, 24, 27, 31}}}),
       1, 4, "4 draws, draw numbers 1–4, 7 of 35; 3 lines read, 1 passed over"},
      {"powerball.csv",
       "Draw Date,Winning Numbers,Multiplier\n"
       "09/26/2020,11 21 27 36 62 24,3\n"
       "09/23/2020,08 17 49 52 59 01,2\n"
       "01/04/2010,05 09 11 26 33 02,\n"
       "09/30/2020,01 02 03 04 05 06,4\n",
       "--columns \"Winning Numbers\" --numbers 5 --range 69 --date \"Draw "
       "Date\" --sort-by-date -o Tyraji.txt powerball.csv",
       HistoryText(69, {{1, {5, 9, 11, 26, 33}},
                        {2, {8, 17, 49, 52, 59}},
                        {3, {11, 21, 27, 36, 62}},
                        {4, {1, 2, 3, 4, 5}}}),
       1, 4, "4 draws, draw numbers 1–4, 5 of 69; 5 lines read, 1 passed over"},
  };
  for (const ShapeCase& c : cases) ExpectTheShape(c);
}

// A JSON archive of 2000 draws on one line, longer than a line of text may
// be, as archives are published: an array of objects, the numbers of a
// draw an array, its number and date beside them.
TEST(ExportWorkflow, AJsonArchiveOnOneLine) {
  std::string json = "[";
  std::vector<Draw> draws;
  for (int d = 1; d <= 2000; ++d) {
    // Runs from 1 to 44, so that low + 5 is at most 49: d = 43 gives 44 to 49, and d = 44 starts
    // again at 1 to 6.
    const int low = d % 44 + 1;
    draws.push_back({d, {low, low + 1, low + 2, low + 3, low + 4, low + 5}});
    // The year is 1990 + d / 365 in whole numbers, so it never falls: draw 364 is still 1990, draw
    // 365 is 1991 and draw 2000 is 1995. Hundreds of draws share a date, and equal dates must pass
    // as being in order.
    json += std::string(d == 1 ? "" : ",") + "{\"draw\":" + std::to_string(d) +
            ",\"date\":\"" + std::to_string(1990 + d / 365) +
            "-01-01\",\"numbers\":[";
    for (std::size_t j = 0; j < 6; ++j) {
      // The numbers are taken from the draw just stored, so the JSON and the expected history
      // cannot drift apart.
      json += (j == 0 ? "" : ",") + std::to_string(draws.back().numbers[j]);
    }
    json += "]}";
  }
  json += "]";
  // Guards the premise of the test. The shortest object, that of draw 1, takes 54 characters, so
  // 2000 of them pass the 65536 bytes with room to spare; fewer draws or shorter keys could undo
  // that.
  ASSERT_GT(json.size(), std::size_t{64} << 10);
  // The count is of objects, not of lines, and there is no heading to pass over.
  ExpectTheShape({"archive.json", json,
                  "--columns numbers --draw-number draw --date date --range "
                  "49 -o Tyraji.txt archive.json",
                  HistoryText(49, draws), 1, 2000,
                  "2000 draws, draw numbers 1–2000, 6 of 49; 2000 objects "
                  "read"});
}

TEST(ExportWorkflow, AForecastKeptAsATable) {
  ScratchFolder folder;
  folder.Write("forecast.csv",
               "Name;N1;N2;N3;N4;N5\n"
               "mine;1;2;3;4;5\n"
               "yours;6;11;17;23;30\n");
  // The Name column is left out by not being named in --columns, and the heading is the one line
  // passed over.
  const RunResult run = RunCompanionIn(
      folder,
      "forecast --columns N1-N5 --range 49 -o Prognoz.txt forecast.csv");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorOutput,
            "prognoz-files forecast: wrote Prognoz.txt: 2 combinations of 5 "
            "numbers, 1..49; 3 lines read, 1 passed over\n");
  // Compared byte for byte, with the padding of each number, the CR LF line ends and the rows in
  // the order of the table.
  EXPECT_EQ(folder.Read("Prognoz.txt"), SmallForecast);
}

// A UK-style download: newest first, dates as 18-Jun-2022, the draw number
// in a column of its own, draws 2612-2614 missing, no line end after the
// last row.
TEST(ExportWorkflow, ANewestFirstExportWithDashedDatesAndAGap) {
  ScratchFolder folder;
  // The rows run newest first, yet the command below has no --newest-first: the DrawNumber column
  // gives the order. The numbers jump from 2615 to 2611.
  folder.Write("lotto-draws.csv",
               "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus "
               "Ball,Ball Set,Machine,DrawNumber\r\n"
               "18-Jun-2022,3,11,22,33,41,59,12,4,Arthur,2617\r\n"
               "15-Jun-2022,8,17,25,36,44,52,1,4,Arthur,2616\r\n"
               "11-Jun-2022,2,9,19,28,47,55,30,2,Lancelot,2615\r\n"
               "28-May-2022,5,14,23,31,40,58,7,3,Arthur,2611\r\n"
               "25-May-2022,6,13,27,34,45,50,20,3,Arthur,2610");
  const RunResult draws = RunCompanionIn(
      folder,
      "draws --columns 'Ball 1-Ball 6' --range 59 --draw-number DrawNumber "
      "--date DrawDate -o Tyraji.txt lotto-draws.csv");
  EXPECT_EQ(draws.exitStatus, 0);
  EXPECT_EQ(draws.errorOutput,
            "lotto-draws.csv:4:43: note: draws 2612–2614 are missing, between "
            "2611 and 2615\n"
            "prognoz-files draws: wrote Tyraji.txt: 5 draws, draw numbers "
            "2610–2617, 6 of 59; 6 lines read, 1 passed over\n");
  // The draws come out oldest first and keep their own numbers, with the gap left open and not
  // closed up.
  EXPECT_EQ(folder.Read("Tyraji.txt"),
            HistoryText(59, {{2610, {6, 13, 27, 34, 45, 50}},
                             {2611, {5, 14, 23, 31, 40, 58}},
                             {2615, {2, 9, 19, 28, 47, 55}},
                             {2616, {8, 17, 25, 36, 44, 52}},
                             {2617, {3, 11, 22, 33, 41, 59}}}));

  // The steps of CheckAndRun are repeated here because check has something to say about this
  // history, and its full text is compared.
  folder.Write("Prognoz.txt", SmallForecast);
  folder.Write("Rezult.txt", "");
  const RunResult check = RunCompanionIn(folder, "check");
  EXPECT_EQ(check.exitStatus, 0);
  EXPECT_EQ(check.standardOutput,
            "Tyraji.txt:2:1: note: 5 draw numbers are above 999, the first on "
            "this line: the line of the checked range in Rezult.txt (\"С N "
            "... до N ...\") has three columns for the first and the last "
            "draw number checked and shows *** for such a number\n"
            "Tyraji.txt:4:1: note: draws 2612–2614 are missing, between 2611 "
            "and 2615\n"
            "prognoz-files check: 5 draw records read from Tyraji.txt and 2 "
            "combination records from Prognoz.txt; no findings, 2 notes\n");
  RunOptions options;
  options.standardInput = "1\r\n";
  const RunResult run = RunProgramIn(folder, options);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorOutput, "");
  // Five draws are counted although the range from 2610 to 2617 spans eight numbers.
  EXPECT_NE(folder.Read("Rezult.txt")
                .find(ReportOf(CheckedRangeRecords(5, 2610, 2617))),
            std::string::npos);
}

// What the commands say when they refuse, pass over or point elsewhere, as
// a user running them sees it.
TEST(ExportWorkflow, EachWhyIsSaidOnTheErrorOutput) {
  struct Case {
    const char* file;
    std::string bytes;
    std::string arguments;
    int exitStatus;
    std::string errors;
  };
  const Case cases[] = {
      {"forecast.txt",
       tests::Cp1251("Мой прогноз 6 из 49, декабрь\r\n1 7 13 25 38 44\r\n"
                     "1О 20 30 40 45 49\r\n4 11 20 27 35 44\r\n"),
       "forecast --range 49 -o Prognoz.txt forecast.txt", 1,
       "forecast.txt:1: note: passed over as a title, not read as a "
       "combination: \"Мой прогноз 6 из 49, декабрь\"\n"
       "forecast.txt:3:1: \"1О\": the Cyrillic letter О stands where a digit "
       "is expected — a zero?\n"
       "prognoz-files forecast: nothing written\n"},
      {"forecast.txt",
       "Мой прогноз 6 из 49, декабрь\n1 7 13 25 38 44\n1 7\n"
       "4 11 20 27 35 44\n",
       "forecast --range 49 -o Prognoz.txt forecast.txt", 1,
       "forecast.txt:1: note: passed over as a title, not read as a "
       "combination: \"Мой прогноз 6 из 49, декабрь\"\n"
       "forecast.txt:3: 2 numbers where 2 other lines hold 6\n"
       "prognoz-files forecast: nothing written\n"},
      {"results.csv", "Date;N1;N2\n18/Jun/2022;1;2\n11/Jun/2022;3;4\n",
       "draws --columns N1-N2 --date Date -o Tyraji.txt results.csv", 1,
       "results.csv:2:1: \"18/Jun/2022\" in column \"Date\" is not a date\n"
       "results.csv:3:1: \"11/Jun/2022\" in column \"Date\" is not a date\n"
       "results.csv: no date in column \"Date\" can be read, the first being "
       "\"18/Jun/2022\"; the forms read are 2025-08-29; 2025.08.29; "
       "29.08.2025; 09/26/2020; 26/09/2020; 20250829; 18-Jun-2022; 18 Jun "
       "2022; Sat, "
       "18 Jun 2022; June 18, 2022; Saturday, June 18, 2022; 18 июня 2022 "
       "г., each with a time after it or not\n"
       "prognoz-files draws: nothing written\n"},
      {"results.csv",
       "Day,Month,Year,N1,N2\n7,Jul,2021,1,2\n14,Jul,2021,3,4\n"
       "21,Jul,2021,5,6\n",
       "draws --columns N1-N2 --range 9 --date Day,Month,Year -o Tyraji.txt "
       "results.csv",
       0,
       "prognoz-files draws: wrote Tyraji.txt: 3 draws, draw numbers 1–3, 2 "
       "of 9; 4 lines read, 1 passed over\n"},
      {"results.xlsx", std::string("PK\x03\x04\x14\x00", 6) + "xl/workbook.xml",
       "draws --columns 1-6 -o Tyraji.txt results.xlsx", 1,
       "results.xlsx: an Excel workbook: save the sheet as CSV (File → Save "
       "As → CSV UTF-8) and give that file\n"
       "prognoz-files draws: nothing written\n"},
      {"results.htm", "<!DOCTYPE html>\n<html><table>",
       "forecast --lang ru -o Prognoz.txt results.htm", 1,
       "results.htm: страница HTML: скопируйте текст таблицы в файл или "
       "сохраните страницу как текст (Файл → Сохранить как → Текст) и "
       "укажите этот файл\n"
       "prognoz-files forecast: ничего не записано\n"},
      {"results.json", "[{\"draw\": 1, \"numbers\": [1, 2, 3]}]",
       "draws -o Tyraji.txt results.json", 1,
       "results.json: a JSON table, read with --columns naming the keys of "
       "the numbers; its keys: \"draw\", \"numbers\"\n"
       "prognoz-files draws: nothing written\n"},
      {"results.csv",
       "Date;N1;N2\n2020-01-01;1;2\n2020-01-08;1;2\n2020-01-22;1;2\n"
       "2020-01-15;1;2\n2020-01-29;1;2\n",
       "draws --columns N1-N2 --date Date -o Tyraji.txt results.csv", 1,
       "results.csv:5:1: date \"2020-01-15\" is earlier than \"2020-01-22\" "
       "on line 4 before it; the file's dates run oldest first\n"
       "results.csv: the file looks like runs of rows glued in different "
       "orders, not like a row mistyped: --sort-by-date orders its draws by "
       "date\n"
       "prognoz-files draws: nothing written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    // A new folder for each case: several share a file name, and an output left by one would
    // mislead the check at the end of the next.
    ScratchFolder folder;
    folder.Write(c.file, c.bytes);
    const RunResult run = RunCompanionIn(folder, c.arguments);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    EXPECT_EQ(run.errorOutput, c.errors);
    // No case names its input Tyraji.txt or Prognoz.txt, so either file can only be the command's
    // own output. It must be there after status 0 and absent after a refusal.
    EXPECT_EQ(folder.Exists("Tyraji.txt") || folder.Exists("Prognoz.txt"),
              c.exitStatus == 0);
  }
}

std::string ReadWhole(const std::string& path) {
  // Binary mode keeps the line ends as they are, so the copy in the scratch folder has the same
  // bytes as the source.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  // Calling str() on the moved stream lets it hand over its buffer without another copy. A file
  // that cannot be opened gives an empty string, not an error, so the caller checks the path
  // first.
  return std::move(bytes).str();
}

// The draws of the export read plainly, line by line: the six numbers after
// the quoted date of each line after the heading.
std::vector<Draw> DrawsOfLotto649(const std::string& bytes) {
  std::vector<Draw> draws;
  std::istringstream lines(bytes);
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    // getline leaves the CR of a CR LF line end in place; without this a line holding nothing else
    // would not count as empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // The date has a comma of its own, so the cut is made after the closing quote and its comma.
    // In "June 12, 1982",3,11 they are found at position 14, and the numbers start at 16. Each row
    // must have a quoted date: the search result is not tested.
    std::istringstream cells(line.substr(line.find("\",") + 2));
    Draw& draw = draws.emplace_back();
    // The new draw is already counted in size(), so the first one gets number 1. This is the
    // numbering over the whole export that the test expects of the program.
    draw.number = static_cast<int>(draws.size());
    std::string cell;
    // Stops after six cells, which leaves the bonus unread.
    for (int i = 0; i < 6 && std::getline(cells, cell, ','); ++i) {
      draw.numbers.push_back(std::stoi(cell));
    }
  }
  return draws;
}

// The real export copied into a scratch folder.
class RealSixOf49Export : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture, so each test has its own folder and no history left by
  // another.
  void SetUp() override {
    const std::string source = PROGNOZ_LOTTO649_CSV;
    // A fatal failure here keeps the test body from running, so a missing export is reported by
    // its path and not as a wrong count of draws.
    ASSERT_TRUE(std::filesystem::is_regular_file(source)) << source;
    bytes_ = ReadWhole(source);
    folder_.Write("lotto649.csv", bytes_);
  }

  // The export as read, kept so that a test can work out the expected draws from it without the
  // program.
  std::string bytes_;
  ScratchFolder folder_;
};

TEST_F(RealSixOf49Export, TheNewest3000AreNumberedOverAllDraws) {
  const std::vector<Draw> draws = DrawsOfLotto649(bytes_);
  // Has to hold before the iterator arithmetic below, which needs at least 3000 draws. Dropping
  // 3622 - 3000 = 622 of them makes 623 the first number kept.
  ASSERT_EQ(draws.size(), 3622U);
  const std::string history =
      HistoryText(49, std::vector<Draw>(draws.end() - 3000, draws.end()));
  // The second round writes over the Tyraji.txt of the first, and both must give the same bytes.
  for (const char* columns : {"Num1-Num6", "2-7"}) {
    SCOPED_TRACE(columns);
    const RunResult run = RunCompanionIn(
        folder_, "draws --columns " + std::string(columns) +
                     " --range 49 --last 3000 -o Tyraji.txt lotto649.csv");
    EXPECT_EQ(run.exitStatus, 0);
    // Three dates of the export stand out of order (see below).
    EXPECT_EQ(run.errorOutput,
              "lotto649.csv: note: the dates in column \"Date\" are out of the "
              "order the rows are taken in: --date \"Date\" checks the order "
              "by them, and --sort-by-date orders the draws by date\n"
              "prognoz-files draws: wrote Tyraji.txt: 3000 draws, the newest "
              "of 3622, draw numbers 623–3622, 6 of 49; 3623 lines read, 1 "
              "passed over\n");
    EXPECT_EQ(folder_.Read("Tyraji.txt"), history);
  }
  // Run once, on the history the last round left, since both rounds were compared with the same
  // text.
  CheckAndRun(folder_, 3000, 623, 3622);
}

// The same export that is accepted above is refused once --date makes the order of the dates
// count.
TEST_F(RealSixOf49Export, ItsThreeFaultyDatesAreNamedAndNothingWritten) {
  const RunResult run = RunCompanionIn(
      folder_,
      "draws --columns Num1-Num6 --range 49 --date Date -o Tyraji.txt "
      "lotto649.csv");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput, "");
  // All three faults are reported in one run, not just the first. The column is 2 because the
  // date's text begins after its opening quote. For the two dates out of order the line named is
  // the one whose date is later than its successor's, with the line after it as the evidence.
  EXPECT_EQ(run.errorOutput,
            "lotto649.csv:2606:2: date \"September 15, 2021\" is later than "
            "\"September 19, 2012\" on line 2607 after it; the file's dates "
            "run oldest first\n"
            "lotto649.csv:3366:2: \"Febraury 5, 2020\" in column \"Date\": no "
            "month is called \"Febraury\"\n"
            "lotto649.csv:3514:2: date \"December 28, 2023\" is later than "
            "\"February 18, 2023\" on line 3515 after it; the file's dates "
            "run oldest first\n"
            "prognoz-files draws: nothing written\n");
  EXPECT_FALSE(folder_.Exists("Tyraji.txt"));
}

}  // namespace
}  // namespace prognoz
