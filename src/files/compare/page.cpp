/*
 * Builds the comparison as a single HTML string. ComparisonPage starts the page with its styles,
 * then appends the overview, the cautions, the table of forecasts, the pairs, the chart and the
 * closing note. Each section comes from a builder that gets the same read-only figures and
 * language and returns finished markup, so the builders share no state and only the order of
 * concatenation fixes the layout. Names and wording are plain text until they enter markup, where
 * HtmlText escapes them once. Places counted from 1 tie ids and line classes to forecasts.
 */
#include "files/compare/page.h"

#include <cstdint>
#include <vector>

#include "files/base/chance/chance_words.h"
#include "files/base/escape.h"
#include "files/base/numbers.h"
#include "files/base/page_cells.h"
#include "files/base/page_frame.h"
#include "files/compare/chart.h"
#include "files/compare/words.h"

namespace prognoz {
namespace {

// The comparison's rules beside those every page shares (files/base/
// page_frame.h). Chart text is sized in the chart's own units, which the
// page scales to its width: from 13 units on a desktop it grows as the
// window narrows, so that it is some 11 pixels at a phone's 390. Below 600
// pixels the matrix of the pairs, too wide for a phone, gives way to their
// list, which says the same.
constexpr const char* OwnStyle =
    "th{text-align:left}td.words{text-align:left}"
    "#forecasts{table-layout:fixed;width:100%;font-size:.9em}"
    "#forecasts td{overflow-wrap:break-word}"
    "#forecasts th:nth-child(1){width:10%}"
    "#forecasts th:nth-child(2){width:12%}"
    "#forecasts th:nth-child(3){width:13%}"
    "#forecasts th:nth-child(4){width:13%}"
    "#forecasts th:nth-child(5){width:14%}"
    "#forecasts th:nth-child(6){width:12%}"
    "#forecasts th:nth-child(7){width:14%}"
    "#forecasts th:nth-child(8){width:12%}.range{font-size:.85em;color:#555}"
    ".better{color:#1a6b1a;font-weight:bold}"
    "#pair-matrix td{text-align:center}"
    "#pair-matrix td.shown{background:#e3f1e3;font-weight:bold}"
    "#pair-matrix td.self{background:#eee}"
    "svg text{font-family:sans-serif;font-size:max(13px,calc(36px - 2.2vw));"
    "fill:#333}.band,.swatch-band{fill:#fdd0a2;background:#fdd0a2}"
    ".line{fill:none;stroke-width:2.5}"
    ".legend{list-style:none;padding:0;display:flex;flex-wrap:wrap;"
    "gap:.2em 1.2em}"
    ".swatch{display:inline-block;width:1.4em;height:.5em;margin-right:.4em;"
    "vertical-align:middle}";
// Hiding the whole box takes the matrix's heading and note away with it. The automatic width
// replaces the full width that OwnStyle gives the table of forecasts for its fixed columns.
constexpr const char* NarrowStyle =
    "#pair-matrix-box{display:none}#forecasts{width:auto}";
// A fixed size replaces OwnStyle's formula, which depends on the window's width and so has no
// steady meaning on paper.
constexpr const char* PrintStyle = "svg text{font-size:13px}";

// Ten colours apart, then the same ten dashed.
constexpr const char* Colours[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd",
                                   "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22",
                                   "#17becf", "#ff7f0e"};

// Writes the classes line-n and swatch-n for each forecast, n counted from 1, so that a line and
// its swatch share a colour. The eleventh forecast, index 10, takes colour 10 % 10 = 0 again, but
// dashed.
std::string LineStyles(std::size_t forecasts) {
  std::string css;
  for (std::size_t i = 0; i < forecasts; ++i) {
    const std::string n = IntegerText(static_cast<std::int64_t>(i) + 1);
    const char* colour = Colours[i % std::size(Colours)];
    css += ".line-" + n + "{stroke:" + colour + "}";
    // This second rule for the same class only adds the dashes; the stroke colour from the rule
    // before it still applies.
    if (i >= std::size(Colours)) css += ".line-" + n + "{stroke-dasharray:8 4}";
    css += ".swatch-" + n + "{background:" + colour + "}";
  }
  return css;
}

// Turns an index from 0 into the place that ids show: index 0 gives "1". Every id that names a
// forecast must go through the same shift, or rows, cautions and matrix cells would disagree.
std::string Place(std::size_t index) {
  return IntegerText(static_cast<std::int64_t>(index) + 1);
}

// A cell with an id and its column's name, which the cards of a phone's
// width show before it: `shown` is HTML already, of class `cssClass` (none
// when empty), `exact` its data value where it has one.
std::string LabelledCell(const std::string& id, const std::string& label,
                         const std::string& shown, const char* cssClass = "",
                         const std::string& exact = "") {
  // The id, the class and the data value are written as they come, so callers must pass text that
  // needs no escaping inside a quoted attribute. Only `shown` may hold markup, and its caller must
  // have escaped any names in it.
  std::string cell = "<td id=\"" + id + "\"";
  // The first character is read without a null check, so "no class" must be passed as an empty
  // string, not as a null pointer.
  if (*cssClass != '\0') cell += std::string(" class=\"") + cssClass + "\"";
  if (!exact.empty()) cell += " data-value=\"" + exact + "\"";
  return cell + LabelAttribute(label) + ">" + shown + "</td>";
}

// The same for text, escaped here.
std::string WordsCell(const std::string& id, const std::string& text,
                      const std::string& label, const char* cssClass = "") {
  // Escaping happens here, so callers pass plain text; text that was already escaped would show
  // its entities to the reader. No data value is passed on, so these cells have none.
  return LabelledCell(id, label, HtmlText(text), cssClass);
}

std::string Overview(const ComparisonFigures& figures, Language language) {
  const ComparisonWords words = ComparisonWordsFor(language);
  // Escapes the term and the value but not the id, which is a literal at each call.
  const auto item = [](const char* id, const std::string& term,
                       const std::string& value) {
    return "<dt>" + HtmlText(term) + "</dt><dd id=\"" + id + "\">" +
           HtmlText(value) + "</dd>\n";
  };
  // The names are joined unescaped because `item` escapes the whole list; escaping them here too
  // would do it twice.
  std::string names;
  for (const ComparedForecast& forecast : figures.forecasts) {
    if (!names.empty()) names += ", ";
    names += forecast.name;
  }
  return "<dl id=\"overview\">\n" +
         item("overview-lottery", words.lottery,
              LotteryText(figures.lottery, language)) +
         item("overview-history", words.history,
              HistoryText(figures, language)) +
         item("overview-forecasts", words.forecasts, names) + "</dl>\n";
}

// The digits a p's data value keeps: those its method vouches for.
std::string PValue(double p, TailMethod method) {
  // Any method other than Exact gets the approximate number of digits, so the data value does not
  // claim more precision than the p has.
  return RealText(
      p, method == TailMethod::Exact ? ChanceDigits : ApproximateDigits);
}

// Builds one row of eight cells, whether or not the forecast could be tested. The cells must keep
// the order of the headings in ForecastsSection, since both the headings and the column widths go
// by position.
std::string ForecastRow(const ComparisonFigures& figures, std::size_t index,
                        Language language) {
  const ComparisonWords words = ComparisonWordsFor(language);
  const ComparedForecast& forecast = figures.forecasts[index];
  const std::string id = "forecast-" + Place(index);
  std::string row =
      "<tr id=\"" + id + "\"><th id=\"" + id + "-name\">" +
      HtmlText(forecast.name) + "</th>" +
      WordsCell(id + "-shape", ShapeText(forecast, language), words.shape) +
      Cell(id + "-draws", HtmlText(CheckedDrawsText(forecast, language)),
           IntegerText(forecast.checkedDraws), words.checkedDraws);
  // Stays in force only for a forecast without tests; the branch that has tests replaces it.
  const char* verdictClass = "not-applicable";
  if (forecast.tests) {
    const ForecastTests& tests = *forecast.tests;
    // An expected total of 0 would divide by zero, so the data value becomes 0; RatioText tests
    // the same condition and shows a dash. Otherwise 110 hits seen against 100 expected give 1.1.
    const double ratio =
        tests.matches.expected > 0
            ? static_cast<double>(forecast.observed) / tests.matches.expected
            : 0;
    // The ratio and, under it, chance's range of it.
    row +=
        Cell(
            id + "-ratio",
            HtmlText(RatioText(forecast, language)) + "<br><span id=\"" + id +
                "-range\" class=\"range\">" +
                HtmlText("(" + ChanceRatioRangeText(forecast, language) + ")") +
                "</span>",
            RealText(ratio), words.ratio) +
        WordsCell(id + "-rare", RareWinsText(forecast, language),
                  words.rareWins, "words") +
        Cell(id + "-p", HtmlText(VerdictPText(forecast, language)),
             PValue(tests.verdict.p, tests.verdict.method), words.p) +
        Cell(id + "-adjusted-p", HtmlText(AdjustedPText(forecast, language)),
             PValue(forecast.adjustedP, tests.verdict.method), words.adjustedP);
    // VerdictWords asks the same Better(), so the colour of the cell and the words in it cannot
    // disagree.
    verdictClass = forecast.Better() ? "words better" : "words no-better";
  } else {
    // Four dashes fill the columns from the ratio to the adjusted p, under the same id suffixes as
    // the tested case. Without them the verdict would slide from the eighth column into the
    // fourth.
    for (const auto& [suffix, label] : {std::pair{"-ratio", words.ratio},
                                        {"-rare", words.rareWins},
                                        {"-p", words.p},
                                        {"-adjusted-p", words.adjustedP}})
      row += WordsCell(id + suffix, "–", label);
  }
  // The verdict is written in both cases: for an untested forecast it gives the reason why chance
  // cannot be judged.
  return row +
         WordsCell(id + "-verdict", VerdictWords(figures, forecast, language),
                   words.verdict, verdictClass) +
         "</tr>\n";
}

// The headings, the cells of ForecastRow and the nth-child widths in OwnStyle, which add up to 100
// %, all rely on one column order. A column added or moved must be changed in all three.
std::string ForecastsSection(const ComparisonFigures& figures,
                             Language language) {
  const ComparisonWords words = ComparisonWordsFor(language);
  std::string table =
      "<table id=\"forecasts\" class=\"cards\">\n<thead>" +
      HeadingRow({words.forecast, words.shape, words.checkedDraws,
                  words.ratioAndRange, words.rareWins, words.p, words.adjustedP,
                  words.verdict}) +
      "</thead>\n<tbody>\n";
  for (std::size_t i = 0; i < figures.forecasts.size(); ++i)
    table += ForecastRow(figures, i, language);
  return "<section id=\"forecasts-section\">\n<h2>" +
         HtmlText(words.forecastsHeading) + "</h2>\n<p>" +
         HtmlText(ForecastsExplanation(figures, language)) + "</p>\n" +
         Boxed(table + "</tbody>\n</table>\n") +
         "<p id=\"forecasts-method\" class=\"note\">" +
         HtmlText(ForecastsMethodNote(figures)) + "</p>\n</section>\n";
}

// The pair of forecasts `a` and `b`, in either order.
const ComparedPair& PairOf(const ComparisonFigures& figures, std::size_t a,
                           std::size_t b) {
  // The two indices must differ: for equal ones the unsigned `second - first - 1` below would wrap
  // around and pick a wrong entry. Sorting them lets both halves of the matrix find the same pair.
  const std::size_t first = std::min(a, b);
  const std::size_t second = std::max(a, b);
  const std::size_t n = figures.forecasts.size();
  // The pairs of forecast i come after those of 0 .. i-1: n-1, n-2, ...
  const std::size_t before = first * (2 * n - first - 1) / 2;
  // Holds only while the pairs are stored as 0-1, 0-2, ..., 1-2 and so on, with none left out.
  // With four forecasts, pair 1-3 has 1 * (8 - 1 - 1) / 2 = 3 pairs before its group and 1 before
  // it in the group, so it is entry 4.
  return figures.pairs[before + (second - first - 1)];
}

std::string Matrix(const ComparisonFigures& figures, Language language) {
  // The empty first heading stands over the column of row names and keeps each forecast's heading
  // above its own column.
  std::vector<std::string> heading = {""};
  for (const ComparedForecast& forecast : figures.forecasts)
    heading.push_back(forecast.name);
  std::string table = "<table id=\"pair-matrix\">\n<thead>" +
                      HeadingRow(heading) + "</thead>\n<tbody>\n";
  for (std::size_t i = 0; i < figures.forecasts.size(); ++i) {
    table += "<tr><th>" + HtmlText(figures.forecasts[i].name) + "</th>";
    for (std::size_t j = 0; j < figures.forecasts.size(); ++j) {
      // The diagonal must be left out before the lookup, because PairOf needs two different
      // forecasts.
      if (i == j) {
        table += "<td class=\"self\"></td>";
        continue;
      }
      // Cells i-j and j-i show the same pair with the same result; only their ids differ.
      const ComparedPair& pair = PairOf(figures, i, j);
      const std::string id = "matrix-" + Place(i) + "-" + Place(j);
      // `better` is dereferenced only where it is set. The title carries the full result, adjusted
      // p included, while the cell shows just the name or a dash.
      table +=
          "<td id=\"" + id + "\"" + (pair.better ? " class=\"shown\"" : "") +
          " title=\"" + HtmlText(PairResult(figures, pair, language)) + "\">" +
          HtmlText(pair.better ? figures.forecasts[*pair.better].name : "–") +
          "</td>";
    }
    table += "</tr>\n";
  }
  return table + "</tbody>\n</table>\n";
}

// Shows the pairs twice from the same figures: as a matrix and as a table with one row per pair.
std::string PairsSection(const ComparisonFigures& figures, Language language) {
  const ComparisonWords words = ComparisonWordsFor(language);
  std::string table =
      "<table id=\"pairs\" class=\"cards\">\n<thead>" +
      HeadingRow({words.forecastA, words.forecastB, words.difference,
                  words.draws, words.p, words.result}) +
      "</thead>\n<tbody>\n";
  for (const ComparedPair& pair : figures.pairs) {
    // Built from the pair's own indices, so the row of forecasts 0 and 2 becomes pair-1-3.
    const std::string id = "pair-" + Place(pair.a) + "-" + Place(pair.b);
    // An untested pair keeps its data values but as "null", so a reader of the attributes can tell
    // it from a difference of 0. The result cell goes through LabelledCell directly because it
    // needs both a class and a data value, and so its text is escaped here.
    table += "<tr id=\"" + id + "\"><th>" +
             HtmlText(figures.forecasts[pair.a].name) + "</th>" +
             WordsCell(id + "-b", figures.forecasts[pair.b].name,
                       words.forecastB, "words") +
             Cell(id + "-difference", HtmlText(DifferenceText(pair, language)),
                  pair.judged ? RealText(pair.statistic) : "null",
                  words.difference) +
             Cell(id + "-draws", CountText(pair.draws, words.numberStyle),
                  IntegerText(pair.draws), words.draws) +
             Cell(id + "-p", HtmlText(PairPText(pair, language)),
                  pair.judged ? PValue(pair.tail.p, pair.tail.method) : "null",
                  words.p) +
             LabelledCell(id + "-result", words.result,
                          HtmlText(PairResult(figures, pair, language)),
                          pair.better ? "words better" : "words",
                          pair.judged ? PValue(pair.adjustedP, pair.tail.method)
                                      : "null") +
             "</tr>\n";
  }
  return "<section id=\"pairs-section\">\n<h2>" + HtmlText(words.pairsHeading) +
         "</h2>\n<p>" + HtmlText(PairsExplanation(figures, language)) +
         "</p>\n<div id=\"pair-matrix-box\">\n<h3>" +
         HtmlText(words.matrixHeading) + "</h3>\n" +
         Boxed(Matrix(figures, language)) + "<p class=\"note\">" +
         HtmlText(words.matrixNote) + "</p>\n</div>\n" +
         Boxed(table + "</tbody>\n</table>\n") +
         "<p id=\"pairs-method\" class=\"note\">" +
         HtmlText(PairsMethodNote(figures)) + "</p>\n</section>\n";
}

std::string ChartSection(const ComparisonFigures& figures, Language language) {
  // Without a widest forecast there is no band to draw or name, and the section is dropped whole,
  // heading included. Otherwise the index goes on to ChartNote, which names that forecast.
  const std::optional<std::size_t> widest = WidestForecast(figures);
  if (!widest) return "";
  const ComparisonWords words = ComparisonWordsFor(language);
  return "<section id=\"run-section\">\n<h2>" + HtmlText(words.chartHeading) +
         "</h2>\n" + ComparisonChartSvg(figures, language) +
         ComparisonLegend(figures) + "<p id=\"chart-note\" class=\"note\">" +
         HtmlText(ChartNote(figures, *widest)) + "</p>\n</section>\n";
}

}  // namespace

std::string ComparisonPage(const ComparisonFigures& figures,
                           Language language) {
  const ComparisonWords words = ComparisonWordsFor(language);
  // The line styles depend on the number of forecasts, so they are generated for each page and
  // joined to the fixed rules.
  std::string html =
      PageStart(words.languageTag, words.title,
                PageStyle(OwnStyle + LineStyles(figures.forecasts.size()),
                          NarrowStyle, PrintStyle)) +
      Overview(figures, language);
  // The id uses the forecast's place, not a running count: if only the third forecast has a
  // caution, the page holds caution-3 alone.
  for (std::size_t i = 0; i < figures.forecasts.size(); ++i) {
    const std::string caution = ForecastCaution(figures.forecasts[i], language);
    if (!caution.empty())
      html += "<p id=\"caution-" + Place(i) + "\" class=\"caution\">" +
              HtmlText(caution) + "</p>\n";
  }
  html += ForecastsSection(figures, language) +
          PairsSection(figures, language) + ChartSection(figures, language) +
          "<p id=\"memory-note\" class=\"note\">" + HtmlText(words.memoryNote) +
          "</p>\n";
  return html + "</body>\n</html>\n";
}

}  // namespace prognoz
