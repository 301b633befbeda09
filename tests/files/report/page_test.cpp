// The report page: the chance table's cells, the charts, the lists, both
// languages, escaping, a check the chance model does not apply to, and the
// size at full capacity.
#include "files/report/page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "files/report/report_case.h"

namespace prognoz {
namespace {

using tests::FiguresOf;
using tests::SmallReportInput;

// Takes one part, so that a failure names the missing piece and does not print the whole page.
void ExpectHoldsOne(const std::string& page, const std::string& part) {
  EXPECT_NE(page.find(part), std::string::npos) << part;
}

// The opposite check. It searches the whole page, style rules and attributes included, so a part
// must be specific enough not to match those.
void ExpectLacksOne(const std::string& page, const std::string& part) {
  EXPECT_EQ(page.find(part), std::string::npos) << part;
}

// Whether the page holds every part, naming each that it lacks; the parts
// are arguments, not a list, so that long ones can be split over lines.
template <typename... Parts>
void ExpectHolds(const std::string& page, const Parts&... parts) {
  (ExpectHoldsOne(page, parts), ...);
}

// A fold over the comma operator calls the check for the parts from left to right, and one failure
// does not stop the rest.
template <typename... Parts>
void ExpectLacks(const std::string& page, const Parts&... parts) {
  (ExpectLacksOne(page, parts), ...);
}

// Moves on by one character after a match, so overlapping matches would count too; the parts
// counted in this file cannot overlap themselves.
std::size_t Occurrences(const std::string& page, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = page.find(part); at != std::string::npos;
       at = page.find(part, at + 1))
    ++count;
  return count;
}

// The 6 pairs of a combination and a draw are set against 6 * (10, 30, 15, 1) / 56 for 0 to 3
// hits: 1.071, 3.214, 1.607 and 0.1071. All hits together are 7 against 6 * 3 * 3 / 8 = 6.75, and
// z is 0.25 / 1.677 = 0.15.
TEST(ReportPage, ChanceTableHoldsEveryClassBesideChance) {
  const std::string page =
      ReportPage(FiguresOf(SmallReportInput()), Language::English);
  // A cell shows the figure rounded and carries it with more digits in data-value. Phones show a
  // row as a card without the heading, which is why the cells of such a table repeat it in
  // data-label.
  ExpectHolds(
      page,
      "<tr id=\"chance-h0\"><th>0</th><td id=\"chance-h0-observed\" "
      "data-value=\"1\">1</td><td id=\"chance-h0-expected\" "
      "data-value=\"1.07142857143\">1.071</td><td id=\"chance-h0-ratio\" "
      "data-value=\"0.933333333333\">0.9333</td></tr>",
      "<td id=\"chance-h2-observed\" data-value=\"2\">2</td><td "
      "id=\"chance-h2-expected\" data-value=\"1.60714285714\">1.607</td>"
      "<td id=\"chance-h2-ratio\" "
      "data-value=\"1.24444444444\">1.244</td>",
      "<td id=\"chance-h3-observed\" data-value=\"0\">0</td><td "
      "id=\"chance-h3-expected\" "
      "data-value=\"0.107142857143\">0.1071</td>",
      "<thead><tr><th>Hits</th><th>Seen</th><th>By chance</th><th>Ratio</th>"
      "</tr></thead>",
      // The figures that tell, a card each on a phone; the standard
      // deviation and z a tap away.
      "<table id=\"matches-table\" class=\"cards\">\n<thead><tr><th></th>"
      "<th>Seen</th><th>By chance</th><th>Ratio</th><th>By chance, 95 times "
      "in 100</th><th>p</th></tr></thead>",
      "<tr><th>All hits together</th><td id=\"matches-observed\" "
      "data-value=\"7\" data-label=\"Seen\">7</td><td "
      "id=\"matches-expected\" data-value=\"6.75\" data-label=\"By "
      "chance\">6.750</td><td id=\"matches-ratio\" "
      "data-value=\"1.03703703704\" data-label=\"Ratio\">1.037</td><td "
      "id=\"matches-range\" data-label=\"By chance, 95 times in "
      "100\">4–10</td><td id=\"matches-p\" data-value=\"0.554767\" "
      "data-label=\"p\">0.555 (exact)</td></tr>",
      "<details id=\"matches-details\"><summary>More figures</summary>\n"
      "<table id=\"matches-more\">\n<tbody>\n<tr><th>Standard "
      "deviation</th><td id=\"matches-sd\" "
      "data-value=\"1.67705098312\">1.677</td></tr>\n<tr><th>z</th><td "
      "id=\"matches-z\" data-value=\"0.1490711985\">0.15</td></tr>",
      "<p id=\"matches-sentence\">p, the chance that luck alone gives as "
      "many hits or more: 0.555 (exact).</p>",
      "<p id=\"matches-method\" class=\"note\">p is counted exactly: every "
      "way the checked draws can come out is weighed by its chance.",
      "<p id=\"verdict\" class=\"verdict no-better\">The forecast was not "
      "shown to be better than chance: luck alone may well do as much (p = "
      "0.555).</p>",
      "<p id=\"terms\">A hit is a number of a combination that was drawn. "
      "&quot;By chance&quot; is what luck alone gives:",
      "<p id=\"memory-note\" class=\"note\">A lottery has no memory: a "
      "forecast that beat chance on past draws says nothing certain of the "
      "next draw.</p>");
  // One row for each class from 0 to 3 hits, the classes nobody reached included.
  EXPECT_EQ(Occurrences(page, "<tr id=\"chance-h"), 4u);
}

// The bars run from y 44 to 268, 224 units for the 3 draws. For 2 hits, the one draw without such
// a combination takes 74.7 at the bottom and the two draws with one take 149.3 above it: 44 +
// 149.3 = 193.3, where the lower part begins.
TEST(ReportPage, ChartsAreInlineSvgWithABarOfTheDrawsPerClass) {
  const std::string page =
      ReportPage(FiguresOf(SmallReportInput()), Language::English);
  // In the frequency path a number is 10 units wide, 8 of them bar, and one unit high for each
  // time it was drawn. So number 2 starts at height 0 and is 2 high, while its neighbours start at
  // 1. The class nobody reached gets a written 0 in place of a bar.
  ExpectHolds(
      page, "<svg id=\"draw-chart\" class=\"chart\" viewBox=\"0 0 900 344\"",
      // Draws 104 and 105 have one combination with 2 hits each, 106 none;
      // no draw has one with 3: a bar of all three draws for each class.
      "<g id=\"draw-chart-h2\"><rect class=\"bucket-0\" x=\"194\" "
      "y=\"193.3\" width=\"222\" height=\"74.7\" data-draws=\"1\"><title>2 "
      "hits; combinations in a draw: 0; draws: 1</title></rect><rect "
      "class=\"bucket-1\" x=\"194\" y=\"44\" width=\"222\" "
      "height=\"149.3\" data-draws=\"2\">",
      "<g id=\"draw-chart-h3\"><rect class=\"bucket-0\" x=\"564\" "
      "y=\"44\" width=\"222\" height=\"224\" data-draws=\"3\">",
      "<p id=\"draw-chart-legend\" class=\"legend\">Combinations with that "
      "many hits in one draw: <span class=\"key\"><span class=\"swatch "
      "bucket-0\"></span>0</span> <span class=\"key\"><span class=\"swatch "
      "bucket-1\"></span>1</span></p>",
      ">104</text>", ">106</text>", "<svg id=\"class-chart\"",
      "<text x=\"735.1\" y=\"264\" text-anchor=\"middle\" "
      "class=\"zero\">0</text>",
      "<svg id=\"frequency-chart\"",
      // Number 2 was drawn twice, every other one once.
      "<path id=\"frequency-bars\" class=\"frequency\" d=\"M1 1h8v1h-8zM11 "
      "0h8v2h-8zM21 1h8v1h-8z",
      "<line id=\"expected-frequency\"");
  // Three observed bars (class 3 has none), four expected ones, a legend
  // entry for each kind; and the run's line and band.
  EXPECT_EQ(Occurrences(page, "<rect class=\"observed\" x="), 3u);
  EXPECT_EQ(Occurrences(page, "<rect class=\"expected\" x="), 4u);
  ExpectHolds(page,
              "<text class=\"legend\" x=\"120\" y=\"26\"><tspan "
              "class=\"observed\">■</tspan>\u00A0Seen<tspan "
              "class=\"expected\" dx=\"1.2em\">■</tspan>\u00A0By "
              "chance</text>");
  // The bars of the frequency chart are one path together, and the run chart adds its line and its
  // band.
  EXPECT_EQ(Occurrences(page, "<path "), 3u);
  // Two parts for 2 hits and one for 3 hits: a group without draws gets no rectangle of zero
  // height.
  EXPECT_EQ(Occurrences(page, "<rect class=\"bucket-"), 3u);
}

// A forecast of many combinations: the counts of a draw run into groups,
// the low ones above 1 merged first, and never more than eight colours.
TEST(ReportPage, TheDrawChartGroupsLargeCountsIntoEightColours) {
  // The draws are kept, so 104 still is 1 2 6 and gives 2 hits to the whole forecast at once.
  ReportInput input = SmallReportInput();
  // Must cover the 20 that the new combinations hold. No draw has that number, so it adds no hit.
  input.numberRange = 20;
  // The new rows begin at 1 again, so the old combinations have to go first.
  input.combinations.clear();
  // 300 combinations holding 1 and 2: 2 hits in every draw of 1 2 6.
  for (int row = 1; row <= 300; ++row)
    input.combinations.push_back({row, {1, 2, 20}});
  const std::string page = ReportPage(FiguresOf(input), Language::English);
  EXPECT_EQ(Occurrences(page, "<span class=\"swatch bucket-"), 8u);
  // The groups are 0, 1, then 2–9 and on to 200 or more. All 300 combinations have 2 hits in draw
  // 104, so that draw falls into the last group.
  ExpectHolds(page, "bucket-1\"></span>1</span>",
              "bucket-2\"></span>2–9</span>",
              "bucket-7\"></span>200 or more</span>",
              "<title>2 hits; combinations in a draw: 200 or more; draws: "
              "1</title>");
  // The groups are numbered from 0, so the eighth is bucket-7.
  ExpectLacks(page, "bucket-8");
}

TEST(ReportPage, RunChartIsTheMatchesLessExpectedInsideChancesBand) {
  const std::string page =
      ReportPage(FiguresOf(SmallReportInput()), Language::English);
  // 2, 3 and 2 matches against 2.25 a draw: -0.25, 0.5, 0.25 after each;
  // the band reaches 2 * 1.677 at the end, so the scale runs from -4 to 4
  // in steps of 2, 28 units to 1.
  ExpectHolds(page, "<svg id=\"run-chart\" class=\"chart\"",
              "<path id=\"run-line\" class=\"run-line\" d=\"M120 156L366.7 "
              "163L613.3 142L860 149\"/>",
              "<path id=\"run-band\" class=\"band\" d=\"M120 156L366.7 "
              "101.8L613.3 79.3L860 62.1L860 249.9L613.3 232.7L366.7 210.2L120 "
              "156Z\"/>",
              ">-4</text>", ">4</text>",
              "<p id=\"run-note\" class=\"note\">The line rises when the "
              "forecast gets more hits than chance gives on average");
}

TEST(ReportPage, SelfContainedWithoutScript) {
  const std::string page =
      ReportPage(FiguresOf(SmallReportInput()), Language::English);
  // A search backwards from position 0 can match at the very start alone, so this asks for a
  // beginning without scanning the page.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
                       "charset=\"utf-8\">\n",
                       0),
            0u);
  // The closing tags as the last bytes also show that the page was written to its end.
  EXPECT_TRUE(page.ends_with("</body>\n</html>\n"));
  // Covers what loads something from outside in markup and in styles. "http" also rules out a
  // namespace address on the charts, which inline SVG in HTML does not need.
  ExpectLacks(page, "<script", "src=", "href=", "url(", "@import", "http",
              "<link", "<img", "<iframe", "<object");
}

