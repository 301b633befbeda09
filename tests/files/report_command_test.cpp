// prognoz-files report, the built program in scratch folders: its figures
// against the report prognoz writes for the same folder and start row, its
// whole text, the files it writes, and what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/run_records.h"
#include "files/help_texts.h"
#include "support/history_text.h"
#include "support/json_value.h"
#include "support/program_runner.h"
#include "support/report_schema.h"
#include "support/small_report_text.h"
#include "support/transcript.h"

namespace prognoz {
namespace {

namespace fs = std::filesystem;

using tests::CheckedRangeRecords;
using tests::CompanionCommand;
using tests::JsonValue;
using tests::ReportOf;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::ScratchFolder;
using tests::SmallReportInEnglish;
using tests::SmallReportInRussian;
using tests::TotalsRecords;

// English words whatever the tester's locale unless `environment` says
// otherwise.
RunResult RunCompanion(const ScratchFolder& folder,
                       const std::string& arguments,
                       const std::string& environment = "env LC_ALL=C.UTF-8") {
  // The environment goes in front of the program as an `env` call, so the locale it sets reaches
  // the companion alone and leaves the test's own process as it is. The whole is one shell line: a
  // test may quote inside `arguments`, and `''` there reaches the program as an empty argument.
  RunOptions options;
  options.command = environment + " " + CompanionCommand() + " " + arguments;
  return RunProgramIn(folder, options);
}

// Runs prognoz itself in the folder and answers its question for the start row. No command is set,
// so the default of RunOptions decides what is run. The newline ends the answer as the Enter key
// would at a terminal.
RunResult RunPrognoz(const ScratchFolder& folder, const std::string& answer) {
  RunOptions options;
  options.standardInput = answer + "\n";
  return RunProgramIn(folder, options);
}

// Gives the folder an example's two inputs and its Rezult.txt, the report file that prognoz
// writes. The target names must still be free, since copy_file throws when the file to write
// already exists.
void CopyExample(const std::string& example, const ScratchFolder& folder) {
  for (const char* name : {"Tyraji.txt", "Prognoz.txt", "Rezult.txt"})
    fs::copy_file(fs::path(PROGNOZ_SOURCE_DIR) / "examples" / example / name,
                  folder.PathOf(name));
}

// Cuts the text at each newline and leaves the newline out. What follows the last newline is
// dropped, so "a\nb\n" gives two lines and "a\nb" just one: a CSV whose last line is not ended
// comes out one line short and fails the size check made on it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start))
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// The integers of a JSON array, joined by commas.
std::string Joined(const JsonValue& array) {
  // A comma goes before each item but the first, so [3,1,0] gives "3,1,0" and an empty array gives
  // an empty string. This is the form in which a CSV row lists its class counts.
  std::string text;
  for (std::size_t i = 0; i < array.Size(); ++i)
    text += (i == 0 ? "" : ",") + array[i].Text();
  return text;
}

// That the report of prognoz holds the JSON's checked range and, as its
// totals of 2 to 6 hits, the JSON's classes 2 to 6.
void ExpectTheFiguresOfPrognoz(const JsonValue& json,
                               const std::string& prognozReport) {
  // The expected records are built from the JSON's numbers and then looked for, as a whole, in the
  // text that prognoz wrote. No figure is parsed back out of that report, so a difference in
  // layout fails here as well as a difference in value.
  const JsonValue& range = json["range"];
  const auto checked = static_cast<int>(range["checkedDraws"].Integer());
  EXPECT_NE(prognozReport.find(ReportOf(CheckedRangeRecords(
                checked, static_cast<int>(range["firstDrawNumber"].Integer()),
                static_cast<int>(range["lastDrawNumber"].Integer())))),
            std::string::npos);
  // The classes are prognoz's totals when no pair has more hits than the
  // top class.
  ASSERT_EQ(json["aboveTopClass"].Integer(), 0);
  // Slot h - 2 holds the total for h hits: slot 0 is 2 hits and slot 4 is 6 hits.
  std::array<int, 5> totals{};
  for (std::size_t h = 2; h <= 6; ++h) {
    // hitClasses is indexed by hits throughout these tests. Should a class be missing or out of
    // order, the assertion stops here, before totals of the wrong classes are compared.
    ASSERT_EQ(json["hitClasses"][h]["hits"].Integer(),
              static_cast<std::int64_t>(h));
    totals[h - 2] =
        static_cast<int>(json["hitClasses"][h]["observed"].Integer());
  }
  // The averages text is passed empty because its records are cut off below; what is given for it
  // cannot affect the comparison.
  tests::Records totalsRecords = TotalsRecords(
      checked, static_cast<int>(json["forecast"]["combinations"].Integer()),
      totals, "");
  totalsRecords.resize(5);  // up to the totals, without the averages
  EXPECT_NE(prognozReport.find(ReportOf(totalsRecords)), std::string::npos)
      << ReportOf(totalsRecords);
}

// That the text, the page and the CSV show the JSON's figures.
void ExpectTheOutputsOfTheJson(const JsonValue& json,
                               const std::string& standardOutput,
                               const ScratchFolder& folder) {
  // The newline in front ties the match to the start of a line, and the words after the figure
  // close it on the right, so a total of 12 is not found inside 120.
  EXPECT_NE(
      standardOutput.find("\nAll hits together: " +
                          json["matches"]["observed"].Text() + "; by chance "),
      std::string::npos);
  // The page has to begin with its doctype: rfind with position 0 can match at the very start and
  // nowhere else, which makes it a "starts with" test.
  const std::string page = folder.Read("prognoz-report.html");
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0U);
  // One cell stands for the page here, the observed count of 3 hits. The closing quote and bracket
  // belong to the searched text, so a longer number with the same first digits does not pass.
  EXPECT_NE(page.find("<td id=\"chance-h3-observed\" data-value=\"" +
                      json["hitClasses"][3]["observed"].Text() + "\">"),
            std::string::npos);
  const std::vector<std::string> csv = Lines(folder.Read("r.csv"));
  ASSERT_EQ(
      csv.size(),
      static_cast<std::size_t>(json["range"]["checkedDraws"].Integer()) + 1);
  EXPECT_EQ(csv[1], json["draws"][0]["drawNumber"].Text() + "," +
                        Joined(json["draws"][0]["classCounts"]));
}

// Runs the report and prognoz from `fromRow` on a copy of `example` and
// compares what they write.
void ExpectAgreementOn(const std::string& example, int fromRow,
                       const std::string& lotteryLine) {
  // Both programs work on the same copy of the inputs and from the same row. An assertion that
  // fails inside one of the helpers called below leaves that helper only, so the remaining
  // comparisons still run and report their own differences.
  ScratchFolder folder;
  CopyExample(example, folder);
  const std::string row = std::to_string(fromRow);
  const RunResult report = RunCompanion(
      folder, "report --from " + row + " --json r.json --csv r.csv --lang en");
  ASSERT_EQ(report.exitStatus, 0) << report.errorOutput;
  // The lines naming the files come on the error output, in a fixed order of page, JSON, CSV,
  // which keeps the standard output free for the report itself.
  EXPECT_EQ(report.errorOutput,
            "prognoz-files report: wrote prognoz-report.html\n"
            "prognoz-files report: wrote r.json\n"
            "prognoz-files report: wrote r.csv\n");
  EXPECT_EQ(report.standardOutput.rfind(lotteryLine, 0), 0U);
  // prognoz must have run before Rezult.txt is read further down; until then the folder holds the
  // example's copy, which need not be for this start row.
  ASSERT_EQ(RunPrognoz(folder, row).exitStatus, 0);
  const JsonValue json = JsonValue::Parse(folder.Read("r.json"));
  tests::ExpectFitsReportSchema({folder.Read("r.json")});
  EXPECT_EQ(json["range"]["fromRow"].Integer(), fromRow);
  ExpectTheFiguresOfPrognoz(json, folder.Read("Rezult.txt"));
  ExpectTheOutputsOfTheJson(json, report.standardOutput, folder);
  // Nothing else is left in the folder, no temporary file either.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{
                                "Prognoz.txt", "Rezult.txt", "Tyraji.txt",
                                "prognoz-report.html", "r.csv", "r.json"}));
}

