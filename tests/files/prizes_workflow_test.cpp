// What the forecast would have won, end to end with the built companion:
// the prizes of each draw taken from an export with `draws --prizes-out`
// and set against the forecast by `report --prizes`, and a fixed KENO table
// with a prize for 0 hits and combinations of 12 numbers; every amount
// worked out by hand below. Then what report refuses of its prize options
// and files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/json_value.h"
#include "support/program_runner.h"
#include "support/report_schema.h"

namespace prognoz {
namespace {

using tests::JsonValue;
using tests::RunCompanionIn;
using tests::RunResult;
using tests::ScratchFolder;

#define NBSP "\u00A0"

// C(n, k) as a double, exact for the sizes here.
double Choose(int n, int k) {
  double c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// P(h) of a combination of `m` numbers against a draw of `k` of `n`.
double HitChance(int k, int n, int m, int h) {
  return Choose(k, h) * Choose(n - k, m - h) / Choose(n, m);
}

// A 5-of-90 export as the Hungarian ones come, newest first, the winners
// and the prize of each class beside the numbers. Nobody hit 5 in draws 1,
// 2 and 4 ("0 Ft"), and draw 2's 4-hit prize is missing: those are not
// known.
const std::string Export =
    "Year;Week;Nr_of_5;Pay_5;Nr_of_4;Pay_4;Nr_of_3;Pay_3;Nr_of_2;Pay_2;"
    "Nr1;Nr2;Nr3;Nr4;Nr5\n"
    "2024;4;0;0 Ft;3;1 200 000 Ft;250;21 000 Ft;9000;1 050 Ft;5;6;7;8;9\n"
    "2024;3;1;2 753 665 Ft;4;800 000 Ft;300;18 000 Ft;9500;900 Ft;"
    "1;2;10;20;60\n"
    "2024;2;0;0 Ft;2;;280;15 500 Ft;8800;1 100 Ft;10;20;30;40;50\n"
    "2024;1;0;0 Ft;3;1 000 000 Ft;260;20 000 Ft;9100;1 000 Ft;1;2;3;4;5\n";

// Runs the companion with `arguments` in `folder`; it must succeed.
RunResult RunSound(const ScratchFolder& folder, const std::string& arguments) {
  RunResult run = RunCompanionIn(folder, arguments);
  EXPECT_EQ(run.exitStatus, 0) << arguments << "\n" << run.errorOutput;
  return run;
}

// The text of each member of `object` that `names` names.
std::vector<std::string> Members(const JsonValue& object,
                                 std::initializer_list<const char*> names) {
  std::vector<std::string> texts;
  for (const char* name : names) texts.push_back(object[name].Text());
  return texts;
}

// The member `name` of each element of `array`.
std::vector<std::string> Column(const JsonValue& array, const char* name) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < array.Size(); ++i)
    texts.push_back(array[i][name].Text());
  return texts;
}

// The lines of `lines` that `text` does not hold.
std::vector<std::string> Missing(const std::string& text,
                                 std::initializer_list<std::string> lines) {
  std::vector<std::string> missing;
  for (const std::string& line : lines)
    if (text.find(line) == std::string::npos) missing.push_back(line);
  return missing;
}

// That the money's expected and percent figures are within a rounding of
// the hand-worked ones.
void ExpectFiguresNear(const JsonValue& money, double won, double stakes,
                       double expected) {
  // Twelve significant digits, all that the JSON gives of a figure.
  EXPECT_NEAR(money["returnPercent"].Number(), 100 * won / stakes,
              1e-11 * 100 * won / stakes);
  EXPECT_NEAR(std::stod(money["expectedWon"].Text()), expected, 0.005);
  EXPECT_NEAR(std::stod(money["expectedBalance"].Text()), expected - stakes,
              0.005);
}

// Writes the history and the prize file of Export into `folder`, and what
// the line about the prize file says.
std::string ImportTheExport(const ScratchFolder& folder) {
  folder.Write("otos.csv", Export);
  const RunResult draws = RunSound(
      folder,
      "draws --columns Nr1-Nr5 --range 90 --newest-first --prizes-out "
      "prizes.csv --prize 5=Pay_5 --prize 4=Pay_4 --prize 3=Pay_3 --prize "
      "2=Pay_2 -o Tyraji.txt otos.csv");
  return draws.errorOutput.substr(draws.errorOutput.find('\n') + 1);
}

TEST(PrizesWorkflow, DrawsWritesThePrizesOfEachDrawOfAnExport) {
  ScratchFolder folder;
  EXPECT_EQ(ImportTheExport(folder),
            "prognoz-files draws: wrote prizes.csv: the prizes of 4 draws, 4 "
            "hit classes each; 4 prizes not known\n");
  EXPECT_EQ(folder.Read("prizes.csv"),
            "draw;hits;prize\n"
            "1;5;\n1;4;1000000\n1;3;20000\n1;2;1000\n"
            "2;5;\n2;4;\n2;3;15500\n2;2;1100\n"
            "3;5;2753665\n3;4;800000\n3;3;18000\n3;2;900\n"
            "4;5;\n4;4;1200000\n4;3;21000\n4;2;1050\n");
}

// Each pair's prize in its draw, by hand: 0 hits and 1 hit have no row and
// pay nothing; c2's 4 hits in draw 2 are not known.
struct Pair {
  int draw;
  int combination;
  int hits;
  double prize;  // -1: not known
};

// What the forecast below won of Export, worked by hand.
struct Worked {
  double won = 0;
  int unknown = 0;
  double stakes = 4 * 3 * 300;  // draws x combinations x ticket
  double expected = 0;          // by chance
};

// The hits, draws 1 to 4:  c1 {1 2 3 4 6}: 4, 0, 2, 1;
// c2 {10 20 30 40 80}: 0, 4, 2, 0;  c3 {1 2 10 20 61}: 2, 2, 4, 0.
constexpr char ExportForecast[] = "1 2 3 4 6\n10 20 30 40 80\n1 2 10 20 61\n";

Worked WorkTheExportByHand() {
  const Pair pairs[] = {
      {1, 1, 4, 1000000}, {1, 2, 0, 0},    {1, 3, 2, 1000}, {2, 1, 0, 0},
      {2, 2, 4, -1},      {2, 3, 2, 1100}, {3, 1, 2, 900},  {3, 2, 2, 900},
      {3, 3, 4, 800000},  {4, 1, 1, 0},    {4, 2, 0, 0},    {4, 3, 0, 0},
  };
  Worked worked;
  for (const Pair& pair : pairs) {
    worked.unknown += pair.prize < 0 ? 1 : 0;
    worked.won += std::max(pair.prize, 0.0);
  }
  // By chance, each draw's known classes: NC * sum of P(h) * prize(h).
  const double prizesOf[4][6] = {{0, 0, 1000, 20000, 1000000, -1},
                                 {0, 0, 1100, 15500, -1, -1},
                                 {0, 0, 900, 18000, 800000, 2753665},
                                 {0, 0, 1050, 21000, 1200000, -1}};
  for (const auto& draw : prizesOf)
    for (int h = 0; h <= 5; ++h)
      worked.expected += 3 * HitChance(5, 90, 5, h) * std::max(draw[h], 0.0);
  return worked;
}

void ExpectTheMoneyOfTheExport(const JsonValue& json, const Worked& worked) {
  const JsonValue& money = json["money"];
  EXPECT_EQ(
      Members(money, {"ticket", "currency", "stakes", "won", "balance",
                      "unknownPrizePairs"}),
      (std::vector<std::string>{"300.00", "Ft", "3600.00", "1803900.00",
                                "1800300.00", std::to_string(worked.unknown)}));
  EXPECT_EQ(worked.won, 1803900);
  ExpectFiguresNear(money, worked.won, worked.stakes, worked.expected);
  EXPECT_EQ(Members(money["biggestWins"][1],
                    {"combination", "drawNumber", "hits", "prize"}),
            (std::vector<std::string>{"3", "3", "4", "800000.00"}));
  EXPECT_EQ(Column(json["combinations"], "won"),
            (std::vector<std::string>{"1000900.00", "900.00", "802100.00"}));
}

TEST(PrizesWorkflow, ReportSetsThePrizesOfEachDrawAgainstTheForecast) {
  ScratchFolder folder;
  ImportTheExport(folder);
  folder.Write("forecast.txt", ExportForecast);
  RunSound(folder, "forecast --range 90 -q -o Prognoz.txt forecast.txt");
  const RunResult report = RunSound(
      folder,
      "report --prizes prizes.csv --ticket '300 Ft' --currency Ft --json "
      "report.json --csv report.csv");
  tests::ExpectFitsReportSchema({folder.Read("report.json")});
  ExpectTheMoneyOfTheExport(JsonValue::Parse(folder.Read("report.json")),
                            WorkTheExportByHand());
  EXPECT_EQ(folder.Read("report.csv"),
            "draw,hits0,hits1,hits2,hits3,hits4,hits5,won\n"
            "1,1,0,1,0,1,0,1001000.00\n"
            "2,1,0,1,0,1,0,1100.00\n"
            "3,0,0,2,0,1,0,801800.00\n"
            "4,2,1,0,0,0,0,0.00\n");
  EXPECT_EQ(
      Missing(
          report.standardOutput,
          {std::string(
               "Prizes: prizes.csv, the prizes of each draw; a ticket of "
               "300.00" NBSP "Ft per combination and draw\n"),
           std::string("Stakes 3,600.00" NBSP
                       "Ft, won at least 1,803,900.00" NBSP
                       "Ft, balance at least 1,800,300.00" NBSP
                       "Ft, return at least 50108.33" NBSP "%\n"),
           std::string(
               "The prize is not known for 1 combination in its draw: the sums "
               "won are at least these.\n"),
           std::string(
               "By chance, leaving out the prizes not known, the same "
               "forecast wins 541.82" NBSP "Ft on average, a balance of "
               "-3,058.18" NBSP "Ft; this one won 3329.3 times that.\n"),
           std::string("  combination 1 (1, 2, 3, 4, 6), draw 1: 4 hits, "
                       "1,000,000.00" NBSP "Ft\n")}),
      std::vector<std::string>());
  EXPECT_EQ(Missing(folder.Read("prognoz-report.html"),
                    {"<svg id=\"balance-chart\""}),
            std::vector<std::string>());
}

TEST(PrizesWorkflow, TheBalanceInRussian) {
  ScratchFolder folder;
  ImportTheExport(folder);
  folder.Write("forecast.txt", ExportForecast);
  RunSound(folder, "forecast --range 90 -q -o Prognoz.txt forecast.txt");
  const RunResult russian = RunSound(
      folder,
      "report --prizes prizes.csv --ticket 300 --currency Ft --lang ru");
  EXPECT_EQ(
      Missing(
          russian.standardOutput,
          {std::string("Выигрыши: prizes.csv — выигрыши каждого тиража; ставка "
                       "300,00" NBSP "Ft за комбинацию в тираже\n"),
           std::string("Ставки 3" NBSP "600,00" NBSP
                       "Ft, выиграно не меньше 1" NBSP "803" NBSP "900,00" NBSP
                       "Ft, баланс не меньше 1" NBSP "800" NBSP "300,00" NBSP
                       "Ft, возврат не меньше 50" NBSP "108,33" NBSP "%\n"),
           std::string("Для 1 комбинации в её тираже выигрыш неизвестен: "
                       "выиграно не меньше указанного.\n"),
           std::string("Случайно, без неизвестных выигрышей, тот же прогноз "
                       "выигрывает в среднем 541,82" NBSP "Ft, баланс -3" NBSP
                       "058,18" NBSP "Ft; отношение выигрыша этого прогноза к "
                       "среднему — 3" NBSP "329,3.\n"),
           std::string("Без неизвестных выигрышей удача в половине случаев "
                       "выигрывает 0,00" NBSP "Ft или меньше"),
           std::string("  комбинация 1 (1, 2, 3, 4, 6), тираж 1: 4 совпадения, "
                       "1" NBSP "000" NBSP "000,00" NBSP "Ft\n")}),
      std::vector<std::string>());
}

// A free-form history of 20-of-80 draws, each given as ranges of numbers.
std::string KenoDraws(const std::vector<std::vector<int>>& ranges) {
  std::string draws;
  for (std::size_t d = 0; d < ranges.size(); ++d) {
    draws += std::to_string(d + 1);
    for (std::size_t r = 0; r < ranges[d].size(); r += 2)
      for (int x = ranges[d][r]; x <= ranges[d][r + 1]; ++x)
        draws += " " + std::to_string(x);
    draws += "\n";
  }
  return draws;
}

void ExpectTheMoneyOfTheKenoTable(const JsonValue& json) {
  // The hits, draws 1 to 3: the first 10, 0, 10; the second 5, 0, 3. Won:
  // 100000 + 2 (5 hits) + 2 + 2 (0 hits, twice in draw 2) + 100000.
  const double table[11] = {2, 0, 0, 0, 0, 2, 10, 50, 500, 5000, 100000};
  double perPair = 0;
  for (int h = 0; h <= 10; ++h) perPair += HitChance(20, 80, 10, h) * table[h];
  const JsonValue& money = json["money"];
  EXPECT_EQ(Members(money, {"perDraw", "stakes", "won", "balance",
                            "unknownPrizePairs"}),
            (std::vector<std::string>{"false", "6.00", "200006.00", "200000.00",
                                      "0"}));
  ExpectFiguresNear(money, 100000 + 2 + 2 + 2 + 100000, 3 * 2 * 1, 6 * perPair);
  EXPECT_EQ(Members(money["classes"][0], {"prize", "winningPairs", "won"}),
            (std::vector<std::string>{"2.00", "2", "4.00"}));
  EXPECT_EQ(Column(money["classes"], "winningPairs"),
            (std::vector<std::string>{"2", "0", "0", "0", "0", "1", "0", "0",
                                      "0", "0", "2"}));
  EXPECT_EQ(Column(money["biggestWins"], "hits"),
            (std::vector<std::string>{"10", "10", "5", "0", "0"}));
  EXPECT_EQ(Column(money["biggestWins"], "drawNumber"),
            (std::vector<std::string>{"1", "3", "1", "2", "2"}));
}

TEST(PrizesWorkflow, AFixedKenoTableWithAPrizeForNoHit) {
  ScratchFolder folder;
  // 20 of 80: draw 1 is 1..20, draw 2 21..40, draw 3 1..10 and 41..50.
  folder.Write("draws.txt", KenoDraws({{1, 20}, {21, 40}, {1, 10, 41, 50}}));
  // Twelve numbers each, the first ten compared: 21 and 22 of the first,
  // and 1 and 2 of the second, are never compared.
  folder.Write("forecast.txt",
               "1 2 3 4 5 6 7 8 9 10 21 22\n"
               "11 12 13 14 15 41 42 43 61 62 1 2\n");
  folder.Write("keno-prizes.txt",
               "hits;prize\n10;100000\n9;5000\n8;500\n7;50\n6;10\n5;2\n0;2\n");
  RunSound(folder, "draws --range 80 -q -o Tyraji.txt draws.txt");
  RunSound(folder, "forecast --range 80 -q -o Prognoz.txt forecast.txt");
  const RunResult report = RunSound(
      folder,
      "report --prizes keno-prizes.txt --ticket 1 --currency EUR --json "
      "report.json");
  const JsonValue json = JsonValue::Parse(folder.Read("report.json"));
  tests::ExpectFitsReportSchema({folder.Read("report.json")});
  EXPECT_EQ(
      Members(json["forecast"], {"numbersPerCombination", "comparedNumbers"}),
      (std::vector<std::string>{"12", "10"}));
  ExpectTheMoneyOfTheKenoTable(json);
  EXPECT_EQ(Missing(report.standardOutput,
                    {"Stakes 6.00" NBSP "EUR, won 200,006.00" NBSP
                     "EUR, balance 200,000.00" NBSP
                     "EUR, return 3333433.33" NBSP "%\n"}),
            std::vector<std::string>());
}

// Whether `text` holds none of the characters a terminal obeys or that
// reorder what it shows: ESC, CSI and the direction controls.
bool HoldsNoRawControl(const std::string& text) {
  constexpr std::array<const char*, 4> Raw = {"\x1B", "\xC2\x9B",
                                              "\xE2\x80\xAE", "\xE2\x81\xA6"};
  return std::ranges::none_of(Raw, [&text](const char* raw) {
    return text.find(raw) != std::string::npos;
  });
}

// The currency, an option's value, and the prize file's name reach the
// text, the page and the JSON, and none of them shows a control raw.
TEST(PrizesWorkflow, ControlsInTheCurrencyAndTheFileNameReachNoTerminalRaw) {
  ScratchFolder folder;
  folder.Write("draws.txt", KenoDraws({{1, 20}, {21, 40}}));
  folder.Write("forecast.txt", "1 2 3 4 5 6 7 8 9 10\n");
  folder.Write("k\x1B[2J.txt", "hits;prize\n10;100000\n5;2\n");
  RunSound(folder, "draws --range 80 -q -o Tyraji.txt draws.txt");
  RunSound(folder, "forecast --range 80 -q -o Prognoz.txt forecast.txt");
  // ESC [31m, then RIGHT-TO-LEFT OVERRIDE and LEFT-TO-RIGHT ISOLATE.
  const RunResult report = RunSound(
      folder,
      "report --prizes \"$(printf 'k\\033[2J.txt')\" --ticket 1 --currency "
      "\"$(printf '\\033[31m\\342\\200\\256\\342\\201\\246')\" --json "
      "report.json "
      "-o page.html");
  EXPECT_TRUE(HoldsNoRawControl(report.standardOutput))
      << report.standardOutput;
  EXPECT_NE(report.standardOutput.find("\\x1B[31m\\u202E\\u2066"),
            std::string::npos)
      << report.standardOutput;
  EXPECT_NE(report.standardOutput.find("k\\x1B[2J.txt"), std::string::npos)
      << report.standardOutput;
  const std::string json = folder.Read("report.json");
  EXPECT_TRUE(HoldsNoRawControl(json));
  EXPECT_NE(json.find("\\u001b[31m\\u202e\\u2066"), std::string::npos);
  const std::string page = folder.Read("page.html");
  EXPECT_TRUE(HoldsNoRawControl(page));
  EXPECT_NE(page.find("\\x1B[31m\\u202E\\u2066"), std::string::npos);
}

TEST(PrizesWorkflow, WhatDrawsRefusesOfItsPrizes) {
  ScratchFolder folder;
  folder.Write("otos.csv", Export);
  const std::string table = "draws --columns Nr1-Nr5 --range 90 ";
  struct Case {
    std::string arguments;
    std::string error;
  };
  const Case cases[] = {
      {table + "--prize 5=Pay_5 otos.csv",
       "--prize needs --prizes-out, which names the file of the prizes"},
      {table + "--prizes-out p.csv otos.csv",
       "--prizes-out needs --prize, once for each hit class"},
      {table + "--columns Nr1-Nr5 --prizes-out p.csv --prize 5=Pay_5 otos.csv",
       "--prizes-out takes one draw a row, not one per --columns: no export "
       "says which draw of a row its prizes belong to"},
      {table + "--prizes-out p.csv --prize Pay_5 otos.csv",
       "--prize takes H=COLUMN, a count of hits from 0 to 20 and the column "
       "of its prize, not 'Pay_5'"},
      {table + "--prizes-out p.csv --prize 21=Pay_5 otos.csv",
       "--prize takes H=COLUMN, a count of hits from 0 to 20 and the column "
       "of its prize, not '21=Pay_5'"},
      {table + "--prizes-out p.csv --prize 5=Pay_5 --prize 5=Pay_4 otos.csv",
       "--prize gives the prize of 5 hits twice"},
      {table + "--prizes-out p.csv --prize 6=Pay_5 otos.csv",
       "--prize 6=Pay_5: a draw of 5 numbers has no class of 6 hits"},
      {table + "--prizes-out otos.csv --prize 5=Pay_5 otos.csv",
       "--prizes-out would write over otos.csv"},
      {table + "--prizes-out T.txt --prize 5=Pay_5 -o T.txt otos.csv",
       "--output and --prizes-out name the same file"},
      {"draws --prizes-out p.csv --prize 5=Pay_5 otos.csv",
       "--prizes-out reads a table and needs --columns, which chooses its "
       "cells"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const RunResult run = RunCompanionIn(folder, c.arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.errorOutput, "prognoz-files draws: " + c.error +
                                   "\nTry 'prognoz-files draws --help'.\n");
  }
  EXPECT_FALSE(folder.Exists("p.csv"));
  EXPECT_FALSE(folder.Exists("T.txt"));
  EXPECT_EQ(folder.Read("otos.csv"), Export);
}

// Writes Tyraji.txt of the draws 104 (1 2 6) and 105 (3 4 7) of 8 numbers
// and Prognoz.txt of the one combination 1 2 3 into `folder`.
void WriteTwoDrawsAndACombination(ScratchFolder& folder) {
  folder.Write("draws.csv", "104 1 2 6\n105 3 4 7\n");
  folder.Write("forecast.txt", "1 2 3\n");
  ASSERT_EQ(RunCompanionIn(folder, "draws --range 8 -q -o Tyraji.txt draws.csv")
                .exitStatus,
            0);
  ASSERT_EQ(RunCompanionIn(folder, "forecast -q -o Prognoz.txt forecast.txt")
                .exitStatus,
            0);
}

TEST(PrizesWorkflow, WhatReportRefusesOfItsPrizes) {
  ScratchFolder folder;
  ASSERT_NO_FATAL_FAILURE(WriteTwoDrawsAndACombination(folder));
  folder.Write("fixed.txt", "hits;prize\n2;5\n");
  folder.Write("bad.txt", "hits;prize\n2;1,00,000\nx;1\n");
  folder.Write("draws.txt", "draw;hits;prize\n104;2;5\n7;2;1\n8;2;1\n");
  // The prizes of a 5-of-90 lottery's four draws.
  folder.Write("other.txt",
               "draw;hits;prize\n1;2;1000\n2;2;1100\n3;2;900\n4;2;1050\n");
  // The combination has 2 hits in draw 104 and 1 in 105.
  folder.Write("huge.txt",
               "hits;prize\n1;92233720368547758.07\n2;92233720368547758.07\n");
  // A draw of 3 numbers has no class of 4 hits; the draws run from 1.
  folder.Write("beyond.txt", "hits;prize\n3;10\n4;100\n");
  folder.Write("negative.txt", "draw;hits;prize\n-5;2;1\n104;2;5\n");
  struct Case {
    std::string arguments;
    int status;
    std::string errors;
  };
  const Case cases[] = {
      {"--ticket 1", 2,
       "prognoz-files report: --ticket needs --prizes, the file of the "
       "prizes\n"},
      {"--currency Ft", 2,
       "prognoz-files report: --currency needs --prizes, the file of the "
       "prizes\n"},
      {"--prizes fixed.txt", 2,
       "prognoz-files report: --prizes needs --ticket, the stake of one "
       "combination in one draw\n"},
      {"--prizes fixed.txt --ticket 0", 2,
       "prognoz-files report: --ticket takes a price above 0, not '0'\n"},
      {"--prizes fixed.txt --ticket 1,00,0", 2,
       "prognoz-files report: --ticket takes a price, not '1,00,0': the same "
       "mark cuts its digit groups and its decimals\n"},
      {"--prizes fixed.txt --ticket 0,505", 2,
       "prognoz-files report: --ticket takes a price, not '0,505': a third "
       "decimal that is not 0, where an amount is counted in hundredths\n"},
      {"--prizes beyond.txt --ticket 1", 1,
       "beyond.txt:3:1: a draw of 3 numbers has no class of 4 hits\n"
       "prognoz-files report: nothing written\n"},
      {"--prizes negative.txt --ticket 1", 1,
       "negative.txt:2:1: \"-5\" is not a draw number from 1 to 9999\n"
       "prognoz-files report: nothing written\n"},
      {"--prizes fixed.txt --ticket 1 --json fixed.txt", 2,
       "prognoz-files report: --json would write over --prizes\n"},
      {"--prizes missing.txt --ticket 1", 1,
       "missing.txt: cannot be opened: no such file or folder\n"
       "prognoz-files report: nothing written\n"},
      {"--prizes bad.txt --ticket 1", 1,
       "bad.txt:2:5: \"1,00,000\" is not a prize: 2 digits after a "
       "separator, where a group has three and decimals one or two\n"
       "bad.txt:3:1: \"x\" is not a count of hits from 0 to 20\n"
       "prognoz-files report: nothing written\n"},
      {"--prizes huge.txt --ticket 1", 1,
       "huge.txt: the prizes won pass 92233720368547758.07, the most the "
       "report sums exactly\n"
       "prognoz-files report: nothing written\n"},
      {"--prizes fixed.txt --ticket 92233720368547758.07", 1,
       "fixed.txt: the stakes pass 92233720368547758.07, the most the "
       "report sums exactly\n"
       "prognoz-files report: nothing written\n"},
      {"--prizes draws.txt --ticket 1 -q", 0,
       "draws.txt:3: note: draw 7 is not in Tyraji.txt, nor is 1 more draw "
       "of this file\n"},
      // The prizes of another lottery's draws, and of draws before the
      // ones checked: nothing of them can be set against the check.
      {"--prizes other.txt --ticket 1", 1,
       "other.txt:2: note: draw 1 is not in Tyraji.txt, nor are 3 more draws "
       "of this file\n"
       "other.txt: none of its draws is a checked draw: it gives the prizes "
       "of draws 1–4, the checked draws are 104–105; it is the prize file of "
       "other draws or of another lottery\n"
       "prognoz-files report: nothing written\n"},
      {"--prizes draws.txt --ticket 1 --from 2", 1,
       "draws.txt:3: note: draw 7 is not in Tyraji.txt, nor is 1 more draw "
       "of this file\n"
       "draws.txt: none of its draws is a checked draw: it gives the prizes "
       "of draws 7–104, the checked draws are 105; it is the prize file of "
       "other draws or of another lottery\n"
       "prognoz-files report: nothing written\n"},
      {"--prizes other.txt --ticket 1 --lang ru", 1,
       "other.txt:2: примечание: тиража 1 нет в Tyraji.txt, как и ещё 3 "
       "тиражей этого файла\n"
       "other.txt: ни один его тираж не входит в проверенные: в нём выигрыши "
       "тиражей 1–4, а проверены тиражи 104–105; это файл выигрышей других "
       "тиражей или другой лотереи\n"
       "prognoz-files report: ничего не записано\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const RunResult run = RunCompanionIn(folder, "report " + c.arguments);
    EXPECT_EQ(run.exitStatus, c.status);
    const std::string errors =
        c.status == 2 ? c.errors + "Try 'prognoz-files report --help'.\n"
                      : c.errors;
    EXPECT_EQ(run.errorOutput, errors);
  }
}

// "0,500" was read as five hundred.
TEST(PrizesWorkflow, ATicketOfAWholePartOfZeroIsDecimals) {
  ScratchFolder folder;
  ASSERT_NO_FATAL_FAILURE(WriteTwoDrawsAndACombination(folder));
  folder.Write("fixed.txt", "hits;prize\n2;5\n");
  // A whole part of 0 starts no group of thousands: half a unit.
  ASSERT_EQ(RunCompanionIn(folder,
                           "report --prizes fixed.txt --ticket 0,500 --json "
                           "half.json -q")
                .exitStatus,
            0);
  const JsonValue json = JsonValue::Parse(folder.Read("half.json"));
  EXPECT_EQ(Members(json["money"], {"ticket"}),
            std::vector<std::string>{"0.50"});
}

}  // namespace
}  // namespace prognoz