// Combination 1 has 4 hits in all; combination 2 has 2 + 1 = 3 and so ties with the added rows,
// where the lower row number puts it first. The list ends at 20 of the 25.
TEST(ReportPage, BestCombinationsByMatchesThenRow) {
  ReportInput input = SmallReportInput();
  // 25 combinations: rows 3 to 25 tie with 3 matches and one hit in every
  // draw, so rows 3 to 20 follow rows 1 and 2 and the rest are left out.
  for (int row = 3; row <= 25; ++row)
    input.combinations.push_back({row, {6, 7, 8}});
  const std::string page = ReportPage(FiguresOf(input), Language::English);
  // The best draws are those with the most hits of that combination, ties included: 6, 7, 8 has
  // one hit in each draw, so it lists all three.
  ExpectHolds(page, "<h2>The 20 combinations with the most hits</h2>",
              "<tr class=\"combination top-win\"><td class=\"row\" "
              "data-label=\"Combination\">1</td><td class=\"numbers\" "
              "data-label=\"Numbers\">1, 2, 3</td><td class=\"matches\" "
              "data-label=\"All hits\">4</td><td class=\"best-hits\" "
              "data-label=\"Most in one draw\">2</td><td "
              "class=\"best-draws\" data-label=\"In draws\">104</td></tr>\n"
              "<tr class=\"combination top-win\"><td class=\"row\" "
              "data-label=\"Combination\">2</td>",
              "data-label=\"Combination\">3</td><td class=\"numbers\" "
              "data-label=\"Numbers\">6, 7, 8</td><td class=\"matches\" "
              "data-label=\"All hits\">3</td><td class=\"best-hits\" "
              "data-label=\"Most in one draw\">1</td><td "
              "class=\"best-draws\" data-label=\"In draws\">104, 105, "
              "106</td></tr>",
              "data-label=\"Combination\">20</td>");
  // The attribute is left open in the search, so that rows marked "combination top-win" are
  // counted with the plain ones.
  EXPECT_EQ(Occurrences(page, "<tr class=\"combination"), 20u);
  // Row 21 ties with row 20 and is the first one cut off.
  ExpectLacks(page, "data-label=\"Combination\">21</td>");
  // The heading says how many it lists.
  ExpectHolds(ReportPage(FiguresOf(SmallReportInput()), Language::English),
              "<h2>The 2 combinations with the most hits</h2>");
}