// Each lottery is checked from its first row and from a row well inside its history, so that a
// start row ignored or counted off by one by either program shows as a difference in range or
// totals. The lottery line is given by hand, because it is compared with the start of the
// companion's text.
TEST(ReportCommand, FiguresAgreeWithTheReportOfPrognoz) {
  struct Case {
    const char* example;
    int fromRow;
    const char* lotteryLine;
  };
  const Case cases[] = {
      {"6-of-49", 1, "Lottery: 6 of 49\n"},
      {"6-of-49", 250, "Lottery: 6 of 49\n"},
      {"20-of-80", 1, "Lottery: 20 of 80\n"},
      {"20-of-80", 365, "Lottery: 20 of 80\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.example << " from row " << c.fromRow);
    ExpectAgreementOn(c.example, c.fromRow, c.lotteryLine);
  }
}

// The 3-of-8 case of the report's unit tests as files: draws 104 {1 2 6},
// 105 {3 4 7} and 106 {2 5 8} in rows 4 to 6, combinations {1 2 3} and
// {3 4 5}.
const std::string SmallHistory =
    " 3  8   6\r\n"
    " 101   1 2 3\r\n"
    " 102   4 5 6\r\n"
    " 103   6 7 8\r\n"
    " 104   1 2 6\r\n"
    " 105   3 4 7\r\n"
    " 106   2 5 8\r\n";
// The first number of the header is how many numbers a combination has, the last is how many
// combination records follow. Both must match the lines below: a header announcing more records
// than there are is refused, as a later test shows.
const std::string SmallForecast =
    " 3  0   2\r\n"
    " 1  2  3\r\n"
    " 3  4  5\r\n";

// The small case in `folder`, or in its folder `under`; without Rezult.txt,
// which the report does not need.
void WriteSmallCase(const ScratchFolder& folder,
                    const std::string& under = "") {
  // One level of folder is enough for the callers, and create_directory makes no more than the
  // last part of a path. It has to come before the writes, which go into that folder.
  if (!under.empty()) fs::create_directory(folder.PathOf(under));
  const std::string prefix = under.empty() ? "" : under + "/";
  folder.Write(prefix + "Tyraji.txt", SmallHistory);
  folder.Write(prefix + "Prognoz.txt", SmallForecast);
}

// The report is asked for a folder below the one it runs in. The page must land in that folder,
// next to the inputs, and not in the current one, which afterwards still holds the folder alone.
// The start at row 4 is what the expected text is written for: draws 104 to 106.
TEST(ReportCommand, WholeTextAndThePageInTheFolder) {
  ScratchFolder folder;
  WriteSmallCase(folder, "lottery");
  const RunResult run =
      RunCompanion(folder, "report lottery --from 4 --lang en");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput, SmallReportInEnglish());
  EXPECT_EQ(run.errorOutput,
            "prognoz-files report: wrote lottery/prognoz-report.html\n");
  // The page names its input with the folder in front, just as the line on the error output does
  // for the page.
  const std::string page = folder.Read("lottery/prognoz-report.html");
  EXPECT_NE(page.find("<dd id=\"overview-files\">lottery/Tyraji.txt"),
            std::string::npos);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"lottery"}));
}

