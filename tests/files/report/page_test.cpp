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

void ExpectHoldsOne(const std::string& page, const std::string& part) {
  EXPECT_NE(page.find(part), std::string::npos) << part;
}

void ExpectLacksOne(const std::string& page, const std::string& part) {
  EXPECT_EQ(page.find(part), std::string::npos) << part;
}

// Whether the page holds every part, naming each that it lacks; the parts
// are arguments, not a list, so that long ones can be split over lines.
template <typename... Parts>
void ExpectHolds(const std::string& page, const Parts&... parts) {
  (ExpectHoldsOne(page, parts), ...);
}

template <typename... Parts>
void ExpectLacks(const std::string& page, const Parts&... parts) {
  (ExpectLacksOne(page, parts), ...);
}

std::size_t Occurrences(const std::string& page, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = page.find(part); at != std::string::npos;
       at = page.find(part, at + 1))
    ++count;
  return count;
}

TEST(ReportPage, ChanceTableHoldsEveryClassBesideChance) {
  const std::string page =
      ReportPage(FiguresOf(SmallReportInput()), Language::English);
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
      "<thead><tr><th></th><th>Observed</th><th>Expected by chance</th><th>"
      "Observed / expected</th><th>Chance&#39;s range</th><th>Standard "
      "deviation</th><th>z</th><th>p (one-sided)</th></tr></thead>",
      "<tr><th>Total matches</th><td id=\"matches-observed\" "
      "data-value=\"7\">7</td><td id=\"matches-expected\" "
      "data-value=\"6.75\">6.750</td><td id=\"matches-ratio\" "
      "data-value=\"1.03703703704\">1.037</td><td "
      "id=\"matches-range\">0.5926–1.481</td><td id=\"matches-sd\" "
      "data-value=\"1.67705098312\">1.677</td><td id=\"matches-z\" "
      "data-value=\"0.1490711985\">0.15</td><td id=\"matches-p\" "
      "data-value=\"0.554767\">0.555 (exact)</td></tr>",
      "<p id=\"matches-method\" class=\"note\">p is the exact chance of as "
      "many matches or more: the law of one draw&#39;s matches, counted "
      "over every draw, convolved over the checked draws.",
      "<p id=\"verdict\" class=\"verdict no-better\">The forecast was not "
      "shown to be better than chance (p = 0.555).</p>",
      "<p id=\"memory-note\" class=\"note\">A lottery has no memory: a "
      "forecast that beat chance on past draws says nothing certain of the "
      "next draw.</p>");
  EXPECT_EQ(Occurrences(page, "<tr id=\"chance-h"), 4u);
}

TEST(ReportPage, ChartsAreInlineSvgWithOnePathPerClass) {
  const std::string page =
      ReportPage(FiguresOf(SmallReportInput()), Language::English);
  ExpectHolds(
      page, "<svg id=\"draw-chart\" class=\"chart\" viewBox=\"0 0 900 344\"",
      // Draws 104 and 105 have one combination with 2 hits each.
      "<path id=\"draw-chart-h2\" class=\"hits-2\" "
      "d=\"M1 0h8v1h-8zM11 0h8v1h-8z\"/>",
      "<path id=\"draw-chart-h3\" class=\"hits-3\" d=\"\"/>", ">104</text>",
      ">106</text>", "<svg id=\"class-chart\"",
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
              "class=\"observed\">■</tspan>\u00A0Observed<tspan "
              "class=\"expected\" dx=\"1.2em\">■</tspan>\u00A0Expected by "
              "chance</text>");
  EXPECT_EQ(Occurrences(page, "<path "), 5u);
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
              "<p id=\"run-note\" class=\"note\">The band holds draw by draw");
}

TEST(ReportPage, SelfContainedWithoutScript) {
  const std::string page =
      ReportPage(FiguresOf(SmallReportInput()), Language::English);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
                       "charset=\"utf-8\">\n",
                       0),
            0u);
  EXPECT_TRUE(page.ends_with("</body>\n</html>\n"));
  ExpectLacks(page, "<script", "src=", "href=", "url(", "@import", "http",
              "<link", "<img", "<iframe", "<object");
}

TEST(ReportPage, BestCombinationsByMatchesThenRow) {
  ReportInput input = SmallReportInput();
  // 25 combinations: rows 3 to 25 tie with 3 matches and one hit in every
  // draw, so rows 3 to 20 follow rows 1 and 2 and the rest are left out.
  for (int row = 3; row <= 25; ++row)
    input.combinations.push_back({row, {6, 7, 8}});
  const std::string page = ReportPage(FiguresOf(input), Language::English);
  ExpectHolds(page,
              "<tr class=\"combination top-win\"><td class=\"row\">1</td><td "
              "class=\"numbers\">1, 2, 3</td><td class=\"matches\">4</td><td "
              "class=\"best-hits\">2</td><td "
              "class=\"best-draws\">104</td></tr>\n"
              "<tr class=\"combination top-win\"><td class=\"row\">2</td>",
              "<td class=\"row\">3</td><td class=\"numbers\">6, 7, "
              "8</td><td class=\"matches\">3</td><td "
              "class=\"best-hits\">1</td><td class=\"best-draws\">104, "
              "105, 106</td></tr>",
              "<td class=\"row\">20</td>");
  EXPECT_EQ(Occurrences(page, "<tr class=\"combination"), 20u);
  ExpectLacks(page, "<td class=\"row\">21</td>");
}