// No combination holds 6, 7 or 8, so the most in one draw is 0 and all 15 draws tie as the best.
// The list gives the first ten and counts the others: 15 - 10 = 5.
TEST(ReportPage, LongListsOfBestDrawsAreCut) {
  ReportInput input = SmallReportInput();
  // The three draws of the small case have hits; left in, they would be the best ones and the
  // lists would be short.
  input.draws.clear();
  for (int row = 1; row <= 15; ++row)
    input.draws.push_back({row, 500 + row, {6, 7, 8}});
  const std::string english = ReportPage(FiguresOf(input), Language::English);
  // Neither combination hits: every draw is its best.
  ExpectHolds(english,
              "data-label=\"In draws\">501, 502, 503, 504, 505, 506, 507, "
              "508, 509, 510 and 5 more</td>");
  // Created after the English page is built, and alive to the end of the test while the Russian
  // one is.
  const tests::Speaking russian(Language::Russian);
  ExpectHolds(ReportPage(FiguresOf(input), Language::Russian),
              "510 и ещё 5</td>");
}

// The total counts the pairs with that many hits, the average divides it by the checked draws: 2 /
// 3 = 0.6667. Classes 0 and 1 are left to the chance table.
TEST(ReportPage, SummaryOfTheClassesAboveOne) {
  const std::string page =
      ReportPage(FiguresOf(SmallReportInput()), Language::English);
  ExpectHolds(page,
              "<tr id=\"summary-h2\"><th>2</th><td "
              "id=\"summary-h2-total\" data-value=\"2\">2</td><td "
              "id=\"summary-h2-average\" "
              "data-value=\"0.666666666667\">0.6667</td></tr>\n"
              "<tr id=\"summary-h3\"><th>3</th><td "
              "id=\"summary-h3-total\" data-value=\"0\">0</td>");
  ReportInput input = SmallReportInput();
  // With one number to a combination there is no class from 2 hits up, so the summary, the bars of
  // the draw chart and their legend give way to a sentence.
  input.numbersPerCombination = 1;
  const std::string none = ReportPage(FiguresOf(input), Language::English);
  ExpectLacks(none, "id=\"class-summary\"", "<g id=\"draw-chart-h",
              "draw-chart-legend");
  ExpectHolds(none, "No combination can have more than 1 hit.");
}