// The cases fix which setting wins: --lang over LC_ALL, LC_ALL over LC_MESSAGES, and LC_MESSAGES
// over LANG. LC_ALL=C therefore gives English although LANG is Russian. The language part decides,
// not the country, so ru_UA is Russian, and with nothing set the words are English. Variables a
// case does not set but that would win are removed with `env -u`, or the tester's own locale would
// decide.
TEST(ReportCommand, LanguageComesFromLangElseFromTheLocale) {
  struct Case {
    const char* environment;
    const char* arguments;
    bool russian;
  };
  const Case cases[] = {
      {"env -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8", "", true},
      {"env -u LC_ALL LC_MESSAGES=ru_UA.UTF-8 LANG=en_US.UTF-8", "", true},
      {"env LC_ALL=C LANG=ru_RU.UTF-8", "", false},
      {"env -u LC_ALL -u LC_MESSAGES -u LANG", "", false},
      {"env LC_ALL=C", "--lang ru", true},
      {"env LC_ALL=ru_RU.UTF-8", "--lang=en", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.environment << " " << c.arguments);
    ScratchFolder folder;
    WriteSmallCase(folder);
    const RunResult run = RunCompanion(
        folder, std::string("report --from 4 ") + c.arguments, c.environment);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardOutput,
              c.russian ? SmallReportInRussian() : SmallReportInEnglish());
    // The text and the page are both checked, since one choice of language has to reach the two of
    // them.
    EXPECT_NE(
        folder.Read("prognoz-report.html")
            .find(c.russian ? "<html lang=\"ru\">" : "<html lang=\"en\">"),
        std::string::npos);
  }
}