TEST(ReportPage, LongListsOfBestDrawsAreCut) {
  ReportInput input = SmallReportInput();
  input.draws.clear();
  for (int row = 1; row <= 15; ++row)
    input.draws.push_back({row, 500 + row, {6, 7, 8}});
  const std::string english = ReportPage(FiguresOf(input), Language::English);
  // Neither combination hits: every draw is its best.
  ExpectHolds(english,
              "<td class=\"best-draws\">501, 502, 503, 504, 505, "
              "506, 507, 508, 509, 510 and 5 more</td>");
  const tests::Speaking russian(Language::Russian);
  ExpectHolds(ReportPage(FiguresOf(input), Language::Russian),
              "510 и ещё 5</td>");
}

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
  input.numbersPerCombination = 1;
  const std::string none = ReportPage(FiguresOf(input), Language::English);
  ExpectLacks(none, "id=\"class-summary\"", "<path id=\"draw-chart-h");
  ExpectHolds(none, "No combination can have more than 1 hit.");
}

TEST(ReportPage, InRussian) {
  const tests::Speaking russian(Language::Russian);
  const std::string page =
      ReportPage(FiguresOf(SmallReportInput()), Language::Russian);
  ExpectHolds(page, "<html lang=\"ru\">",
              "<h1>Лучше ли прогноз случайного выбора?</h1>",
              "<dd id=\"overview-lottery\">3 из 8</dd>",
              "<th>Ожидается при случайном выборе</th>",
              "Не доказано, что прогноз лучше случайного выбора (p = "
              "0,555).",
              "<th>Комбинация</th>",
              "<td id=\"chance-h3-expected\" "
              "data-value=\"0.107142857143\">0,1071</td>",
              "У лотереи нет памяти",
              "<title id=\"draw-chart-title\">Комбинации с 2 и более "
              "совпадениями по тиражам</title>");
  ExpectLacks(page, "Observed");
}

TEST(ReportPage, NamesFromOutsideAreEscaped) {
  ReportInput input = SmallReportInput();
  input.historyName = "<script>alert(1)</script>/Tyraji.txt";
  input.forecastName = "a&b \"q\" \xff.txt";
  const std::string page = ReportPage(FiguresOf(input), Language::English);
  ExpectHolds(page,
              "<dd id=\"overview-files\">&lt;script&gt;alert(1)&lt;/"
              "script&gt;/Tyraji.txt, a&amp;b &quot;q&quot; "
              "\xEF\xBF\xBD.txt</dd>");
  ExpectLacks(page, "<script", "\xff");
}

TEST(ReportPage, WithoutTheChanceModelNoExpectedFigures) {
  ReportInput input = SmallReportInput();
  input.combinations[0].numbers[1] = 12;  // {1 12 3}: 1, 1 and 0 hits
  const std::string page = ReportPage(FiguresOf(input), Language::English);
  ExpectHolds(
      page, "<thead><tr><th>Hits</th><th>Observed</th></tr></thead>",
      "<tr id=\"chance-h1\"><th>1</th><td id=\"chance-h1-observed\" "
      "data-value=\"3\">3</td></tr>",
      "<tr><th>Total matches</th><td id=\"matches-observed\" "
      "data-value=\"5\">5</td></tr>",
      "<p id=\"verdict\" class=\"verdict not-applicable\">Chance cannot be "
      "judged here: combination 1 holds 12, outside 1..8. No expected "
      "figures are given.</p>",
      "<p id=\"memory-note\"");
  ExpectLacks(page, "-expected\"", "-ratio\"", "matches-sd", "run-chart",
              "rare-wins", "Rare wins",
              "<rect class=\"expected\" x=", "expected-frequency",
              "Expected by chance");
}