// The language changes the words and the decimal sign of what is shown. The ids and the data-value
// attributes stay as in English: 0.107142857143 in the attribute, 0,1071 in the cell. The nouns
// take the form their number asks for, as in "3 тиража" and "2 комбинации по 3 числа".
TEST(ReportPage, InRussian) {
  const tests::Speaking russian(Language::Russian);
  const std::string page =
      ReportPage(FiguresOf(SmallReportInput()), Language::Russian);
  ExpectHolds(
      page, "<html lang=\"ru\">",
      "<h1>Лучше ли прогноз случайного выбора?</h1>",
      "<dd id=\"overview-lottery\">3 из 8</dd>",
      "<dd id=\"overview-range\">3 тиража, строки 4–6, номера тиражей "
      "104–106</dd>",
      "<dd id=\"overview-forecast\">2 комбинации по 3 числа</dd>",
      "<p id=\"terms\">Совпадение — число из комбинации, выпавшее в тираже. "
      "«Случайно» — то, что даёт одна удача: тот же прогноз против тиражей, "
      "выпавших наугад, где любой набор чисел так же вероятен, как любой "
      "другой, а каждый тираж не зависит от других.</p>",
      "<h2>Совпадения: сколько было и сколько даёт случай</h2>\n<p>Каждая "
      "комбинация сравнивается с каждым проверенным тиражом; каждое такое "
      "сравнение считается один раз, по числу совпадений, рядом с тем, "
      "сколько их в среднем даёт случай, и отношением одного к другому.</p>",
      "<thead><tr><th>Совпадений</th><th>Было</th><th>Случайно</th>"
      "<th>Отношение</th></tr></thead>",
      "<tr><th>Всего совпадений</th><td id=\"matches-observed\" "
      "data-value=\"7\" data-label=\"Было\">7</td>",
      "<td id=\"matches-range\" data-label=\"Случайно, в 95 случаях из "
      "100\">4–10</td>",
      "<summary>Другие показатели</summary>", "<th>Стандартное отклонение</th>",
      "<p id=\"matches-sentence\">p — вероятность, что одна удача даст "
      "столько совпадений или больше: 0,555 (точно).</p>",
      "<p id=\"matches-method\" class=\"note\">p подсчитано точно: учтён "
      "каждый возможный исход проверенных тиражей с его вероятностью. В 95 "
      "случаях из 100 одна удача даёт общее число совпадений в пределах "
      "разброса случая.</p>",
      "<p id=\"rare-none\">Здесь нет выигрыша настолько редкого, чтобы "
      "проверять его отдельно.</p>",
      "<p id=\"verdict\" class=\"verdict no-better\">Не доказано, что "
      "прогноз лучше случайного выбора: одна удача вполне может дать "
      "столько же (p = 0,555).</p>",
      "<th>Комбинация</th>",
      "<td id=\"chance-h3-expected\" "
      "data-value=\"0.107142857143\">0,1071</td>",
      "У лотереи нет памяти",
      "<h2>Совпадения сверх среднего при случае, нарастающим итогом по "
      "тиражам</h2>",
      "<p id=\"run-note\" class=\"note\">Линия поднимается, когда у "
      "прогноза больше совпадений, чем в среднем даёт случай, и опускается, "
      "когда меньше. Полоса — то, где одна удача остаётся в 95 случаях из 100 "
      "на каждом тираже, поэтому и прогноз без всякого умения время от "
      "времени из неё выходит.</p>",
      "<title id=\"draw-chart-title\">Сколько комбинаций набирали в тираже "
      "2, 3, … совпадения</title>",
      "<p id=\"draw-chart-legend\" class=\"legend\">Комбинаций с таким "
      "числом совпадений в одном тираже:",
      "<title>совпадений: 2; комбинаций в тираже: 1; тиражей: 2</title>",
      "<h2>2 комбинации с наибольшим числом совпадений</h2>",
      "data-label=\"Больше всего в тираже\">2</td>",
      "<h2>Комбинации с 2 и более совпадениями: всего и в среднем на "
      "тираж</h2>");
  // The first two would be English headings left over; the search minds capitals, so the class
  // name "observed" of the bars does not match. The others would be the word for a pair, which the
  // page is not to use with its readers.
  ExpectLacks(page, "Observed", "Seen", "pair", "пар");
}