// Lines of `text` cut at CR LF.
std::vector<std::string> RecordLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos;
       start = end + 2, end = text.find("\r\n", start))
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// The reverse of RecordLines: each line, the last too, gets its CR LF back. A file that ends in CR
// LF therefore comes through the pair unchanged except for the lines replaced in between.
std::string RecordText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The example 6 of 49 with the draws of history rows 210, 250 and 290 (draw
// numbers 410, 450 and 490) copied into forecast combinations 4, 5 and 18,
// as a forecast written after its draws would hold them.
void WriteForecastHoldingThreeDraws(const ScratchFolder& folder) {
  // The example is copied first and its forecast then written over, so the header, and with it the
  // announced number of combinations, stays right: lines are replaced, none are added.
  CopyExample("6-of-49", folder);
  const std::vector<std::string> draws = RecordLines(folder.Read("Tyraji.txt"));
  std::vector<std::string> forecast = RecordLines(folder.Read("Prognoz.txt"));
  for (const auto& [combination, row] :
       {std::pair{4, 210}, std::pair{5, 250}, std::pair{18, 290}}) {
    // A draw line: its number in columns 1-4, two blanks, then 6 numbers
    // of two columns; a combination line: numbers of two columns apart.
    const std::string& draw = draws[static_cast<std::size_t>(row)];
    // The numbers of draw 410 stand without gaps as 131923263749 from offset 6. Taking two
    // characters at 6, 8, 10 and so on to 16, with a blank between them, gives "13 19 23 26 37
    // 49". A number below 10 keeps its leading blank and so its width of two columns.
    std::string line;
    for (std::size_t i = 0; i < 6; ++i)
      line += (i == 0 ? "" : " ") + draw.substr(6 + 2 * i, 2);
    forecast[static_cast<std::size_t>(combination)] = line;
  }
  folder.Write("Prognoz.txt", RecordText(forecast));
}

// That `text` holds every one of `parts`, naming each it lacks.
void ExpectHoldsAll(const std::string& text,
                    const std::vector<std::string>& parts) {
  // EXPECT and not ASSERT, so that one run reports each part that is lacking, with the full text
  // beside it.
  for (const std::string& part : parts)
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// The verdict, decided by the jackpots, and the three held draws first
// among the wins, in draw order, as the JSON gives them.
void ExpectTheJackpotsInTheJson(const JsonValue& json) {
  // The four values are compared as one tuple, so a failure prints them together and shows at once
  // whether the verdict or the reason for it is different.
  const JsonValue& verdict = json["verdict"];
  EXPECT_EQ(std::tuple(verdict["better"].Text(), verdict["decidedBy"].Text(),
                       verdict["decidingHits"].Integer(),
                       json["containsCheckedDraw"].Text()),
            std::tuple("true", "rareWins", 6, "true"));
  // Chance gives 0.000286 draws with 6 hits, and three or more of them come with a probability of
  // about 0.000286³ / 6, or 4e-12. The limit leaves room above that for what the verdict adds for
  // its other tests.
  EXPECT_LT(verdict["p"].Number(), 1e-10);
  const JsonValue& wins = json["topWins"];
  std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> first;
  // The bound keeps the loop inside a list of fewer than three wins; the comparison below then
  // fails on the shorter list instead of the loop reading past its end.
  for (std::size_t i = 0; i < std::min<std::size_t>(wins.Size(), 3); ++i)
    first.emplace_back(wins[i]["combination"].Integer(),
                       wins[i]["drawNumber"].Integer(),
                       wins[i]["hits"].Integer());
  EXPECT_EQ(first,
            (std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>>{
                {4, 410, 6}, {5, 450, 6}, {18, 490, 6}}));
}

// The start at row 201 takes in rows 210, 250 and 290, from which the three draws were copied. The
// test follows the result through the JSON, the text and the page: a forecast may be called better
// and must then carry the caution that it holds checked draws, in the wins as well as in front of
// the verdict.
TEST(ReportCommand, AForecastHoldingThreeCheckedDrawsIsBetterByTheJackpots) {
  ScratchFolder folder;
  WriteForecastHoldingThreeDraws(folder);
  const RunResult run =
      RunCompanion(folder, "report --from 201 --json r.json --lang en");
  ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
  const JsonValue json = JsonValue::Parse(folder.Read("r.json"));
  tests::ExpectFitsReportSchema({folder.Read("r.json")});
  // Row and draw number differ by 200 in this example, so row 201 is draw 401; a mix-up of the two
  // would show here.
  EXPECT_EQ(json["range"]["firstDrawNumber"].Integer(), 401);
  ExpectTheJackpotsInTheJson(json);
  ExpectHoldsAll(
      run.standardOutput,
      {"\nCaution: combination 4 holds every number of draw 410, one of the "
       "checked draws, and a combination holds a checked draw whole 2 more "
       "times. A forecast written after its draws does this; check it only "
       "against the draws after it was made.\nWins with 5 or more hits:\n"
       "  combination 4 (13, 19, 23, 26, 37, 49), draw 410: 6 hits\n"
       "  combination 5 (19, 23, 34, 35, 41, 42), draw 450: 6 hits\n"
       "  combination 18 (2, 7, 16, 24, 40, 45), draw 490: 6 hits\n",
       "\nCaution: a combination holds every number of a checked draw, as a "
       "forecast written after its draws does; what follows holds only if "
       "the forecast was made before them.\nThe forecast did better than "
       "chance: luck alone does as well less often than 5 times in 100 (p ≤ ",
       "). It was decided by 3 draws with 6 hits, where chance gives "
       "0.0002860 on average.\n"});
  ExpectHoldsAll(folder.Read("prognoz-report.html"),
                 {"<p id=\"caution\" class=\"caution\">Caution: ",
                  "<p id=\"verdict\" class=\"verdict better caution\">"
                  "Caution: a combination holds every number of a checked "
                  "draw"});
}

// The counterpart of the test above on the same example, with its forecast left as it is: no
// checked draw is held whole, and the verdict has to stay with chance.
TEST(ReportCommand, ARandomForecastIsNotShownToBeBetter) {
  ScratchFolder folder;
  CopyExample("6-of-49", folder);
  const RunResult run = RunCompanion(folder, "report --json r.json --lang en");
  ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
  const JsonValue json = JsonValue::Parse(folder.Read("r.json"));
  tests::ExpectFitsReportSchema({folder.Read("r.json")});
  EXPECT_EQ(json["verdict"]["better"].Text(), "false");
  EXPECT_EQ(json["containsCheckedDraw"].Text(), "false");
  EXPECT_EQ(json["rareWins"].Size(), 2U);  // 5 or more hits, and 6
  EXPECT_NE(run.standardOutput.find(
                "\nThe forecast was not shown to be better than chance: luck "
                "alone may well do as much (p ≤ "),
            std::string::npos)
      << run.standardOutput;
}

TEST(ReportCommand, OneTicketWithThreeOfSixInOneDrawHasItsExactP) {
  // The commonest check: last week's ticket. 3 of 6 is a 1-in-54 event,
  // P(>= 3) = 0.0186; the verdict adds the chance of reaching class 4,
  // the lowest rare class, 0.00099: a 5 % test says better. The normal
  // law had said p = 0.0058 through its z, and Bonferroni's 4 x 0.0186
  // would have been 0.075.
  ScratchFolder folder;
  // A history of a single draw. The ticket below shares 3, 11 and 17 with it and nothing else, so
  // there is one win, with exactly 3 hits.
  folder.Write("Tyraji.txt",
               tests::HistoryText(49, {{901, {3, 11, 17, 30, 40, 48}}}));
  folder.Write("Prognoz.txt",
               " 6  0   1\r\n"
               " 3 11 17 25 38 44\r\n");
  const RunResult run =
      RunCompanion(folder, "report -q --json r.json --lang en");
  ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
  ExpectHoldsAll(run.standardOutput,
                 {"\nWins with 3 hits:\n"
                  "  combination 1 (3, 11, 17, 25, 38, 44), draw 901: 3 hits\n",
                  "\np, the chance that luck alone gives as many hits or "
                  "more: 0.019 (exact).\n",
                  "\n  Draws with 4 or more hits: 0, where chance gives "
                  "0.0009871 on average; p 1.000\n",
                  "\nThe forecast did better than chance: luck alone does as "
                  "well less often than 5 times in 100 (p ≤ 0.020).\n"});
  tests::ExpectFitsReportSchema({folder.Read("r.json")});
  const JsonValue json = JsonValue::Parse(folder.Read("r.json"));
  // Of the 13,983,816 possible tickets, 246,820 have 3 hits, 13,545 have 4, 258 have 5 and 1 has
  // 6. Together that is 260,624, and the quotient is 0.01864, shown in the text as 0.019.
  EXPECT_NEAR(json["matches"]["p"].Number(), 260624.0 / 13983816, 1e-6);
  EXPECT_EQ(json["matches"]["pMethod"].Text(), "exact");
  // 13,804 is the part of those tickets with 4 hits or more: 13,545 + 258 + 1. The sum of the two
  // chances is 274,428 / 13,983,816 = 0.01962, which the text shows rounded as 0.020.
  EXPECT_NEAR(json["verdict"]["p"].Number(), (260624.0 + 13804) / 13983816,
              1e-6);
  // The total of matches decided this verdict and not a class of rare wins, so there is no number
  // of hits to name, unlike the 6 in the test of the jackpots.
  EXPECT_TRUE(json["verdict"]["decidingHits"].IsNull());
}

// A history of draws numbered out of order, 103 missing: 101, 102, 105,
// 104, 107, 106 in rows 1 to 6; and the forecast of the small case.
void WriteUnsortedCase(const ScratchFolder& folder) {
  folder.Write("Tyraji.txt",
               " 3  8   6\r\n"
               " 101   1 2 3\r\n"
               " 102   4 5 6\r\n"
               " 105   6 7 8\r\n"
               " 104   1 2 6\r\n"
               " 107   3 4 7\r\n"
               " 106   2 5 8\r\n");
  folder.Write("Prognoz.txt", SmallForecast);
}

// That the report from the first row reaching `drawNumber` is the report
// from `row`: its text and every file it writes.
void ExpectFromDrawIsFromRow(int drawNumber, int row) {
  SCOPED_TRACE(drawNumber);
  // Each run has a folder of its own. In a shared one the second run would write over the files of
  // the first, and the comparison below would read the same files twice.
  ScratchFolder byDraw;
  ScratchFolder byRow;
  WriteUnsortedCase(byDraw);
  WriteUnsortedCase(byRow);
  // The file names are the same for both runs, because the lines on the error output repeat them
  // and are compared too.
  const std::string options = "report --lang en --json r.json --csv r.csv ";
  const RunResult fromDraw = RunCompanion(
      byDraw, options + "--from-draw " + std::to_string(drawNumber));
  const RunResult fromRow =
      RunCompanion(byRow, options + "--from " + std::to_string(row));
  ASSERT_EQ(fromDraw.exitStatus, 0) << fromDraw.errorOutput;
  EXPECT_EQ(fromDraw.standardOutput, fromRow.standardOutput);
  EXPECT_EQ(fromDraw.errorOutput, fromRow.errorOutput);
  // The files are compared byte for byte, so nothing in them may depend on which of the two
  // options gave the start.
  for (const char* name : {"prognoz-report.html", "r.json", "r.csv"})
    EXPECT_EQ(byDraw.Read(name), byRow.Read(name)) << name;
}

// The rule under test takes the first row, in file order, whose number is at least the one asked
// for. It is not a search for the number itself: 104 stands in row 4, but row 3 holds 105 and
// comes first. 107 is an exact match in row 5, and 1, below every number, gives the first row.
TEST(ReportCommand, FromDrawStartsAtTheFirstRowReachingTheNumber) {
  ExpectFromDrawIsFromRow(103, 3);  // missing: the next one up, 105
  ExpectFromDrawIsFromRow(104, 3);  // 105 comes before 104
  ExpectFromDrawIsFromRow(106, 5);  // 107 comes before 106
  ExpectFromDrawIsFromRow(107, 5);
  ExpectFromDrawIsFromRow(1, 1);
}

// The highest number, 107, is in row 5, while the last row holds 106. The message must therefore
// come from a search of the whole history; the last row would give the wrong limit.
TEST(ReportCommand, ANumberNoDrawReachesIsRefusedNamingTheHighest) {
  ScratchFolder folder;
  WriteUnsortedCase(folder);
  const RunResult run = RunCompanion(folder, "report --from-draw 108");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.errorOutput,
            "Tyraji.txt: no draw number is 108 or more; --from-draw takes a "
            "draw number up to 107, the highest in the history\n"
            "prognoz-files report: nothing written\n");
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{"Prognoz.txt", "Tyraji.txt"}));
}

