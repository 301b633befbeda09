/*
 * Builds the report's HTML page as one string, appended in reading order: overview, terms,
 * caution, top wins, chance, money, charts, best combinations and summary. ReportPage calls a
 * helper for most sections; the helpers take the finished figures and return markup, working out
 * little beyond ratios, row limits and the order of the best combinations. Optional figures steer
 * the layout: `matches.test` brings the expected columns and the run chart, `verdict` the rare
 * classes, `money` the prizes. Plain text has to be escaped on its way in, while markup from other
 * helpers is joined as it is.
 */
#include "files/report/page.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "files/base/escape.h"
#include "files/base/numbers.h"
#include "files/base/page_cells.h"
#include "files/base/page_frame.h"
#include "files/report/charts.h"
#include "files/report/money_page.h"
#include "files/report/money_words.h"

namespace prognoz {
namespace {

// The report's rules beside those every page shares (files/base/
// page_frame.h). Chart text is sized in the charts' own units, which the
// page scales to its width: from 12 units on a desktop it grows as the
// window narrows, so that it stays 10 pixels high or more at a phone's 390
// pixels and up.
constexpr const char* OwnStyle =
    "h3{font-size:1em;margin-top:1.2em}"
    "td.numbers,td.best-draws{text-align:left}"
    "td.numbers,#matches-range,#matches-p{white-space:nowrap}"
    "tr.top-win td{background:#fff3c4}"
    "tr.top-win td.best-hits,td.hits{font-weight:bold}"
    ".verdict{font-weight:bold}.better{color:#1a6b1a}"
    ".verdict.caution{color:#8e2418}details{margin:.5em 0}"
    "summary{cursor:pointer;color:#555}"
    "svg text{font-family:sans-serif;"
    "font-size:max(12px,calc(38.1px - 2.85vw));fill:#333}"
    ".bucket-0{fill:#e5e5e5;background:#e5e5e5}"
    ".bucket-1{fill:#fde725;background:#fde725}"
    ".bucket-2{fill:#8fd744;background:#8fd744}"
    ".bucket-3{fill:#35b779;background:#35b779}"
    ".bucket-4{fill:#21908d;background:#21908d}"
    ".bucket-5{fill:#31688e;background:#31688e}"
    ".bucket-6{fill:#443a83;background:#443a83}"
    ".bucket-7{fill:#440154;background:#440154}"
    ".legend .key{white-space:nowrap;margin-right:.6em}"
    ".swatch{display:inline-block;width:.9em;height:.9em;margin-right:.3em;"
    "vertical-align:-.1em;border:1px solid #888}.observed{fill:#3182bd}"
    ".expected{fill:#fdae6b}.frequency{fill:#6baed6}"
    ".expected-line{stroke:#e6550d;stroke-width:2;stroke-dasharray:6 4;"
    "fill:none}.swatch-expected-line{fill:#e6550d}"
    ".run-line{stroke:#08519c;stroke-width:2;fill:none}"
    ".swatch-run-line{fill:#08519c}.band,.swatch-band{fill:#fdd0a2}";
// Undoes the nowrap that OwnStyle puts on these same cells, so that a long list of numbers or a
// range can break instead of widening its table.
constexpr const char* NarrowStyle =
    "td.numbers,#matches-range,#matches-p{white-space:normal}";
// Replaces the size that depends on the window: 38.1px - 2.85vw is about 27 at a width of 390
// pixels and falls to the floor of 12 at about 916. Print takes the floor whatever the width.
constexpr const char* PrintStyle = "svg text{font-size:12px}";

// The most top wins the page lists; the JSON has more.
constexpr std::size_t TopWinsOnPage = 100;

// The prizes' row appears only with money figures. Its term comes from MoneyWordsNow, which takes
// no language and speaks that of the installed catalog, so the catalog must match `language` or
// the list mixes two.
std::string Overview(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  // Term and value are escaped here, so callers pass plain text; the id goes in as it is and must
  // be a plain literal.
  const auto item = [](const char* id, const std::string& term,
                       const std::string& value) {
    return std::string("<dt>") + HtmlText(term) + "</dt><dd id=\"" + id +
           "\">" + HtmlText(value) + "</dd>\n";
  };
  return "<dl id=\"overview\">\n" +
         item("overview-lottery", words.lottery,
              LotteryText(figures.lottery, language)) +
         item("overview-range", words.checkedDraws,
              RangeText(figures.range, language)) +
         item("overview-forecast", words.forecast,
              ForecastText(figures.forecast, language)) +
         item("overview-files", words.files,
              figures.historyName + ", " + figures.forecastName) +
         (figures.money ? item("overview-prizes", MoneyWordsNow().prizes,
                               PrizesText(*figures.money, language))
                        : std::string()) +
         "</dl>\n";
}

// The first `shown` numbers, then how many were left out: 13 numbers with `shown` 10 give ten
// numbers and MoreText of 3. Passing the list's own size shows it whole. The result is plain text,
// not markup.
std::string NumberList(const std::vector<std::int32_t>& numbers,
                       std::size_t shown, Language language) {
  // The std::min is needed because taking more elements from a span than it holds is undefined. An
  // empty list gives an empty span.
  std::string text =
      NumberListText(std::span<const std::int32_t>(numbers).first(
          std::min(shown, numbers.size())));
  // The comparison also keeps the unsigned subtraction from wrapping when the list is shorter than
  // `shown`.
  if (numbers.size() > shown)
    text += " " + MoreText(numbers.size() - shown, language);
  return text;
}

// The wins of the top two classes, first on the page.
std::string TopWinsSection(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  std::string html = "<section id=\"top-wins-section\">\n<h2>" +
                     HtmlText(TopWinsHeading(figures, language)) + "</h2>\n";
  // Returns before the table is opened, so a report without top wins has the sentence alone, and
  // the section is closed here as well.
  if (figures.topWins.empty()) {
    return html + "<p id=\"top-wins-none\">" +
           HtmlText(TopWinsNone(figures, language)) + "</p>\n</section>\n";
  }
  std::string table = TableStart(
      "top-wins", true,
      {words.combination, words.numbers, words.drawNumber, words.hits});
  const std::size_t shown = std::min(figures.topWins.size(), TopWinsOnPage);
  for (std::size_t i = 0; i < shown; ++i) {
    // `win.combination` is an index into `figures.combinations` and must lie within it; the number
    // shown to the reader is the combination's `row`, which need not equal the index.
    const TopWinFigures& win = figures.topWins[i];
    const CombinationFigures& combination =
        figures.combinations[win.combination];
    table += "<tr class=\"top-win\">" +
             TextCell("combination", words.combination,
                      IntegerText(combination.row)) +
             TextCell("numbers", words.numbers,
                      NumberList(combination.numbers,
                                 combination.numbers.size(), language)) +
             TextCell("draw", words.drawNumber, IntegerText(win.drawNumber)) +
             TextCell("hits", words.hits, IntegerText(win.hits)) + "</tr>\n";
  }
  html += Boxed(table + "</tbody>\n</table>\n");
  // Counted from `topWinCount`, not from the size of the list, so wins that the list itself leaves
  // out are counted too. With a count of 250 and 100 rows shown, 150 remain. The subtraction is
  // unsigned, so the count must be no less than the rows shown.
  const auto more = static_cast<std::size_t>(figures.topWinCount) - shown;
  if (more > 0)
    html += "<p id=\"top-wins-more\">" + HtmlText(MoreText(more, language)) +
            "</p>\n";
  return html + "</section>\n";
}

// The chance table.
std::string ChanceTable(const ReportFigures& figures, NumberStyle style,
                        const ReportWords& words) {
  // The same flag picks the headings and, in the loop, the cells, so the two stay in step: four
  // columns with the test, two without.
  const bool model = figures.matches.test.has_value();
  std::string table = TableOpen("chance-table", false) + "<thead>" +
                      (model ? HeadingRow({words.hits, words.observed,
                                           words.expected, words.ratio})
                             : HeadingRow({words.hits, words.observed})) +
                      "</thead>\n<tbody>\n";
  for (const HitClassFigures& hitClass : figures.hitClasses) {
    const std::string id = "chance-h" + IntegerText(hitClass.hits);
    table += "<tr id=\"" + id + "\"><th>" + IntegerText(hitClass.hits) +
             "</th>" + CountCell(id + "-observed", hitClass.observed, style);
    if (model) {
      // A class without an expected count is treated as 0, which leads to the dash below instead
      // of a failed access.
      const double expected = hitClass.expected.value_or(0);
      table += FigureCell(id + "-expected", expected, style);
      // Guards the division: 12 observed against 8 expected give 1.5, but an expected count of 0
      // has no ratio.
      if (expected > 0) {
        table += FigureCell(id + "-ratio",
                            static_cast<double>(hitClass.observed) / expected,
                            style);
      } else {
        // The dash keeps the column filled and the id in place, so the row has its four cells and
        // a lookup by id still succeeds.
        table += "<td id=\"" + id + "-ratio\">–</td>";
      }
    }
    table += "</tr>\n";
  }
  return table + "</tbody>\n</table>\n";
}

// The total matches against chance: the figures that tell, and in a box a
// tap opens, the standard deviation and z.
std::string MatchesTable(const ReportFigures& figures, NumberStyle style,
                         Language language) {
  const ReportWords& words = WordsFor(language);
  // Six columns are laid out as cards and need labels on their cells; the two columns left without
  // the test are not, and the observed cell then gets an empty label.
  const bool model = figures.matches.test.has_value();
  std::string table = TableOpen("matches-table", model) + "<thead>";
  // The first heading is empty because it stands over the row's own heading, the words for the
  // total matches.
  table += model ? HeadingRow({"", words.observed, words.expected, words.ratio,
                               words.chanceRange, words.p})
                 : HeadingRow({"", words.observed});
  table += "</thead>\n<tbody>\n<tr><th>" + HtmlText(words.totalMatches) +
           "</th>" +
           CountCell("matches-observed", figures.matches.observed, style,
                     model ? words.observed : "");
  // Closes the row and the table here, since what follows needs the test. The dereference after it
  // relies on this return.
  if (!model) return Boxed(table + "</tr>\n</tbody>\n</table>\n");
  const MatchTest& test = *figures.matches.test;
  // Built ahead of the row because it has two forms: a figure, or a dash with the same id and
  // label when nothing was expected, so that no division by 0 takes place.
  const std::string ratio =
      test.expected > 0
          ? FigureCell(
                "matches-ratio",
                static_cast<double>(figures.matches.observed) / test.expected,
                style, words.ratio)
          : "<td id=\"matches-ratio\"" + LabelAttribute(words.ratio) +
                ">–</td>";
  // The method by which p was found stands in brackets after it and also sets the digits of its
  // exact value: ChanceDigits for an exact p, ApproximateDigits for the others.
  table +=
      FigureCell("matches-expected", test.expected, style, words.expected) +
      ratio + "<td id=\"matches-range\"" + LabelAttribute(words.chanceRange) +
      ">" + HtmlText(ChanceRangeText(test, language)) + "</td>" +
      Cell("matches-p",
           HtmlText(PValueText(test.p, style) + " (" +
                    TailMethodText(test.method) + ")"),
           RealText(test.p, test.method == TailMethod::Exact
                                ? ChanceDigits
                                : ApproximateDigits),
           words.p);
  table += "</tr>\n</tbody>\n</table>\n";
  // A table of its own, so that it can go inside the details element, which starts closed; the
  // main table stays in view in its box.
  const std::string more =
      "<table id=\"matches-more\">\n<tbody>\n<tr><th>" + HtmlText(words.sd) +
      "</th>" + FigureCell("matches-sd", test.sd, style) + "</tr>\n<tr><th>" +
      HtmlText(words.z) + "</th>" +
      Cell("matches-z", FixedText(test.z, 2, style), RealText(test.z)) +
      "</tr>\n</tbody>\n</table>\n";
  return Boxed(table) + "<details id=\"matches-details\"><summary>" +
         HtmlText(words.moreFigures) + "</summary>\n" + more + "</details>\n";
}

// The rare classes' tests, where the chance model applies.
std::string RareWins(const ReportFigures& figures, Language language) {
  // ChanceSection calls this only when there is a verdict. With no tested class it ends at the
  // "none" sentence, and the verdict's note is left out along with the table.
  const ReportWords& words = WordsFor(language);
  const NumberStyle style = words.numberStyle;
  std::string html = "<h3>" + HtmlText(words.rareHeading) + "</h3>\n<p>" +
                     HtmlText(words.rareExplanation) + "</p>\n";
  if (figures.rareWins.empty())
    return html + "<p id=\"rare-none\">" + HtmlText(words.rareNone) + "</p>\n";
  std::string table =
      TableStart("rare-wins", true,
                 {words.hits, words.rareDraws, words.rarePerDraw,
                  words.rareExpected, words.p});
  for (const RareWinTest& test : figures.rareWins) {
    const std::string id = "rare-h" + IntegerText(test.hits);
    // A union bound is never below the true chance, so p is then an upper limit; the flag tells
    // BoundedText which of the two it has.
    const bool bound = test.method == ReachMethod::UnionBound;
    const std::string p = PValueText(test.p, style);
    // The shown texts are rounded, while each data value is taken from the test's own number. The
    // row's id is the prefix of its cells' ids: 5 hits give rare-h5 and rare-h5-draws.
    table +=
        "<tr id=\"" + id + "\"><th" + LabelAttribute(words.hits) + ">" +
        HtmlText(HitsLabel(test.hits, test.hits < figures.topClass, language)) +
        "</th>" + CountCell(id + "-draws", test.draws, style, words.rareDraws) +
        Cell(id + "-per-draw",
             HtmlText(RareFigureText(test, test.perDraw, language)),
             RealText(test.perDraw), words.rarePerDraw) +
        Cell(id + "-expected",
             HtmlText(RareFigureText(test, test.expected, language)),
             RealText(test.expected), words.rareExpected) +
        Cell(id + "-p", HtmlText(BoundedText(bound, p)),
             RealText(test.p, ChanceDigits), words.p) +
        "</tr>\n";
  }
  return html + Boxed(table + "</tbody>\n</table>\n") +
         "<p id=\"verdict-note\">" + HtmlText(VerdictNote(figures, language)) +
         "</p>\n";
}

// The verdict; in the caution's colour, the caution first, when it says
// better of a forecast that holds a checked draw whole.
std::string Verdict(const ReportFigures& figures, Language language) {
  // The class starts as "not-applicable" and stays so without a verdict; VerdictSentence is called
  // in either case, so the paragraph is never missing.
  std::string cssClass = "not-applicable";
  if (figures.verdict)
    cssClass = figures.verdict->Better() ? "better" : "no-better";
  const std::string hindsight = HindsightNote(figures, language);
  std::string text = VerdictSentence(figures, language);
  // The caution is added to the class, not put in its place, so "better" can still be found. The
  // colour changes all the same: the rule for .verdict.caution names two classes and so outweighs
  // the one for .better.
  if (!hindsight.empty()) {
    cssClass += " caution";
    text = hindsight + " " + text;
  }
  std::string html = "<p id=\"verdict\" class=\"verdict " + cssClass + "\">" +
                     HtmlText(text) + "</p>\n";
  const std::string checks = VerdictChecksSentence(figures, language);
  if (!checks.empty())
    html += "<p id=\"verdict-checks\">" + HtmlText(checks) + "</p>\n";
  return html;
}

// `matches.test` and `verdict` are separate optionals, and each is checked where it is needed: the
// first for the sentence and the note on the method, the second for the rare classes. The two
// tables, the verdict and the memory note are written in either case.
std::string ChanceSection(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  const NumberStyle style = words.numberStyle;
  std::string html = "<section id=\"chance\">\n<h2>" +
                     HtmlText(words.chanceHeading) + "</h2>\n<p>" +
                     HtmlText(words.chanceExplanation) + "</p>\n" +
                     Boxed(ChanceTable(figures, style, words));
  // p is said in words before the table that shows it.
  if (figures.matches.test)
    html += "<p id=\"matches-sentence\">" +
            HtmlText(MatchesPSentence(figures.matches, language)) + ".</p>\n";
  // Without the test this table holds just the observed total, and the sentence before it and the
  // note after it are both left out.
  html += MatchesTable(figures, style, language);
  if (figures.matches.test)
    html += "<p id=\"matches-method\" class=\"note\">" +
            HtmlText(MatchesMethodNote(*figures.matches.test)) + "</p>\n";
  // The tests of the rare classes come before the verdict, so the reader has seen them when the
  // verdict's checks mention them.
  if (figures.verdict) html += RareWins(figures, language);
  html += Verdict(figures, language);
  const std::string above = AboveTopClassSentence(figures, language);
  if (!above.empty())
    html += "<p id=\"above-top-class\">" + HtmlText(above) + "</p>\n";
  return html + "<p id=\"memory-note\" class=\"note\">" +
         HtmlText(words.memoryNote) + "</p>\n</section>\n";
}

// Only the heading is escaped. `svg` must be finished markup, which lets callers add a note or a
// legend after the drawing, and `id` must be fit for an attribute as it stands.
std::string ChartSection(const char* id, const std::string& heading,
                         const std::string& svg) {
  return std::string("<section id=\"") + id + "\">\n<h2>" + HtmlText(heading) +
         "</h2>\n" + svg + "</section>\n";
}

std::string BestSection(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  // Most matches first, the lower row first among equals.
  std::vector<std::size_t> order(figures.combinations.size());
  // Indexes are sorted in place of the combinations, which are const here and carry whole lists of
  // numbers that would be costly to copy.
  std::iota(order.begin(), order.end(), std::size_t{0});
  // With fewer than 20 combinations this is their count, which keeps the middle iterator of the
  // sort within the vector.
  const std::size_t shown = std::min(order.size(), BestCombinationsShown);
  // Only the first `shown` places end up in order, which is all the table reads; the rest are left
  // in no particular order and must not be used.
  std::partial_sort(order.begin(),
                    order.begin() + static_cast<std::ptrdiff_t>(shown),
                    order.end(), [&](std::size_t a, std::size_t b) {
                      // Of rows 7 and 3 with 12 matches each, row 3 comes first. The tie-break
                      // makes the list the same from run to run, as std::partial_sort does not
                      // keep the order of equals.
                      const CombinationFigures& left = figures.combinations[a];
                      const CombinationFigures& right = figures.combinations[b];
                      if (left.matches != right.matches)
                        return left.matches > right.matches;
                      return left.row < right.row;
                    });
  std::string table =
      TableStart("best-combinations", true,
                 {words.combination, words.numbers, words.matches,
                  words.bestHits, words.bestDraws});
  for (std::size_t i = 0; i < shown; ++i) {
    const CombinationFigures& combination = figures.combinations[order[i]];
    // The mark depends on the combination's best draw alone, so a row can be high in the list for
    // its total matches and still not be marked.
    const bool won = combination.bestHits >= figures.topWinHits;
    table += std::string("<tr class=\"combination") + (won ? " top-win" : "") +
             "\">" +
             TextCell("row", words.combination, IntegerText(combination.row)) +
             TextCell("numbers", words.numbers,
                      NumberList(combination.numbers,
                                 combination.numbers.size(), language)) +
             TextCell("matches", words.matches,
                      CountText(combination.matches, words.numberStyle)) +
             TextCell("best-hits", words.bestHits,
                      IntegerText(combination.bestHits)) +
             TextCell("best-draws", words.bestDraws,
                      HtmlText(NumberList(combination.bestDrawNumbers,
                                          BestDrawsShown, language))) +
             "</tr>\n";
  }
  return "<section id=\"best\">\n<h2>" +
         HtmlText(BestHeading(shown, language)) + "</h2>\n" +
         Boxed(table + "</tbody>\n</table>\n") + "</section>\n";
}

std::string SummarySection(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  std::string html = "<section id=\"summary\">\n<h2>" +
                     HtmlText(words.summaryHeading) + "</h2>\n";
  // Without classes to sum up, the section keeps its heading and borrows the sentence of the empty
  // draw chart.
  if (figures.summary.empty())
    return html + "<p>" + HtmlText(words.drawChartNone) + "</p>\n</section>\n";
  std::string table = TableStart(
      "class-summary", false, {words.hits, words.total, words.averagePerDraw});
  // Total and average arrive worked out; they are only formatted here, in the order in which the
  // figures list the classes.
  for (const SummaryClassFigures& summary : figures.summary) {
    const std::string id = "summary-h" + IntegerText(summary.hits);
    table += "<tr id=\"" + id + "\"><th>" + IntegerText(summary.hits) +
             "</th>" +
             CountCell(id + "-total", summary.total, words.numberStyle) +
             FigureCell(id + "-average", summary.average, words.numberStyle) +
             "</tr>\n";
  }
  return html + Boxed(table + "</tbody>\n</table>\n") + "</section>\n";
}

}  // namespace

// The order of the calls is the order on the page. `figures` must be complete beforehand, and the
// same `language` goes to every helper that takes one, so that words and number style agree.
std::string ReportPage(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  std::string html = PageStart(words.languageTag, words.title,
                               PageStyle(OwnStyle, NarrowStyle, PrintStyle));
  html += Overview(figures, language);
  html += "<p id=\"terms\">" + HtmlText(words.terms) + "</p>\n";
  // An empty text means there is nothing to warn of, and then no empty paragraph is left on the
  // page.
  const std::string caution = HeldDrawCaution(figures.heldDraws, language);
  if (!caution.empty())
    html +=
        "<p id=\"caution\" class=\"caution\">" + HtmlText(caution) + "</p>\n";
  html += TopWinsSection(figures, language);
  html += ChanceSection(figures, language);
  // MoneySection needs the money figures, so this check has to stay ahead of the call; without
  // them the charts follow the chance section directly.
  if (figures.money) html += MoneySection(figures, language);
  // The run chart sets the matches against what chance expects, so it depends on the same test as
  // the expected columns. Its note is escaped here because ChartSection adds its content
  // unchanged.
  if (figures.matches.test) {
    html += ChartSection("run", words.runChartHeading,
                         RunChartSvg(figures, language) +
                             "<p id=\"run-note\" "
                             "class=\"note\">" +
                             HtmlText(words.runNote) + "</p>\n");
  }
  // The legend is joined to the drawing so that both land inside the same section.
  html += ChartSection(
      "draws", words.drawChartHeading,
      DrawChartSvg(figures, language) + DrawChartLegend(figures, language));
  html += ChartSection("classes", words.classChartHeading,
                       ClassChartSvg(figures, language));
  html += ChartSection("frequency", words.frequencyHeading,
                       FrequencyChartSvg(figures, language));
  html += BestSection(figures, language);
  html += SummarySection(figures, language);
  // Ends the body and the document, so a new section has to be added above this line.
  return html + "</body>\n</html>\n";
}

}  // namespace prognoz