// The names of the files are text from outside and can hold markup, quotes or bytes that are not
// UTF-8.
TEST(ReportPage, NamesFromOutsideAreEscaped) {
  ReportInput input = SmallReportInput();
  input.historyName = "<script>alert(1)</script>/Tyraji.txt";
  // 0xFF cannot occur in UTF-8. The page declares that encoding, so the byte has to come out as
  // the replacement character U+FFFD, the three bytes EF BF BD. The point after the escape ends
  // it: a hexadecimal digit there would be read as part of it.
  input.forecastName = "a&b \"q\" \xff.txt";
  const std::string page = ReportPage(FiguresOf(input), Language::English);
  ExpectHolds(page,
              "<dd id=\"overview-files\">&lt;script&gt;alert(1)&lt;/"
              "script&gt;/Tyraji.txt, a&amp;b &quot;q&quot; "
              "\xEF\xBF\xBD.txt</dd>");
  // The raw byte must be gone as well, not just have the replacement beside it.
  ExpectLacks(page, "<script", "\xff");
}

TEST(ReportPage, WithoutTheChanceModelNoExpectedFigures) {
  ReportInput input = SmallReportInput();
  // 12 lies outside 1..8, so the chance model does not apply, but hits are still counted: 1 + 1 +
  // 0 here and 0 + 2 + 1 for combination 2 make the 5 of the table, and 3 of the pairs have
  // exactly one hit.
  input.combinations[0].numbers[1] = 12;  // {1 12 3}: 1, 1 and 0 hits
  const std::string page = ReportPage(FiguresOf(input), Language::English);
  ExpectHolds(
      page, "<thead><tr><th>Hits</th><th>Seen</th></tr></thead>",
      "<tr id=\"chance-h1\"><th>1</th><td id=\"chance-h1-observed\" "
      "data-value=\"3\">3</td></tr>",
      "<tr><th>All hits together</th><td id=\"matches-observed\" "
      "data-value=\"5\">5</td></tr>",
      "<p id=\"verdict\" class=\"verdict not-applicable\">Chance cannot be "
      "judged here: combination 1 holds 12, outside 1..8. No expected "
      "figures are given.</p>",
      "<p id=\"memory-note\"");
  // The first two are endings of ids, so they catch such a cell in whichever table it stands. The
  // rest are the parts of the page that rest on chance: the run chart, the rare wins, the expected
  // bars and line, and the further figures.
  ExpectLacks(page, "-expected\"", "-ratio\"", "matches-sd", "run-chart",
              "rare-wins", "Rare wins",
              "<rect class=\"expected\" x=", "expected-frequency",
              "<th>By chance", "matches-details");
}