// That the report on the files of `folder` says `english`, or `russian`,
// that there is nothing to check, and writes nothing.
void ExpectNothingToCheck(const ScratchFolder& folder,
                          const std::string& english,
                          const std::string& russian) {
  // An empty input is an answer and not a failure, hence status 0 and an empty error output.
  // --json is given to show that a file asked for by name is not written either.
  RunResult run = RunCompanion(folder, "report --json r.json --lang en");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput, english);
  EXPECT_EQ(run.errorOutput, "");
  run = RunCompanion(folder, "report --lang ru");
  EXPECT_EQ(run.standardOutput, russian);
  // Read after both runs, so this covers the files of the Russian run as well as those of the
  // English one.
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{"Prognoz.txt", "Tyraji.txt"}));
}

// Each case empties one of the two inputs through the count in its header, which is 0, and leaves
// the other with something in it. The message must name the file that is empty.
TEST(ReportCommand, AnEmptyForecastOrHistoryIsSaidAndNothingIsWritten) {
  struct Case {
    const char* what;
    std::string history;   // Tyraji.txt
    std::string forecast;  // Prognoz.txt
    std::string english;   // the standard output of each language
    std::string russian;
  };
  const Case cases[] = {
      {"a forecast without combinations", SmallHistory, " 3  0   0\r\n",
       "The forecast in Prognoz.txt holds no combination: nothing to check, "
       "and no file is written.\n",
       "В прогнозе Prognoz.txt нет ни одной комбинации — проверять нечего, "
       "файлы отчёта не записываются.\n"},
      {"a history without draws", " 6 49   0\r\n",
       " 6  0   1\r\n 1  2  3  4  5  6\r\n",
       "Tyraji.txt holds no draw: there is nothing to check, and no file is "
       "written.\n",
       "В файле тиражей Tyraji.txt нет ни одного тиража — проверять нечего, "
       "файлы отчёта не записываются.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    folder.Write("Tyraji.txt", c.history);
    folder.Write("Prognoz.txt", c.forecast);
    ExpectNothingToCheck(folder, c.english, c.russian);
  }
}

// That the report refuses the files of `folder` with `errors` and writes
// nothing, and that prognoz stops on them with `prognozFailure`.
void ExpectRefusedAsPrognozRefuses(const ScratchFolder& folder,
                                   const std::string& errors,
                                   const std::string& prognozFailure) {
  // The companion prints its reason first and ends with the line that nothing was written. The
  // same files then go to prognoz, which ties the failure number in the companion's message to the
  // one prognoz really stops with.
  const RunResult run = RunCompanion(folder, "report");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.errorOutput,
            errors + "prognoz-files report: nothing written\n");
  EXPECT_FALSE(folder.Exists("prognoz-report.html"));
  const RunResult prognoz = RunPrognoz(folder, "1");
  EXPECT_EQ(prognoz.exitStatus, 1);
  EXPECT_TRUE(tests::IsFailureReport(prognoz.errorOutput, prognozFailure));
}

