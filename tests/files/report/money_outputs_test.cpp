// The money figures as the text, the JSON, the CSV and the page give them:
// the small 3-of-8 case with a fixed table, worked by hand, and with a file
// of draws whose prizes are partly not known. Its pairs: draw 104 gives
// combination 1 two hits and 2 none; 105 one and two; 106 one and one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/base/prize_file.h"
#include "files/report/csv.h"
#include "files/report/json.h"
#include "files/report/page.h"
#include "files/report/report_case.h"
#include "files/report/text.h"

namespace prognoz {
namespace {

// The no-break blank the outputs put between an amount and its currency or percent sign. A macro
// is not expanded inside a literal, so the expected texts below are broken off at such a blank and
// joined again by the compiler. A plain blank typed in its place looks the same in an editor and
// fails the comparison.
#define NBSP "\u00A0"

// Takes the content of a prize file, not a path; "prizes.csv" is just the name handed to the
// reader. The amounts may have a decimal comma or point or no decimals: "1", "5,50" and "100.10"
// come out as 1.00, 5.50 and 100.10 in the tests below.
PrizeTable TableOf(const std::string& text) {
  PrizeTable table;
  // EXPECT and not ASSERT, since a failing ASSERT returns without a value and would not compile in
  // a function that returns a table.
  EXPECT_TRUE(ReadPrizeFile("prizes.csv", text, MaxNumbers, table).Ok());
  return table;
}

// 0 hits pay 1.00, 2 hits 5.50 and 3 hits 100.10; a ticket is 2.00. Won:
// 5.50 + 5.50 + 1.00 = 12.00, the stakes 3 draws x 2 combinations x 2.00.
// By chance a pair wins (1.00 * 10 + 5.50 * 15 + 100.10) / 56 = 3.439286,
// six pairs 20.635714: a balance of 8.64 and a ratio of 0.5815.
const PrizeTable FixedTable = TableOf("hits;prize\n0;1\n2;5,50\n3;100.10\n");
// Draw 104: 2 hits pay 5.50; 105: 1 hit not known, 2 hits 3.00; 106 has no
// row. Won at least 8.50 of stakes 6.00.
const PrizeTable DrawTable =
    TableOf("draw;hits;prize\n104;2;5.50\n105;1;\n105;2;3\n");

// The ticket is in minor units, so 200 is a ticket of 2.00. An empty currency leaves out both the
// name and the blank before it, so the tests that pass "" can compare plain text without NBSP.
ReportFigures SmallCaseWith(const PrizeTable& table, MinorUnits ticket,
                            const char* currency = "Ft") {
  ReportInput input = tests::SmallReportInput();
  // The figures get a shared copy of the table, so the caller may pass a temporary, as
  // ExpectThePrizeWords does.
  input.prizes = ReportPrizes{std::make_shared<const PrizeTable>(table),
                              "prizes.csv", ticket, currency};
  return tests::FiguresOf(input);
}

// The money lines of the text: after the verdict, before the last line.
std::string MoneyLines(const std::string& text) {
  // Both markers begin with the line break before their line, so the same words in the middle of a
  // line are not taken for a border.
  const std::size_t start = text.find("\nPrizes: ");
  const std::size_t end = text.find("\nA lottery has no memory");
  // With a border missing the whole text is returned, so that the failed comparison shows what was
  // written instead of throwing from substr.
  if (start == std::string::npos || end == std::string::npos) return text;
  // Leaves out the line break before "Prizes:" and keeps the one that ends the block: with start
  // 10 and end 50 it takes the characters 11 to 50, 40 of them.
  return text.substr(start + 1, end - start);
}

// Figures beyond those at FixedTable: 3 hits bring 100.10 of the 192.60 that the 56 possible draws
// pay a combination, which is 52 %. A draw is held whole by one of the 2 combinations with a
// chance of at most 2/56, so in 3 draws with at most 1 - (54/56)^3 = 0.103. The table has no row
// for 1 hit, which counts as a known prize of 0.00, not as one not known.
TEST(MoneyOutputs, TextOfAFixedTable) {
  // The columns are right-aligned to their widest cell, here "100.10 Ft" for the prize and "11.00
  // Ft" for the sum won. The no-break blank counts as one column there, though it takes two bytes
  // in UTF-8. A change of the largest amount therefore moves the heading and the other rows as
  // well.
  EXPECT_EQ(
      MoneyLines(ReportText(SmallCaseWith(FixedTable, 200), Language::English)),
      "Prizes: prizes.csv, a fixed prize table; a ticket of 2.00" NBSP
      "Ft per combination and draw\n"
      "Stakes 12.00" NBSP "Ft, won 12.00" NBSP "Ft, balance 0.00" NBSP
      "Ft, return 100.00" NBSP
      "%\n"
      "By chance the same forecast wins 20.64" NBSP
      "Ft on average, a balance of 8.64" NBSP
      "Ft; this one won 0.5815 times that.\n"
      "Luck wins 12.00" NBSP "Ft or less half the time and from 1.00" NBSP
      "Ft to 106.60" NBSP
      "Ft 90 times in 100; it wins as much as this forecast or more with a "
      "chance of 0.503 (a simulation of 20000 runs).\n"
      "52 % of chance's average comes from the prizes with 3 hits, which luck "
      "gives in 3 draws with a chance of at most 0.103: most of the time luck "
      "wins less than its average.\n"
      "Hits      Prize  Wins       Won  Prize not known\n"
      "   0    1.00" NBSP "Ft     1   1.00" NBSP
      "Ft                0\n"
      "   1    0.00" NBSP "Ft     0   0.00" NBSP
      "Ft                0\n"
      "   2    5.50" NBSP "Ft     2  11.00" NBSP
      "Ft                0\n"
      "   3  100.10" NBSP "Ft     0   0.00" NBSP
      "Ft                0\n"
      "The biggest wins:\n"
      "  combination 1 (1, 2, 3), draw 104: 2 hits, 5.50" NBSP
      "Ft\n"
      "  combination 2 (3, 4, 5), draw 105: 2 hits, 5.50" NBSP
      "Ft\n"
      "  combination 2 (3, 4, 5), draw 104: 0 hits, 1.00" NBSP "Ft\n");
}

// Won is 5.50 + 3.00 = 8.50, or 141.67 % of the stakes. Chance counts known prizes alone: two
// combinations at 5.50 * 15 / 56 in draw 104 and two at 3.00 * 15 / 56 in draw 105 make 4.55, and
// 8.50 is 1.867 times that. The 3 prizes not known are combination 1 with 1 hit in draw 105 and
// both combinations with 1 hit in draw 106. The pair with 0 hits in draw 104 is not among them: a
// draw that has rows pays nothing for a class without one.
TEST(MoneyOutputs, TextOfPrizesNotKnownSaysAtLeast) {
  // The prizes change from draw to draw, so the table of classes has no Prize column here, and the
  // list of wins ends after the two pairs known to have won something.
  EXPECT_EQ(
      MoneyLines(
          ReportText(SmallCaseWith(DrawTable, 100, ""), Language::English)),
      "Prizes: prizes.csv, the prizes of each draw; a ticket of 1.00 per "
      "combination and draw\n"
      "Only 2 of the 3 checked draws have prizes in prizes.csv; for the others "
      "no prize is known.\n"
      "Stakes 6.00, won at least 8.50, balance at least 2.50, return at least "
      "141.67" NBSP
      "%\n"
      "By chance, leaving out the prizes not known, the same forecast wins "
      "4.55 on average, a balance of -1.45; this one won 1.867 times that.\n"
      "Leaving out the prizes not known, luck wins 5.50 or less half the time "
      "and from 0.00 to 11.50 90 times in 100; it wins as much as this "
      "forecast or more with a chance of 0.259 (a simulation of 20000 runs).\n"
      "The prize is not known for 3 combinations in their draws: the sums won "
      "are at least these.\n"
      "Hits  Wins   Won  Prize not known\n"
      "   0     0  0.00                0\n"
      "   1     0  0.00                3\n"
      "   2     2  8.50                0\n"
      "   3     0  0.00                0\n"
      "The biggest wins:\n"
      "  combination 1 (1, 2, 3), draw 104: 2 hits, 5.50\n"
      "  combination 2 (3, 4, 5), draw 105: 2 hits, 3.00\n");
}

// What the text and the page say of the prizes known, by the prize file:
// a fixed table and a file of every checked draw say nothing more; a file
// whose class nobody reached is not known in one draw says that chance's
// figures leave it out; a file without one of the checked draws says how
// many have prizes, and which sums are at least. In both languages, the
// text's lines and the page's paragraphs alike.
struct PrizeWordsCase {
  // Names the case in the messages of a failed check.
  const char* what;
  // The content of the prize file, as TableOf takes it.
  const char* file;
  std::vector<std::string> english;  // lines the text and the page hold
  // Looked for in the Russian text, with decimal commas where the English has points.
  std::vector<std::string> russian;
  std::vector<std::string> absent;  // in the English text
};

// That `text` holds every one of `lines`.
void ExpectLines(const std::string& text,
                 const std::vector<std::string>& lines) {
  // A plain search that asks for neither the order nor the end of a line, so an entry may be just
  // the beginning of a line, such as "Luck wins ".
  for (const std::string& line : lines)
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// That the page gives each of `lines` as a paragraph of its own, and a
// line that ends in a blank as the start of one.
void ExpectParagraphs(const std::string& page,
                      const std::vector<std::string>& lines) {
  // The same words serve the text and the page, and the page escapes quotes and apostrophes; so
  // the lines of a case must hold neither.
  for (const std::string& line : lines) {
    // The leading quote and bracket close the opening tag of a paragraph with an attribute, which
    // shows that the words begin the paragraph. The end tag is asked for unless the line is marked
    // as a beginning by its last blank.
    const std::string paragraph =
        line.ends_with(' ') ? "\">" + line : "\">" + line + "</p>";
    EXPECT_NE(page.find(paragraph), std::string::npos) << line;
  }
}

// That the text and the page of the small case with the prizes of `c`, at
// a ticket of 1.00, say what `c` says they say.
void ExpectThePrizeWords(const PrizeWordsCase& c) {
  // Stays in force to the end of the function, so failures inside the two helpers called below
  // name the case too.
  SCOPED_TRACE(c.what);
  // One set of figures feeds the text and the page in both languages, so a difference between them
  // comes from the writing and not from the numbers.
  const ReportFigures figures = SmallCaseWith(TableOf(c.file), 100, "");
  const std::string english = ReportText(figures, Language::English);
  ExpectLines(english, c.english);
  ExpectParagraphs(ReportPage(figures, Language::English), c.english);
  // The words that would claim a gap the prize file does not have, or hide that a sum is exact.
  for (const std::string& words : c.absent)
    EXPECT_EQ(english.find(words), std::string::npos) << words << english;
  // The stakes are 3 draws x 2 combinations x 1.00 whatever the file knows: a draw without prizes
  // was still paid for.
  ExpectLines(english, {"Stakes 6.00"});
  // The English texts are built above, before this object exists. It lives to the end of the
  // function, so an English check added below would run while it is alive.
  const tests::Speaking inRussian(Language::Russian);
  ExpectLines(ReportText(figures, Language::Russian), c.russian);
}

TEST(MoneyOutputs, WordsOfWhatIsKnownOfThePrizes) {
  using Case = PrizeWordsCase;
  // The mean is the one of FixedTable, 20.64; with a ticket of 1.00 the stakes are 6.00, hence a
  // balance of 14.64 where a ticket of 2.00 gives 8.64.
  const std::string plainMean =
      "By chance the same forecast wins 20.64 on average, a balance of "
      "14.64; this one won 0.5815 times that.";
  // In the second and third case 2 hits pay 5 in all three draws: 10.00 won against 6 * 5 * 15 /
  // 56 = 8.04, a ratio of 1.244. The empty prize for 3 hits changes the words about chance but not
  // "won", as no combination got there. In the last case draw 106 has no rows, so 4 pairs are left
  // with a mean of 5.36 and the ratio rises to 1.867, while the stakes stay at 6.00.
  const Case cases[] = {
      {"a fixed table",
       "hits;prize\n0;1\n2;5,50\n3;100.10\n",
       {plainMean},
       {"Случайно тот же прогноз выигрывает в среднем 20,64, баланс 14,64; "
        "отношение выигрыша этого прогноза к среднему — 0,5815."},
       {"leaving out", "Leaving out", "Only ", "is not known"}},
      {"every checked draw, every prize known",
       "draw;hits;prize\n104;2;5\n105;2;5\n106;2;5\n",
       {"By chance the same forecast wins 8.04 on average, a balance of "
        "2.04; this one won 1.244 times that.",
        "Luck wins "},
       {"Случайно тот же прогноз выигрывает в среднем 8,04, баланс 2,04; "
        "отношение выигрыша этого прогноза к среднему — 1,244.",
        "Удача в половине случаев выигрывает "},
       {"leaving out", "Leaving out", "Only ", "is not known"}},
      {"a prize not known that no combination reached",
       "draw;hits;prize\n104;2;5\n104;3;\n105;2;5\n106;2;5\n",
       {"By chance, leaving out the prizes not known, the same forecast wins "
        "8.04 on average, a balance of 2.04; this one won 1.244 times that.",
        "Leaving out the prizes not known, luck wins "},
       {"Случайно, без неизвестных выигрышей, тот же прогноз выигрывает в "
        "среднем 8,04, баланс 2,04; отношение выигрыша этого прогноза к "
        "среднему — 1,244.",
        "Без неизвестных выигрышей удача в половине случаев выигрывает "},
       {"Only ", "is not known", "at least"}},
      {"a checked draw without rows",
       "draw;hits;prize\n104;2;5\n105;2;5\n",
       {"Only 2 of the 3 checked draws have prizes in prizes.csv; for the "
        "others no prize is known.",
        "By chance, leaving out the prizes not known, the same forecast wins "
        "5.36 on average, a balance of -0.64; this one won 1.867 times that.",
        "The prize is not known for 2 combinations in their draws: the sums "
        "won are at least these."},
       {"В prizes.csv есть выигрыши только 2 из 3 проверенных тиражей; для "
        "остальных ни один выигрыш неизвестен.",
        "Для 2 комбинаций в их тиражах выигрыш неизвестен: выиграно не "
        "меньше указанного."},
       {}},
  };
  for (const Case& c : cases) ExpectThePrizeWords(c);
}

// The money object is compared in two pieces, before and after the ratio, of which just the first
// digits are fixed here. Amounts are strings, so a reader of the JSON gets "12.00" and not a
// binary fraction; ratios and chances are numbers.
TEST(MoneyOutputs, TheJsonHoldsAmountsAsDecimalStrings) {
  const ReportFigures figures = SmallCaseWith(FixedTable, 200);
  const std::string json = ReportJson(figures);
  const std::string ratio = "0.5815";  // its first digits
  // The two blanks of indentation and the brace belong to the search: they find the member at the
  // top level and not some other use of the word.
  const std::size_t start = json.find("  \"money\": {\n");
  ASSERT_NE(start, std::string::npos) << json;
  const std::size_t ratioAt = json.find("\"observedToExpected\": " + ratio);
  ASSERT_NE(ratioAt, std::string::npos);
  EXPECT_EQ(json.substr(start, ratioAt - start),
            "  \"money\": {\n"
            "    \"prizeFile\": \"prizes.csv\",\n"
            "    \"perDraw\": false,\n"
            "    \"ticket\": \"2.00\",\n"
            "    \"currency\": \"Ft\",\n"
            "    \"stakes\": \"12.00\",\n"
            "    \"won\": \"12.00\",\n"
            "    \"balance\": \"0.00\",\n"
            "    \"returnPercent\": 100.0,\n"
            "    \"expectedWon\": \"20.64\",\n"
            "    \"expectedBalance\": \"8.64\",\n"
            "    ");
  // Skips the digits of the ratio that are not compared and goes on at the end of its line.
  const std::size_t rest = json.find(",\n", ratioAt);
  // The end is told by its indentation of two blanks; the objects and lists inside the money
  // object close further in, so they do not match.
  const std::size_t end = json.find("\n  },\n", rest);
  ASSERT_NE(end, std::string::npos);
  // The chance of winning as much is a plain share of the runs, 10056 / 20000 = 0.5028. The text
  // shows the same figures rounded: 0.503, 52 % and 0.103.
  EXPECT_EQ(
      json.substr(rest, end - rest),
      ",\n"
      "    \"unknownPrizePairs\": 0,\n"
      "    \"checkedDrawsWithoutPrizes\": 0,\n"
      "    \"expectedLeavesOut\": false,\n"
      "    \"chance\": {\"method\": \"simulation\", \"runs\": 20000, "
      "\"poolDraws\": 100000, \"median\": \"12.00\", \"range90\": "
      "[\"1.00\", \"106.60\"], \"pAtLeastWon\": 0.5028, \"runsAtLeastWon\": "
      "10056, \"unlikelyClasses\": {\"fromHits\": 3, \"shareOfMean\": "
      "0.519730010384, \"runSeesAtMost\": 0.103362}},\n"
      "    \"classes\": [\n"
      "      {\"hits\": 0, \"prize\": \"1.00\", \"winningPairs\": 1, \"won\": "
      "\"1.00\", \"unknownPrizePairs\": 0},\n"
      "      {\"hits\": 1, \"prize\": \"0.00\", \"winningPairs\": 0, \"won\": "
      "\"0.00\", \"unknownPrizePairs\": 0},\n"
      "      {\"hits\": 2, \"prize\": \"5.50\", \"winningPairs\": 2, \"won\": "
      "\"11.00\", \"unknownPrizePairs\": 0},\n"
      "      {\"hits\": 3, \"prize\": \"100.10\", \"winningPairs\": 0, "
      "\"won\": \"0.00\", \"unknownPrizePairs\": 0}\n"
      "    ],\n"
      "    \"biggestWins\": [\n"
      "      {\"combination\": 1, \"numbers\": [1, 2, 3], \"drawNumber\": 104, "
      "\"hits\": 2, \"prize\": \"5.50\"},\n"
      "      {\"combination\": 2, \"numbers\": [3, 4, 5], \"drawNumber\": 105, "
      "\"hits\": 2, \"prize\": \"5.50\"},\n"
      "      {\"combination\": 2, \"numbers\": [3, 4, 5], \"drawNumber\": 104, "
      "\"hits\": 0, \"prize\": \"1.00\"}\n"
      "    ]");
  // Combination 1 won 5.50 in draw 104 and nothing for its single hits; less its own stake of 3 x
  // 2.00 that is -0.50.
  EXPECT_NE(json.find("\"bestDrawNumbers\": [104], \"won\": \"5.50\", "
                      "\"balance\": \"-0.50\"}"),
            std::string::npos);
  // Combination 2 won 5.50 for 2 hits and 1.00 for 0 hits, 6.50 in all, which leaves 0.50 over the
  // stake of 6.00.
  EXPECT_NE(json.find("\"bestDrawNumbers\": [105], \"won\": \"6.50\", "
                      "\"balance\": \"0.50\"}"),
            std::string::npos);

  // Without prizes the JSON is as it was; without the chance model the
  // expected amounts are null.
  EXPECT_EQ(ReportJson(tests::FiguresOf(tests::SmallReportInput())).find("won"),
            std::string::npos);
  ReportInput repeat = tests::SmallReportInput();
  // A combination that holds a number twice is outside the chance model. What it won can still be
  // counted, so the money object stays.
  repeat.combinations[1].numbers = {3, 3, 5};
  repeat.prizes = ReportPrizes{std::make_shared<const PrizeTable>(FixedTable),
                               "prizes.csv", 200, ""};
  const std::string noModel = ReportJson(tests::FiguresOf(repeat));
  // An empty currency is written as null, not as an empty string.
  EXPECT_NE(noModel.find("    \"currency\": null,\n"), std::string::npos);
  // The three keys stay and turn null together, so a reader finds the same members with or without
  // a chance model.
  EXPECT_NE(noModel.find("    \"expectedWon\": null,\n"
                         "    \"expectedBalance\": null,\n"
                         "    \"observedToExpected\": null,\n"),
            std::string::npos);
}

TEST(MoneyOutputs, ARunChanceNeverPaysIsSaidBelowOneInTheRuns) {
  // Combination 1 holds all four draws whole: 4 x 100.10 and more, which
  // chance pays about twice in a million runs of four draws.
  ReportInput input = tests::SmallReportInput();
  // In another order than combination 1 holds them: the order of the numbers must not matter for
  // the hits.
  for (ReportDraw& draw : input.draws) draw.numbers = {3, 1, 2};
  // A fourth draw, held whole like the others. Combination 1 then wins 400.40 and combination 2,
  // with the 3 as its single hit, nothing.
  input.draws.push_back({7, 107, {1, 2, 3}});
  input.prizes = ReportPrizes{std::make_shared<const PrizeTable>(FixedTable),
                              "prizes.csv", 200, ""};
  const std::string text =
      ReportText(tests::FiguresOf(input), Language::English);
  // With no run that reaches the sum the text gives a bound in place of a zero: one in 20000 runs
  // is 5.0 · 10⁻⁵.
  EXPECT_NE(text.find("\nLuck wins 14.00 or less half the time and from 3.00 "
                      "to 112.10 90 times in 100; none of 20000 simulated runs "
                      "won as much as this forecast (a chance below 5.0" NBSP
                      "·" NBSP "10⁻⁵).\n"),
            std::string::npos)
      << text;
}

// The last column sums both combinations: draw 104 gives 5.50 + 1.00 = 6.50. A known nothing is
// 0.00, and a draw without rows ends in an empty field. A draw with some prizes known shows their
// sum: 105 gives 3.00 although the prize of its other pair is not known.
TEST(MoneyOutputs, TheCsvEndsInEachDrawsPrizes) {
  EXPECT_EQ(ReportCsv(SmallCaseWith(FixedTable, 200)),
            "draw,hits0,hits1,hits2,hits3,won\n"
            "104,1,0,1,0,6.50\n"
            "105,0,1,1,0,5.50\n"
            "106,0,2,0,0,0.00\n");
  // Draw 106 has no row: what it won is not known.
  EXPECT_EQ(ReportCsv(SmallCaseWith(DrawTable, 100)),
            "draw,hits0,hits1,hits2,hits3,won\n"
            "104,1,0,1,0,5.50\n"
            "105,0,1,1,0,3.00\n"
            "106,0,2,0,0,\n");
}

// A function of its own, so that the template below can call it once for each argument and a
// failure prints the part that is missing.
void ExpectHoldsOne(const std::string& page, const std::string& part) {
  EXPECT_NE(page.find(part), std::string::npos) << part;
}

// Whether the page holds every part, naming each that it lacks.
template <typename... Parts>
void ExpectHolds(const std::string& page, const Parts&... parts) {
  (ExpectHoldsOne(page, parts), ...);
}

TEST(MoneyOutputs, ThePageShowsTheBalanceItsChartAndTheTables) {
  const std::string page =
      ReportPage(SmallCaseWith(FixedTable, 200), Language::English);
  // The data-value attributes hold the bare amount with a point and no currency, for use as a
  // number; the cell shows it with the currency. The combinations are ordered by what they won, so
  // 2 with 6.50 stands before 1 with 5.50, unlike in the list by hits.
  ExpectHolds(
      page,
      std::string("<dd id=\"overview-prizes\">prizes.csv, a fixed prize "
                  "table; a ticket of 2.00" NBSP "Ft per combination and "
                  "draw</dd>"),
      std::string("<td id=\"money-stakes\" data-value=\"12.00\">12.00" NBSP
                  "Ft</td>"),
      std::string("<td id=\"money-won\" data-value=\"12.00\">12.00" NBSP
                  "Ft</td><td id=\"money-expected-won\" "
                  "data-value=\"20.64\">20.64" NBSP "Ft</td>"),
      std::string("<td id=\"money-expected-balance\" data-value=\"8.64\">"
                  "8.64" NBSP "Ft</td>"),
      std::string("<td id=\"money-return\" data-value=\"100.0\">100.00" NBSP
                  "%</td>"),
      std::string("<p id=\"money-expected\">By chance the same forecast wins "
                  "20.64" NBSP "Ft on average, a balance of 8.64" NBSP
                  "Ft; this one won 0.5815 times that.</p>"),
      std::string("<td id=\"money-h3-prize\" data-value=\"100.10\" "
                  "data-label=\"Prize\">100.10" NBSP "Ft</td>"),
      std::string("<td id=\"money-h2-won\" data-value=\"11.00\" "
                  "data-label=\"Won\">11.00" NBSP "Ft</td>"),
      std::string("<tr class=\"biggest-win\"><td class=\"combination\" "
                  "data-label=\"Combination\">1</td><td class=\"numbers\" "
                  "data-label=\"Numbers\">1, 2, 3</td><td class=\"draw\" "
                  "data-label=\"Draw number\">104</td><td class=\"hits\" "
                  "data-label=\"Hits\">2</td><td class=\"prize\" "
                  "data-label=\"Prize\">5.50" NBSP "Ft</td></tr>"),
      std::string("<path id=\"balance-line\" class=\"run-line\" d=\"M"),
      std::string("<path id=\"expected-balance-line\" class=\"expected-line\" "
                  "d=\"M"),
      // The combinations that won most: 2, then 1.
      std::string("<h3>The 2 combinations that won most</h3>"),
      std::string("<tr class=\"combination\"><td class=\"row\" "
                  "data-label=\"Combination\">2</td><td class=\"numbers\" "
                  "data-label=\"Numbers\">3, 4, 5</td><td class=\"won\" "
                  "data-label=\"Won\">6.50" NBSP "Ft</td><td "
                  "class=\"balance\" data-label=\"Balance\">0.50" NBSP
                  "Ft</td></tr>\n"
                  "<tr class=\"combination\"><td class=\"row\" "
                  "data-label=\"Combination\">1</td>"),
      std::string("<p id=\"balance-note\" class=\"note\">"));
  // The section follows the chance table's verdict.
  EXPECT_LT(page.find("id=\"verdict\""), page.find("<section id=\"money\">"));

  // The same page with prizes partly not known: "at least" goes into the shown cell, while
  // data-value stays the plain sum.
  const std::string unknown =
      ReportPage(SmallCaseWith(DrawTable, 100), Language::English);
  ExpectHolds(unknown,
              std::string("<td id=\"money-won\" data-value=\"8.50\">at least "
                          "8.50" NBSP "Ft</td>"),
              std::string("<p id=\"money-unknown\" class=\"note\">The prize "
                          "is not known for 3 combinations in their draws"),
              std::string("<p id=\"money-no-rows\" class=\"note\">Only 2 of "
                          "the 3 checked draws have prizes in prizes.csv"));
  // The draws with prizes are said before any sum.
  EXPECT_LT(unknown.find("money-no-rows"), unknown.find("money-table"));
  // With prizes by draw a class has no single prize, so the table has no such cells.
  EXPECT_EQ(unknown.find("money-h1-prize"), std::string::npos);

  ReportInput repeat = tests::SmallReportInput();
  // Holds 3 twice, which the chance model does not cover; the page must give that reason and leave
  // out the expected figures.
  repeat.combinations[1].numbers = {3, 3, 5};
  repeat.prizes = ReportPrizes{std::make_shared<const PrizeTable>(FixedTable),
                               "prizes.csv", 200, ""};
  const std::string noModel =
      ReportPage(tests::FiguresOf(repeat), Language::English);
  ExpectHolds(noModel,
              std::string("<p id=\"money-no-model\" class=\"note\">Expected "
                          "prizes are not given: combination 2 holds 3 "
                          "twice.</p>"));
  // Neither an empty column in the table nor a line in the chart may be left behind.
  EXPECT_EQ(noModel.find("money-expected-won"), std::string::npos);
  EXPECT_EQ(noModel.find("expected-balance-line"), std::string::npos);
}

// The currency is free text that appears in many cells and sentences of the page, so one place
// that writes it raw is enough to fail the search over the whole page.
TEST(MoneyOutputs, ACurrencyFromTheCommandLineIsEscaped) {
  const std::string page =
      ReportPage(SmallCaseWith(FixedTable, 200, "<b>&"), Language::English);
  EXPECT_EQ(page.find("<b>&"), std::string::npos);
  // The exact result also fixes that the text is escaped once: a second pass would turn "&lt;"
  // into "&amp;lt;".
  EXPECT_NE(page.find("12.00" NBSP "&lt;b&gt;&amp;</td>"), std::string::npos);
}

}  // namespace
}  // namespace prognoz
