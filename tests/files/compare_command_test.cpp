// prognoz-files compare, the built program in scratch folders: four
// forecasts (one with an edge, one of copied draws, a random one and that
// one again under another name) each judged as the report judges it alone
// and adjusted by Holm, the pairs, the page, JSON and CSV; the names, first
// draws and refusals of the command line; and the faulty files it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/compare_case.h"
#include "support/json_value.h"
#include "support/program_runner.h"

namespace prognoz {
namespace {

namespace fs = std::filesystem;

using tests::JsonValue;
using tests::RunCompanionIn;
using tests::RunResult;
using tests::ScratchFolder;
using tests::WriteFourForecasts;

// The JSON report of `forecast` alone against the history of `folder`,
// with `options`.
JsonValue ReportAlone(const ScratchFolder& folder, const std::string& forecast,
                      const std::string& options = "") {
  // The report command line names no input files, so the history and the one forecast are copied
  // under the names Tyraji.txt and Prognoz.txt into a folder of their own. The shared folder keeps
  // its files, and report.json does not land among them.
  ScratchFolder alone;
  alone.Write("Tyraji.txt", folder.Read("Tyraji.txt"));
  alone.Write("Prognoz.txt", folder.Read(forecast));
  const RunResult run =
      RunCompanionIn(alone, "report -q --json report.json " + options);
  // ASSERT_EQ cannot stand in a function that returns a value, so a failed run is recorded here
  // and the parse below still goes on.
  EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
  return JsonValue::Parse(alone.Read("report.json"));
}

// Holm's adjustment of `p` by its definition, apart from the program's
// way: p_i ranked r_i among n (ties in their order), adjusted to the
// largest (n - r_j) p_j of those ranked no later than it, at most 1.
std::vector<double> Holm(const std::vector<double>& p) {
  const std::size_t n = p.size();
  // A strict order of the indices: by p, and by position where p is equal. No two indices share a
  // rank, so n equal values still get the factors n down to 1.
  const auto before = [&](std::size_t j, std::size_t i) {
    return p[j] < p[i] || (p[j] == p[i] && j < i);
  };
  // Starts at zero, which the running maximum below can only raise. An empty p gives an empty
  // result.
  std::vector<double> adjusted(n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      // before(i, i) is false, so i itself has to be let in by name; without that its own product
      // would be missing from the maximum.
      if (j != i && !before(j, i)) continue;
      // The rank counts from 0, so the smallest p is multiplied by n and the largest by 1.
      std::size_t rank = 0;
      for (std::size_t k = 0; k < n; ++k) rank += before(k, j) ? 1 : 0;
      // For p = 0.03, 0.01, 0.02 the ranks are 2, 0, 1 and the products 0.03, 0.03, 0.04. The
      // first value takes the 0.04 of the one ranked before it, so the result is 0.04, 0.03, 0.04.
      adjusted[i] = std::max(
          adjusted[i], std::min(1.0, static_cast<double>(n - rank) * p[j]));
    }
  return adjusted;
}

// That a forecast's verdict and matches are the report's alone on `file`,
// to the digit; gives the report's p.
double ExpectTheReportsVerdict(const ScratchFolder& folder,
                               const JsonValue& forecast,
                               const std::string& file) {
  SCOPED_TRACE(forecast["name"].Text());
  const JsonValue alone = ReportAlone(folder, file);
  EXPECT_EQ(forecast["file"].Text(), file);
  // The values are compared as the JSON text that spells them, not as doubles, so a difference in
  // the last printed digit fails.
  EXPECT_EQ(forecast["verdict"]["p"].Text(), alone["verdict"]["p"].Text());
  EXPECT_EQ(forecast["matches"]["p"].Text(), alone["matches"]["p"].Text());
  EXPECT_EQ(forecast["matches"]["observed"].Text(),
            alone["matches"]["observed"].Text());
  // This number is read back from printed text, which is why the caller compares what it derives
  // from it with a tolerance.
  return alone["verdict"]["p"].Number();
}

// That each forecast's verdict is the report's alone and its adjusted p
// Holm's over them.
void ExpectTheReportsVerdictsAdjusted(const ScratchFolder& folder,
                                      const JsonValue& json) {
  const JsonValue& forecasts = json["forecasts"];
  // Stops this function before the indexing below if a forecast is missing; the calling test
  // carries on.
  ASSERT_EQ(forecasts.Size(), 4U);
  // The files in the order the forecasts stand on the command line. The fourth forecast is
  // random.txt under a second name, so the last two p are equal and Holm has a tie to order.
  const char* files[] = {"edge.txt", "copied.txt", "random.txt", "random.txt"};
  std::vector<double> p;
  for (std::size_t i = 0; i < 4; ++i)
    p.push_back(ExpectTheReportsVerdict(folder, forecasts[i], files[i]));
  const std::vector<double> adjusted = Holm(p);
  for (std::size_t i = 0; i < 4; ++i) {
    const JsonValue& verdict = forecasts[i]["verdict"];
    // The tolerance is relative: an absolute one would accept nearly anything for the tiny p of a
    // forecast with an edge.
    EXPECT_NEAR(verdict["adjustedP"].Number(), adjusted[i], 1e-5 * adjusted[i]);
    EXPECT_EQ(verdict["better"].Text(), adjusted[i] < 0.05 ? "true" : "false");
  }
}

// That the random forecast and itself differ with p 1.
void ExpectTheSameForecastTwiceAlike(const JsonValue& same) {
  // Joining the two names checks both and their order in one comparison.
  EXPECT_EQ(same["a"].Text() + " " + same["b"].Text(), "random again");
  EXPECT_EQ(same["statistic"].Text(), "0.0");
  EXPECT_EQ(same["p"].Text(), "1.0");
  EXPECT_EQ(same["adjustedP"].Text(), "1.0");
  // With no difference shown the field is null, not an empty name.
  EXPECT_TRUE(same["betterForecast"].IsNull());
}

// That the edge beats the random forecast over all 300 draws.
void ExpectTheEdgeBetter(const JsonValue& edge) {
  EXPECT_EQ(edge["a"].Text() + " " + edge["b"].Text(), "edge random");
  EXPECT_EQ(edge["draws"].Integer(), 300);
  // The statistic is a less b, so with edge as a its lead shows as a positive value.
  EXPECT_GT(edge["statistic"].Number(), 0);
  EXPECT_LT(edge["adjustedP"].Number(), 0.05);
  EXPECT_EQ(edge["betterForecast"].Text(), "edge");
}

// That `text` holds each of `parts`.
void ExpectToHold(const std::string& text,
                  std::initializer_list<std::string> parts) {
  // Each part is searched for from the start of the text, so neither the order of the parts nor
  // their number of occurrences is checked.
  for (const std::string& part : parts)
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

// That the page names every forecast, holds a line for each and the band,
// and the caution of the copied draws.
void ExpectThePage(const std::string& page) {
  // The ids count from 1 in command-line order: caution-2 belongs to copied, compare-line-4 to
  // again, and matrix-1-3 is the cell of edge against random. The parts are literal markup, so a
  // changed attribute order in the page fails here too.
  ExpectToHold(
      page, {"-name\">edge</th>", "-name\">copied</th>", "-name\">random</th>",
             "-name\">again</th>", "<svg id=\"compare-chart\"",
             "<path id=\"compare-band\"", "<path id=\"compare-line-1\"",
             "<path id=\"compare-line-4\"", "<ul id=\"compare-legend\"",
             "<table id=\"pair-matrix\"",
             "<p id=\"caution-2\" class=\"caution\">copied: Caution:",
             "<td id=\"matrix-1-3\" class=\"shown\""});
  EXPECT_EQ(page.find("<script"), std::string::npos);
}

// The order of the forecasts on this command line fixes every index used below, in the JSON, the
// pairs and the page's ids.
TEST(CompareCommand, FourForecastsEachJudgedAsTheReportJudgesItAlone) {
  ScratchFolder folder;
  WriteFourForecasts(folder);
  const RunResult run =
      RunCompanionIn(folder,
                     "compare --json compare.json --csv compare.csv edge.txt "
                     "copied.txt random.txt again=random.txt");
  ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
  // The page is written under its default name although no option asks for it, and it is announced
  // before the JSON and the CSV.
  EXPECT_EQ(run.errorOutput,
            "prognoz-files compare: wrote prognoz-compare.html\n"
            "prognoz-files compare: wrote compare.json\n"
            "prognoz-files compare: wrote compare.csv\n");
  const JsonValue json = JsonValue::Parse(folder.Read("compare.json"));
  ExpectTheReportsVerdictsAdjusted(folder, json);
  const JsonValue& forecasts = json["forecasts"];
  EXPECT_EQ(forecasts[0]["verdict"]["better"].Text(), "true");
  EXPECT_EQ(forecasts[2]["verdict"]["better"].Text(), "false");
  EXPECT_EQ(forecasts[1]["heldDraws"].Integer(), 30);
  // Four forecasts give 4 * 3 / 2 = 6 pairs, in the order 0-1, 0-2, 0-3, 1-2, 1-3, 2-3. Index 1 is
  // therefore edge against random and index 5 random against again.
  ASSERT_EQ(json["pairs"].Size(), 6U);
  ExpectTheEdgeBetter(json["pairs"][1]);
  ExpectTheSameForecastTwiceAlike(json["pairs"][5]);
  ExpectThePage(folder.Read("prognoz-compare.html"));
  ExpectToHold(
      run.standardOutput,
      {"Lottery: 6 of 49\n", "rows 1–300, draw numbers 1001–1300\n",
       "copied: Caution: combination 1 holds every number of draw 1006",
       "  edge: better than chance", "  random: not shown better than chance",
       "edge did better than random (adjusted p = ",
       "no difference shown (adjusted p = 1.000)"});
  const std::string csv = folder.Read("compare.csv");
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "name,file,fromDraw,combinations,numbersPerCombination,"
            "checkedDraws,observed,expected,p,adjustedP,better");
  // The heading and four rows, the last of them ended by a newline as well.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);
  // The leading newline ties the name to the start of a row. The fields after the file are the
  // first draw, 40 combinations of 6 numbers and 300 checked draws.
  ExpectToHold(csv, {"\nagain,random.txt,1001,40,6,300,"});
}

// The history ends at draw 1300, so a start at 1151 leaves 1300 - 1151 + 1 = 150 draws. Edge keeps
// its 300, while the pair is judged on the draws both cover, from the later of the two starts.
TEST(CompareCommand, FromDrawGivesOneForecastItsOwnFirstDraw) {
  ScratchFolder folder;
  WriteFourForecasts(folder);
  // The option uses the name late before the argument that defines it, so names have to be matched
  // after the whole command line is read.
  const RunResult run = RunCompanionIn(folder,
                                       "compare -q --json c.json --from-draw "
                                       "late=1151 edge.txt late=random.txt");
  ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
  const JsonValue json = JsonValue::Parse(folder.Read("c.json"));
  const JsonValue& late = json["forecasts"][1];
  EXPECT_EQ(late["fromDraw"].Integer(), 1151);
  EXPECT_EQ(late["checkedDraws"].Integer(), 150);
  EXPECT_EQ(json["forecasts"][0]["checkedDraws"].Integer(), 300);
  EXPECT_EQ(json["pairs"][0]["draws"].Integer(), 150);
  EXPECT_EQ(json["pairs"][0]["fromDraw"].Integer(), 1151);
  EXPECT_EQ(
      late["verdict"]["p"].Text(),
      ReportAlone(folder, "random.txt", "--from-draw 1151")["verdict"]["p"]
          .Text());
}

// A folder given as a forecast stands for the Prognoz.txt in it and lends the forecast its name.
TEST(CompareCommand, FoldersAndTheHistoryFolderNameTheForecastsAndThePage) {
  ScratchFolder folder;
  WriteFourForecasts(folder);
  for (const char* name : {"hot", "cold", "draws"})
    fs::create_directory(folder.PathOf(name));
  folder.Write("hot/Prognoz.txt", folder.Read("edge.txt"));
  folder.Write("cold/Prognoz.txt", folder.Read("random.txt"));
  // Tyraji.txt stays in the working folder too, so the history path in the JSON is what tells that
  // --history was followed.
  folder.Write("draws/Tyraji.txt", folder.Read("Tyraji.txt"));
  // A file whose name holds an escape is named by it, shown escaped.
  folder.Write("\x1b[31m.txt", folder.Read("random.txt"));
  // The shell turns the printf into the real escape byte, so the argument matches the file written
  // above.
  const RunResult run =
      RunCompanionIn(folder,
                     "compare --history draws --json draws/c.json hot cold "
                     "\"$(printf '\\033[31m.txt')\"");
  ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
  // The page goes beside the history, not into the working folder.
  EXPECT_TRUE(folder.Exists("draws/prognoz-compare.html"));
  const JsonValue json = JsonValue::Parse(folder.Read("draws/c.json"));
  const JsonValue& forecasts = json["forecasts"];
  EXPECT_EQ(json["history"].Text() + " " + forecasts[0]["file"].Text(),
            "draws/Tyraji.txt hot/Prognoz.txt");
  EXPECT_EQ(forecasts[0]["name"].Text() + " " + forecasts[1]["name"].Text() +
                " " + forecasts[2]["name"].Text(),
            "hot cold \x1b[31m");
  // The JSON gives the name back with its real escape byte, while the text for the terminal must
  // hold none and show it as the characters \x1B.
  EXPECT_EQ(run.standardOutput.find('\x1b'), std::string::npos);
  ExpectToHold(run.standardOutput, {"\\x1B[31m"});
}

// That `arguments` end as a usage error, `error` its one message.
void ExpectUsageError(const ScratchFolder& folder, const std::string& arguments,
                      const std::string& error) {
  // Status 2 marks a wrong command line; files that are refused end with 1, as ExpectFilesRefused
  // checks.
  const RunResult run = RunCompanionIn(folder, arguments);
  EXPECT_EQ(run.exitStatus, 2) << arguments;
  EXPECT_EQ(run.errorOutput, "prognoz-files compare: " + error +
                                 "\nTry 'prognoz-files compare --help'.\n");
  EXPECT_EQ(run.standardOutput, "");
}

TEST(CompareCommand, RefusesACommandLineItCannotCompare) {
  struct Case {
    std::string arguments;
    std::string error;
  };
  // The quoted 'a b=random.txt' has a blank in its NAME, so the whole argument is taken as a path
  // and not found. The pair edge.txt and x/edge.txt clash because the folder is no part of the
  // name. The last two cases aim an output at a file the command reads.
  const Case cases[] = {
      {"edge.txt", "from 2 to 20 forecasts are compared, not 1"},
      {"edge.txt no-such.txt",
       "FORECAST 'no-such.txt' names no file or folder; give an existing "
       "one, or NAME=PATH with a NAME of letters, digits, _ and -"},
      {"edge.txt 'a b=random.txt'",
       "FORECAST 'a b=random.txt' names no file or folder; give an existing "
       "one, or NAME=PATH with a NAME of letters, digits, _ and -"},
      {"edge.txt x/edge.txt",
       "two forecasts are called 'edge' (edge.txt and x/edge.txt): name them "
       "apart, NAME=PATH"},
      {"edge.txt random.txt --from-draw other=5",
       "--from-draw names 'other', which no forecast is called"},
      {"edge.txt random.txt --from-draw edge=5 --from-draw edge=6",
       "--from-draw gives 'edge' its first draw twice"},
      {"edge.txt random.txt --from-draw 5 --from-draw 6",
       "--from-draw gives one draw number for every forecast once"},
      {"edge.txt random.txt --from-draw edge=x",
       "--from-draw takes a draw number or NAME=NUMBER, not 'edge=x'"},
      {"edge.txt random.txt --from 2 --from-draw 1100",
       "--from and --from-draw do not go together: each says where the "
       "check of every forecast starts"},
      {"edge.txt random.txt -o edge.txt", "--output would write over edge.txt"},
      {"edge.txt random.txt --json Tyraji.txt",
       "--json would write over Tyraji.txt"},
  };
  // One folder serves all the cases, since each of them must leave it as it was.
  ScratchFolder folder;
  WriteFourForecasts(folder);
  fs::create_directory(folder.PathOf("x"));
  folder.Write("x/edge.txt", folder.Read("edge.txt"));
  const std::vector<std::string> before = folder.Names();
  std::string many = "compare";
  // The names f0 to f20 all differ, so the refusal comes from the count of 21 and not from a
  // repeated name.
  for (int i = 0; i < 21; ++i) many += " f" + std::to_string(i) + "=edge.txt";
  ExpectUsageError(folder, many, "from 2 to 20 forecasts are compared, not 21");
  for (const Case& c : cases)
    ExpectUsageError(folder, "compare " + c.arguments, c.error);
  EXPECT_EQ(folder.Names(), before);
}

// That `arguments` refuse the files with `errors` and write nothing.
void ExpectFilesRefused(const ScratchFolder& folder,
                        const std::string& arguments,
                        const std::string& errors) {
  const RunResult run = RunCompanionIn(folder, arguments);
  EXPECT_EQ(run.exitStatus, 1) << arguments;
  EXPECT_EQ(run.standardOutput, "");
  // The whole error output is compared; each entry of errors brings its own line ends.
  EXPECT_EQ(run.errorOutput,
            errors + "prognoz-files compare: nothing written\n");
  EXPECT_FALSE(folder.Exists("prognoz-compare.html"));
}

TEST(CompareCommand, RefusesAFaultyFileWithItsFailureNumberWritingNothing) {
  struct Case {
    const char* forecast;  // written as bad.txt; empty for none
    const char* arguments;
    std::string errors;
  };
  const Case cases[] = {
      {" 3  0   3\r\n 1  2  3\r\n 3  4  5\r\n", "compare edge.txt bad.txt",
       "bad.txt:4: prognoz refuses the file: run-time error F6501, end of file "
       "reached; the header announces 3 combination records, the file holds "
       "2\n"},
      {" 6  0   0\r\n", "compare edge.txt bad.txt",
       "bad.txt: holds no combination: a forecast to compare needs one\n"},
      {"", "compare edge.txt gone=missing.txt",
       "missing.txt: prognoz refuses the file: run-time error F6416, file "
       "not found\n"
       "missing.txt is missing: 'prognoz-files forecast' writes it from the "
       "forecast's combinations ('prognoz-files forecast --help' tells "
       "how)\n"},
      {"", "compare edge.txt random.txt --from 301",
       "Tyraji.txt: row 301 is not in the history; --from takes a row from 1 "
       "to 300\n"},
      {"", "compare edge.txt random.txt --from-draw 1301",
       "Tyraji.txt: no draw number is 1301 or more; --from-draw takes a draw "
       "number up to 1300, the highest in the history\n"},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so that neither bad.txt nor anything a run wrote reaches the
    // next one.
    ScratchFolder folder;
    WriteFourForecasts(folder);
    if (*c.forecast != '\0') folder.Write("bad.txt", c.forecast);
    ExpectFilesRefused(folder, c.arguments, c.errors);
  }
}

TEST(CompareCommand, WritesItsTextInRussian) {
  ScratchFolder folder;
  WriteFourForecasts(folder);
  const RunResult run =
      RunCompanionIn(folder, "compare -q --lang ru edge.txt random.txt");
  ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
  // The text is expected here although -q is given: that option leaves the standard output in
  // place. Two forecasts are compared, so the adjustment named is over 2.
  ExpectToHold(
      run.standardOutput,
      {"Лотерея: 6 из 49\n", "Каждый прогноз против случая:\n",
       "  edge: лучше случая.", "edge лучше, чем random (поправленное p = ",
       "p поправлены по 2 прогнозам методом Холма"});
  EXPECT_NE(folder.Read("prognoz-compare.html").find("<html lang=\"ru\">"),
            std::string::npos);
}

}  // namespace
}  // namespace prognoz