// Each case starts from the valid small case and damages one thing in it, so the failure can have
// no other cause. The companion's message and the failure of prognoz are written out separately,
// because they share the number but not the wording.
TEST(ReportCommand, RefusesWhatPrognozRefusesWithItsFailureNumber) {
  struct Case {
    const char* what;
    std::function<void(const ScratchFolder&)> spoil;
    std::string errors;
    const char* prognozFailure;  // what prognoz stops with
  };
  const Case cases[] = {
      {"a missing history",
       [](const ScratchFolder& f) { fs::remove(f.PathOf("Tyraji.txt")); },
       "Tyraji.txt: prognoz refuses the file: run-time error F6416, file not "
       "found\n"
       "Tyraji.txt is missing: 'prognoz-files draws' writes it from the "
       "results of the draws ('prognoz-files draws --help' tells how)\n",
       "F6416: OPEN(Tyraji.txt)"},
      {"a history that is a folder",
       [](const ScratchFolder& f) {
         // The file has to go first: a folder cannot be created under a name that a file still
         // has.
         fs::remove(f.PathOf("Tyraji.txt"));
         fs::create_directory(f.PathOf("Tyraji.txt"));
       },
       "Tyraji.txt: prognoz refuses the file: run-time error F6414, access "
       "to the file is denied\n",
       "F6414: OPEN(Tyraji.txt)"},
      {"a letter in a drawn number",
       [](const ScratchFolder& f) {
         f.Write("Tyraji.txt", " 3  8   2\r\n 101   1 2 3\r\n 102   4 x 6\r\n");
       },
       "Tyraji.txt:3:9: prognoz refuses the file: run-time error F6101, "
       "invalid integer\n",
       "F6101: READ(Tyraji.txt)"},
      {"a forecast one record short",
       [](const ScratchFolder& f) {
         f.Write("Prognoz.txt", " 3  0   3\r\n 1  2  3\r\n 3  4  5\r\n");
       },
       "Prognoz.txt:4: prognoz refuses the file: run-time error F6501, end "
       "of file reached; the header announces 3 combination records, the "
       "file holds 2\n",
       "F6501: READ(Prognoz.txt)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    WriteSmallCase(folder);
    // WriteSmallCase leaves this file out. It is put here for the run of prognoz, so that what
    // prognoz reports is about the spoiled input.
    folder.Write("Rezult.txt", "");
    c.spoil(folder);
    ExpectRefusedAsPrognozRefuses(folder, c.errors, c.prognozFailure);
  }
}

// The history has 6 rows, so 7 and 0 are the values just outside on either side. A folder that
// does not exist and a name that belongs to a file get different messages. In each case the status
// is 1 and the folder keeps its two inputs and nothing more.
TEST(ReportCommand, RefusesAStartRowOrFolderThatIsNotThere) {
  struct Case {
    const char* arguments;
    std::string errors;
  };
  const Case cases[] = {
      {"report --from 7",
       "Tyraji.txt: row 7 is not in the history; --from takes a row from 1 "
       "to 6\n"},
      {"report --from 0",
       "Tyraji.txt: row 0 is not in the history; --from takes a row from 1 "
       "to 6\n"},
      {"report no-such-folder", "no-such-folder: no such folder\n"},
      {"report Tyraji.txt", "Tyraji.txt: is not a folder\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    ScratchFolder folder;
    WriteSmallCase(folder);
    const RunResult run = RunCompanion(folder, c.arguments);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.errorOutput,
              c.errors + "prognoz-files report: nothing written\n");
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"Prognoz.txt", "Tyraji.txt"}));
  }
}