TEST(ReportPage, TopWinsAndTheCautionComeFirstAndTheRareClassDecides) {
  const std::string page =
      ReportPage(FiguresOf(tests::HeldDrawsInput()), Language::English);
  const std::size_t caution = page.find("<p id=\"caution\" class=\"caution\">");
  const std::size_t wins = page.find("<section id=\"top-wins-section\">");
  const std::size_t chance = page.find("<section id=\"chance\">");
  EXPECT_LT(page.find("</dl>"), caution);
  EXPECT_LT(caution, wins);
  EXPECT_LT(wins, chance);
  ExpectHolds(
      page,
      "<p id=\"caution\" class=\"caution\">Caution: combination 1 holds every "
      "number of draw 24, one of the checked draws, and so does 1 more pair.",
      "<h2>Wins with 3 hits</h2>\n<div class=\"table-box\">\n<table "
      "id=\"top-wins\">\n<thead><tr><th>Combination</th><th>Numbers</th><th>"
      "Draw number</th><th>Hits</th></tr></thead>\n<tbody>\n<tr "
      "class=\"top-win\"><td class=\"combination\">1</td><td "
      "class=\"numbers\">1, 2, 3</td><td class=\"draw\">24</td><td "
      "class=\"hits\">3</td></tr>\n<tr class=\"top-win\"><td "
      "class=\"combination\">1</td><td class=\"numbers\">1, 2, 3</td><td "
      "class=\"draw\">29</td><td class=\"hits\">3</td></tr>\n</tbody>",
      "<thead><tr><th>Hits</th><th>Draws with such a win</th><th>Chance per "
      "draw</th><th>Expected by chance</th><th>p (one-sided)</th></tr>"
      "</thead>",
      "<tr id=\"rare-h3\"><th>3</th><td id=\"rare-h3-draws\" "
      "data-value=\"2\">2</td><td id=\"rare-h3-per-draw\" "
      "data-value=\"0.000246305418719\">0.0002463</td><td "
      "id=\"rare-h3-expected\" data-value=\"0.00246305418719\">0.002463</td>"
      "<td id=\"rare-h3-p\" data-value=\"2.7264e-06\">2.7\u00A0·\u00A010⁻⁶"
      "</td></tr>",
      "<p id=\"verdict-note\">The verdict weighs 2 tests,",
      "<p id=\"verdict\" class=\"verdict better\">The forecast did better than "
      "chance at the 5 % level (p ≤ 7.4\u00A0·\u00A010⁻⁶): 2 draws with 3 "
      "hits, 0.002463 expected by chance.</p>",
      "<tr class=\"combination top-win\"><td class=\"row\">1</td>");
}

TEST(ReportPage, NoTopWinNorRareClassIsSaidSo) {
  ReportInput input = SmallReportInput();
  input.combinations = {{1, {6, 7, 8}}};  // one hit in every draw
  const std::string page = ReportPage(FiguresOf(input), Language::English);
  ExpectHolds(page,
              "<p id=\"top-wins-none\">No combination had 2 or more hits in "
              "a checked draw.</p>",
              "<p id=\"rare-none\">No class of hits is rare enough here to be "
              "tested on its own.</p>",
              "<tr class=\"combination\"><td class=\"row\">1</td>",
              "<div class=\"table-box\">\n<table id=\"chance-table\">");
  ExpectLacks(page, "id=\"top-wins\"", "id=\"caution\"", "id=\"rare-wins\"",
              "top-win\"");
}

TEST(ReportPage, PairsInNoClassAreSaid) {
  ReportInput input = SmallReportInput();
  input.draws[0].numbers = {1, 1, 2};
  input.combinations[0].numbers = {1, 1, 3};
  ExpectHolds(ReportPage(FiguresOf(input), Language::English),
              "<p id=\"above-top-class\">Pairs with more than 3 hits through "
              "repeated numbers, counted in no class: 1.</p>");
}

// 20 of 80 at full capacity, 3000 draws and 3000 combinations of 20
// numbers, 10 compared, with hit counts that fill every class from 2 to 10
// in every draw: the most bars the draw chart can have.
TEST(ReportPage, FullCapacityStaysUnderThreeMegabytes) {
  constexpr int Draws = 3000;
  constexpr int Combinations = 3000;
  ReportInput input;
  input.numbersPerDraw = 20;
  input.numberRange = 80;
  input.numbersPerCombination = 20;
  for (int row = 1; row <= Draws; ++row) {
    ReportDraw& draw = input.draws.emplace_back();
    draw = {row, row, {}};
    for (int i = 0; i < 20; ++i) draw.numbers.push_back((row + 4 * i) % 80 + 1);
  }
  for (int row = 1; row <= Combinations; ++row) {
    ReportCombination& combination = input.combinations.emplace_back();
    combination.row = row;
    for (int i = 0; i < 20; ++i)
      combination.numbers.push_back((row + 3 * i) % 80 + 1);
  }
  std::vector<std::int32_t> hits(Combinations);
  const ReportFigures figures =
      BuildReportFigures(input, [&hits](std::size_t draw) {
        for (std::size_t c = 0; c < hits.size(); ++c)
          hits[c] = static_cast<std::int32_t>((c + draw) % 11);
        return std::span<const std::int32_t>(hits);
      });
  ASSERT_TRUE(figures.chanceModel.Applies());
  for (const Language language : {Language::English, Language::Russian}) {
    const tests::Speaking speaking(language);
    const std::string page = ReportPage(figures, language);
    EXPECT_LT(page.size(), 3'000'000u);
    EXPECT_EQ(Occurrences(page, "h-10z"), std::size_t{Draws} * 9);
  }
}

}  // namespace
}  // namespace prognoz