// A draw is held whole with a chance of 1/4060 = 0.0002463, and ten times that, 0.002463, is what
// chance gives on average. Two or more such draws out of ten come with about 45 / 4060² = 2.7 ·
// 10⁻⁶, the p of the row. The verdict gives a larger one, 7.4 · 10⁻⁶, as it allows for both
// checks.
TEST(ReportPage, TopWinsAndTheCautionComeFirstAndTheRareClassDecides) {
  const std::string page =
      ReportPage(FiguresOf(tests::HeldDrawsInput()), Language::English);
  const std::size_t caution = page.find("<p id=\"caution\" class=\"caution\">");
  const std::size_t wins = page.find("<section id=\"top-wins-section\">");
  const std::size_t chance = page.find("<section id=\"chance\">");
  // A reader should meet the caution before the wins it casts doubt on, and both before the table.
  // A search that finds nothing gives the largest value, so a missing caution or list of wins
  // fails the comparison after it.
  EXPECT_LT(page.find("</dl>"), caution);
  EXPECT_LT(caution, wins);
  EXPECT_LT(wins, chance);
  ExpectHolds(
      page,
      "<p id=\"caution\" class=\"caution\">Caution: combination 1 holds every "
      "number of draw 24, one of the checked draws, and a combination holds "
      "a checked draw whole 1 more time.",
      "<h2>Wins with 3 hits</h2>\n<div class=\"table-box\">\n<table "
      "id=\"top-wins\" class=\"cards\">\n<thead><tr><th>Combination</th>"
      "<th>Numbers</th><th>Draw number</th><th>Hits</th></tr></thead>\n"
      "<tbody>\n<tr class=\"top-win\"><td class=\"combination\" "
      "data-label=\"Combination\">1</td><td class=\"numbers\" "
      "data-label=\"Numbers\">1, 2, 3</td><td class=\"draw\" "
      "data-label=\"Draw number\">24</td><td class=\"hits\" "
      "data-label=\"Hits\">3</td></tr>\n<tr class=\"top-win\">",
      "data-label=\"Draw number\">29</td>",
      "<thead><tr><th>Hits</th><th>Draws with such a win</th><th>Chance in "
      "one draw</th><th>By chance</th><th>p</th></tr></thead>",
      "<tr id=\"rare-h3\"><th data-label=\"Hits\">3</th><td "
      "id=\"rare-h3-draws\" data-value=\"2\" data-label=\"Draws with such "
      "a win\">2</td><td id=\"rare-h3-per-draw\" "
      "data-value=\"0.000246305418719\" data-label=\"Chance in one "
      "draw\">0.0002463</td><td id=\"rare-h3-expected\" "
      "data-value=\"0.00246305418719\" data-label=\"By "
      "chance\">0.002463</td><td id=\"rare-h3-p\" data-value=\"2.7264e-06\" "
      "data-label=\"p\">2.7\u00A0·\u00A010⁻⁶</td></tr>",
      "<p id=\"verdict-note\">The verdict weighs all 2 checks:",
      // A better verdict that comes with the caution: in its colour, the
      // caution first.
      "<p id=\"verdict\" class=\"verdict better caution\">Caution: a "
      "combination holds every number of a checked draw, as a forecast "
      "written after its draws does; what follows holds only if the "
      "forecast was made before them. The forecast did better than chance: "
      "luck alone does as well less often than 5 times in 100 (p ≤ "
      "7.4\u00A0·\u00A010⁻⁶). It was decided by 2 draws with 3 hits, where "
      "chance gives 0.002463 on average.</p>\n<p id=\"verdict-checks\">There "
      "were 2 checks, all hits together and 1 rare win, and of several "
      "checks one may come out well by luck alone; so the verdict&#39;s p "
      "allows for all of them and is above the best one&#39;s, "
      "2.7\u00A0·\u00A010⁻⁶.</p>",
      "<tr class=\"combination top-win\"><td class=\"row\" "
      "data-label=\"Combination\">1</td>");
}