// The outputs are independent of each other: when one cannot be written, the text is still
// complete and the other files are still made, and the status of 1 tells of the failure. The
// failing file is the page in the first case and the CSV in the second, so one failure comes
// before the other files and one after them.
TEST(ReportCommand, AFileThatCannotBeWrittenIsNamedAndTheOthersAreWritten) {
  struct Case {
    const char* arguments;
    std::string errors;
    std::vector<std::string> files;  // the folder's afterwards
  };
  const Case cases[] = {
      {"report -o no/such/page.html --json r.json",
       "no/such/page.html: cannot create a file in its folder: no such file "
       "or folder\n"
       "prognoz-files report: wrote r.json\n",
       {"Prognoz.txt", "Tyraji.txt", "a-folder", "r.json"}},
      {"report --json r.json --csv a-folder",
       "prognoz-files report: wrote prognoz-report.html\n"
       "prognoz-files report: wrote r.json\n"
       "a-folder: is a folder; name the file to write\n",
       {"Prognoz.txt", "Tyraji.txt", "a-folder", "prognoz-report.html",
        "r.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    ScratchFolder folder;
    WriteSmallCase(folder);
    // Made in both cases, though only the second uses it as a file name, which is why it is in
    // both lists of expected names.
    fs::create_directory(folder.PathOf("a-folder"));
    const RunResult run =
        RunCompanion(folder, std::string(c.arguments) + " --from 4 --lang en");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, SmallReportInEnglish());
    EXPECT_EQ(run.errorOutput, c.errors);
    EXPECT_EQ(folder.Names(), c.files);
  }
}

TEST(ReportCommand, AFileThatCannotBeWrittenWholeIsLeftAsItWas) {
  ScratchFolder folder;
  WriteSmallCase(folder);
  // An earlier page with known content, to see whether a failed write leaves it whole. A page cut
  // short or emptied would differ from it.
  folder.Write("prognoz-report.html", "old page");
  RunOptions options;
  options.command = CompanionCommand() + " report --from 4 --lang en";
  // Files of at most 4 KB: the text goes out, the page does not. The
  // signal ignored, the write fails instead of ending the program.
  options.shellPrefix = "trap '' XFSZ; ulimit -f 4;";
  RunResult run = RunProgramIn(folder, options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput, SmallReportInEnglish());
  EXPECT_EQ(run.errorOutput,
            "prognoz-report.html: could not be written: the file would exceed "
            "the size limit; it is left as it was\n");
  EXPECT_EQ(folder.Read("prognoz-report.html"), "old page");
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{"Prognoz.txt", "Tyraji.txt",
                                      "prognoz-report.html"}));

  // The second half lifts the size limit and lets the standard output fail instead: on Linux each
  // write to /dev/full ends with "no space left". The page must then be written all the same,
  // while the status is still 1.
  options.shellPrefix.clear();
  options.standardOutputPath = "/dev/full";
  run = RunProgramIn(folder, options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput,
            "<stdout>: could not be written: no space left on the device\n"
            "prognoz-files report: wrote prognoz-report.html\n");
  // The old page survived the first run, so a different content now shows that this second run
  // replaced it.
  EXPECT_NE(folder.Read("prognoz-report.html"), "old page");
}

// Quiet removes the lines on the error output and leaves the report itself alone. The runs share
// one folder, and the later ones write over the files of the earlier.
TEST(ReportCommand, QuietLeavesOutTheLinesNamingTheFilesWritten) {
  ScratchFolder folder;
  WriteSmallCase(folder);
  for (const char* quiet : {" --quiet", " -q"}) {
    const RunResult run = RunCompanion(
        folder, std::string("report --from 4 --lang en --json r.json") + quiet);
    EXPECT_EQ(run.exitStatus, 0) << quiet;
    EXPECT_EQ(run.standardOutput, SmallReportInEnglish()) << quiet;
    EXPECT_EQ(run.errorOutput, "") << quiet;
  }
  // Without quiet the line appears again, and in the language of --lang: the choice covers these
  // lines as well as the report, while the name of the program in front stays as it is.
  const RunResult russian = RunCompanion(folder, "report --from 4 --lang ru");
  EXPECT_EQ(russian.errorOutput,
            "prognoz-files report: записано в prognoz-report.html\n");
}

// Errors in the arguments end with status 2, apart from the 1 given for files that are refused.
// They are found before any folder is looked at: the case with `lottery` gets its message about
// the output although no such folder is made here. File names are compared as paths, so `r` and
// `./r` count as the same file, and the page's default name takes part even when no -o is given.
TEST(ReportCommand, UsageErrorsEndWithStatus2) {
  struct Case {
    const char* arguments;
    const char* error;
  };
  const Case cases[] = {
      {"--from=x", "--from takes a row of Tyraji.txt, a whole number, not 'x'"},
      {"--from -1",
       "--from takes a row of Tyraji.txt, a whole number, not '-1'"},
      {"--from", "option '--from' needs a value"},
      {"--from-draw x",
       "--from-draw takes a draw number of Tyraji.txt, a whole number, not "
       "'x'"},
      {"--from 4 --from-draw 104",
       "--from and --from-draw do not go together: each says where the check "
       "starts"},
      {"--from-draw=104 --from=1",
       "--from and --from-draw do not go together: each says where the check "
       "starts"},
      {"--lang de", "--lang takes ru or en, not 'de'"},
      {"--lang=", "--lang takes ru or en, not ''"},
      {"-o ''", "--output needs a file name"},
      {"--json=", "--json needs a file name"},
      {"--csv ''", "--csv needs a file name"},
      {"''", "FOLDER needs a folder name"},
      {"a b", "one FOLDER at most, not 2"},
      {"--page p.html", "unknown option '--page'"},
      {"--json Tyraji.txt", "--json would write over Tyraji.txt"},
      {"lottery -o lottery/Prognoz.txt",
       "--output would write over lottery/Prognoz.txt"},
      {"--json r --csv ./r", "--json and --csv name the same file"},
      {"--csv prognoz-report.html", "the page and --csv name the same file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    ScratchFolder folder;
    WriteSmallCase(folder);
    const RunResult run =
        RunCompanion(folder, std::string("report ") + c.arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    // The error names the command and is followed by a pointer to the help, and by nothing else,
    // so a second message for the same arguments would fail the comparison.
    EXPECT_EQ(run.errorOutput, std::string("prognoz-files report: ") + c.error +
                                   "\nTry 'prognoz-files report --help'.\n");
  }
}

}  // namespace
}  // namespace prognoz