TEST(ReportPage, NoTopWinNorRareClassIsSaidSo) {
  ReportInput input = SmallReportInput();
  // A single combination whose best is one hit, so it has no win to list and its row is not marked
  // as one.
  input.combinations = {{1, {6, 7, 8}}};  // one hit in every draw
  const std::string page = ReportPage(FiguresOf(input), Language::English);
  ExpectHolds(page,
              "<p id=\"top-wins-none\">No combination had 2 or more hits in "
              "a checked draw.</p>",
              "<p id=\"rare-none\">No win is rare enough here to be checked "
              "on its own.</p>",
              "<tr class=\"combination\"><td class=\"row\" "
              "data-label=\"Combination\">1</td>",
              "<div class=\"table-box\">\n<table id=\"chance-table\">");
  // The closing quotes matter: without them the first part would also match the id
  // "top-wins-none", which this page does hold, and the last one would match names that go on
  // after it.
  ExpectLacks(page, "id=\"top-wins\"", "id=\"caution\"", "id=\"rare-wins\"",
              "top-win\"");
}

// Equal numbers are counted for each place they stand in: 1 twice in the draw and twice in the
// combination makes 2 x 2 = 4 hits, more than the top class of 3. The table has no row for that,
// so the pair is told in a sentence and does not vanish.
TEST(ReportPage, PairsInNoClassAreSaid) {
  ReportInput input = SmallReportInput();
  input.draws[0].numbers = {1, 1, 2};
  input.combinations[0].numbers = {1, 1, 3};
  ExpectHolds(ReportPage(FiguresOf(input), Language::English),
              "<p id=\"above-top-class\">Times a combination had more than 3 "
              "hits in a draw, which only repeated numbers give and no row of "
              "the table counts: 1.</p>");
}

// 20 of 80 at full capacity, 3000 draws and 3000 combinations of 20
// numbers, 10 compared, with hit counts that fill every class from 2 to 10
// in every draw.
ReportFigures FullCapacityFigures() {
  constexpr int Draws = 3000;
  constexpr int Combinations = 3000;
  ReportInput input;
  input.numbersPerDraw = 20;
  input.numberRange = 80;
  input.numbersPerCombination = 20;
  for (int row = 1; row <= Draws; ++row) {
    ReportDraw& draw = input.draws.emplace_back();
    // Draws and rows are numbered alike from 1; the list of numbers starts empty and is filled
    // below.
    draw = {row, row, {}};
    // Steps of 4 over 20 numbers go once around the 80, so the numbers of a draw differ and lie in
    // 1..80: row 1 gives 2, 6, and so on to 78. A repeated number would put the input outside the
    // chance model.
    for (int i = 0; i < 20; ++i) draw.numbers.push_back((row + 4 * i) % 80 + 1);
  }
  for (int row = 1; row <= Combinations; ++row) {
    ReportCombination& combination = input.combinations.emplace_back();
    combination.row = row;
    // Steps of 3 span 57, less than 80, so these differ from each other too.
    for (int i = 0; i < 20; ++i)
      combination.numbers.push_back((row + 3 * i) % 80 + 1);
  }
  // One buffer for all draws: the function below fills it anew on each call, so the span it
  // returns holds the counts of a draw until the next call.
  std::vector<std::int32_t> hits(Combinations);
  // The hits are handed in and not counted from the numbers above, which lets the test choose how
  // they are spread over the classes.
  return BuildReportFigures(input, [&hits](std::size_t draw) {
    // The remainder runs through 0 to 10, so 3000 combinations put 272 or 273 into each class, and
    // the shift by the draw changes which combinations they are.
    for (std::size_t c = 0; c < hits.size(); ++c)
      hits[c] = static_cast<std::int32_t>((c + draw) % 11);
    return std::span<const std::int32_t>(hits);
  });
}

TEST(ReportPage, FullCapacityStaysUnderThreeMegabytes) {
  const ReportFigures figures = FullCapacityFigures();
  // Without the chance model the page would lack its expected figures and the run chart, and the
  // size measured below would not be that of a full page.
  ASSERT_TRUE(figures.chanceModel.Applies());
  // The size is in bytes, and a Cyrillic letter takes two in UTF-8, so the Russian page has to be
  // measured on its own.
  for (const Language language : {Language::English, Language::Russian}) {
    const tests::Speaking speaking(language);
    const std::string page = ReportPage(figures, language);
    EXPECT_LT(page.size(), 3'000'000u);
    // Every draw has some 273 combinations in each class from 2 hits to
    // 10: one part of a bar each, of all the draws.
    EXPECT_EQ(Occurrences(page, "<rect class=\"bucket-7\""), 9u);
    EXPECT_EQ(Occurrences(page, "data-draws=\"3000\""), 9u);
  }
}

}  // namespace
}  // namespace prognoz
