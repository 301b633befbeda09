#include "files/report/page.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "files/report/charts.h"
#include "files/report/escape.h"
#include "files/report/numbers.h"

namespace prognoz {
namespace {

constexpr const char* Style =
    "body{font-family:system-ui,sans-serif;color:#222;background:#fff;"
    "max-width:960px;margin:1.5em auto;padding:0 1em;line-height:1.4}"
    "h1{font-size:1.5em}h2{font-size:1.15em;margin-top:1.6em}"
    "dl{display:grid;grid-template-columns:max-content auto;gap:.2em 1em}"
    "dt{font-weight:bold}dd{margin:0}"
    "table{border-collapse:collapse;margin:.5em 0}"
    "th,td{border:1px solid #ccc;padding:.2em .6em}"
    "td{text-align:right;font-variant-numeric:tabular-nums}"
    "td.numbers,td.best-draws{text-align:left}"
    ".verdict{font-weight:bold}.better{color:#1a6b1a}"
    ".note{color:#555;font-style:italic}"
    "svg.chart{display:block;width:100%;height:auto;margin:.5em 0}"
    "svg text{font:12px sans-serif;fill:#333}svg .title{font-weight:bold}"
    ".grid{stroke:#e4e4e4}.foot{stroke:#666}"
    ".hits-2{fill:#c6dbef}.hits-3{fill:#9ecae1}.hits-4{fill:#6baed6}"
    ".hits-5{fill:#4292c6}.hits-6{fill:#2171b5}.hits-7{fill:#fd8d3c}"
    ".hits-8{fill:#e6550d}.hits-9{fill:#a63603}.hits-10{fill:#54278f}"
    ".observed{fill:#3182bd}.expected{fill:#fdae6b}"
    ".frequency{fill:#6baed6}"
    ".expected-line{stroke:#e6550d;stroke-width:2;stroke-dasharray:6 4;"
    "fill:none}"
    "@media print{body{max-width:none;margin:0}section{break-inside:avoid}}";

// A figure cell: the shown text and the exact value.
std::string Cell(const std::string& id, const std::string& shown,
                 const std::string& exact) {
  std::string cell = "<td";
  if (!id.empty()) cell += " id=\"" + id + "\"";
  return cell + " data-value=\"" + exact + "\">" + shown + "</td>";
}

std::string CountCell(const std::string& id, std::int64_t value) {
  return Cell(id, IntegerText(value), IntegerText(value));
}

std::string Heading(const std::vector<const char*>& labels) {
  std::string row = "<tr>";
  for (const char* label : labels) row += "<th>" + HtmlText(label) + "</th>";
  return row + "</tr>";
}

std::string Overview(const ReportFigures& figures, ReportLanguage language) {
  const ReportWords& words = WordsFor(language);
  const auto item = [](const char* id, const char* term,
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
         "</dl>\n";
}

std::string ChanceSection(const ReportFigures& figures,
                          ReportLanguage language) {
  const ReportWords& words = WordsFor(language);
  const bool model = figures.matches.test.has_value();
  std::string html =
      "<section id=\"chance\">\n<h2>" + HtmlText(words.chanceHeading) +
      "</h2>\n<p>" + HtmlText(words.chanceExplanation) +
      "</p>\n<table id=\"chance-table\">\n<thead>" +
      (model
           ? Heading({words.hits, words.observed, words.expected, words.ratio})
           : Heading({words.hits, words.observed})) +
      "</thead>\n<tbody>\n";
  for (const HitClassFigures& hitClass : figures.hitClasses) {
    const std::string id = "chance-h" + IntegerText(hitClass.hits);
    html += "<tr id=\"" + id + "\"><th>" + IntegerText(hitClass.hits) +
            "</th>" + CountCell(id + "-observed", hitClass.observed);
    if (model) {
      const double expected = hitClass.expected.value_or(0);
      html += Cell(id + "-expected", FigureText(expected), ExactText(expected));
      if (expected > 0) {
        const double ratio = static_cast<double>(hitClass.observed) / expected;
        html += Cell(id + "-ratio", FigureText(ratio), ExactText(ratio));
      } else {
        html += "<td id=\"" + id + "-ratio\">–</td>";
      }
    }
    html += "</tr>\n";
  }
  html += "</tbody>\n</table>\n<table id=\"matches-table\">\n<thead>";
  html += model ? Heading({"", words.observed, words.expected, words.sd,
                           words.z, words.p})
                : Heading({"", words.observed});
  html += "</thead>\n<tbody>\n<tr><th>" + HtmlText(words.totalMatches) +
          "</th>" + CountCell("matches-observed", figures.matches.observed);
  if (model) {
    const MatchTest& test = *figures.matches.test;
    html += Cell("matches-expected", FigureText(test.expected),
                 ExactText(test.expected)) +
            Cell("matches-sd", FigureText(test.sd), ExactText(test.sd)) +
            Cell("matches-z", FixedText(test.z, 2), ExactText(test.z)) +
            Cell("matches-p", HtmlText(PValueText(test.p)), ExactText(test.p));
  }
  html += "</tr>\n</tbody>\n</table>\n";

  const char* verdictClass = "not-applicable";
  if (model)
    verdictClass = figures.matches.test->p < 0.05 ? "better" : "no-better";
  html += std::string("<p id=\"verdict\" class=\"verdict ") + verdictClass +
          "\">" + HtmlText(VerdictSentence(figures, language)) + "</p>\n";
  const std::string above = AboveTopClassSentence(figures, language);
  if (!above.empty())
    html += "<p id=\"above-top-class\">" + HtmlText(above) + "</p>\n";
  return html + "<p id=\"memory-note\" class=\"note\">" +
         HtmlText(words.memoryNote) + "</p>\n</section>\n";
}

std::string ChartSection(const char* id, const char* heading,
                         const std::string& svg) {
  return std::string("<section id=\"") + id + "\">\n<h2>" + HtmlText(heading) +
         "</h2>\n" + svg + "</section>\n";
}

std::string NumberList(const std::vector<std::int32_t>& numbers,
                       std::size_t shown, ReportLanguage language) {
  std::string text;
  for (std::size_t i = 0; i < std::min(shown, numbers.size()); ++i) {
    if (i > 0) text += ", ";
    text += IntegerText(numbers[i]);
  }
  if (numbers.size() > shown)
    text += " " + MoreText(numbers.size() - shown, language);
  return text;
}

std::string BestSection(const ReportFigures& figures, ReportLanguage language) {
  const ReportWords& words = WordsFor(language);
  // Most matches first, the lower row first among equals.
  std::vector<std::size_t> order(figures.combinations.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const std::size_t shown = std::min(order.size(), BestCombinationsShown);
  std::partial_sort(order.begin(),
                    order.begin() + static_cast<std::ptrdiff_t>(shown),
                    order.end(), [&](std::size_t a, std::size_t b) {
                      const CombinationFigures& left = figures.combinations[a];
                      const CombinationFigures& right = figures.combinations[b];
                      if (left.matches != right.matches)
                        return left.matches > right.matches;
                      return left.row < right.row;
                    });
  std::string html = "<section id=\"best\">\n<h2>" +
                     HtmlText(words.bestHeading) +
                     "</h2>\n<table id=\"best-combinations\">\n<thead>" +
                     Heading({words.row, words.numbers, words.matches,
                              words.bestHits, words.bestDraws}) +
                     "</thead>\n<tbody>\n";
  for (std::size_t i = 0; i < shown; ++i) {
    const CombinationFigures& combination = figures.combinations[order[i]];
    html +=
        "<tr class=\"combination\"><td class=\"row\">" +
        IntegerText(combination.row) + "</td><td class=\"numbers\">" +
        NumberList(combination.numbers, combination.numbers.size(), language) +
        "</td><td class=\"matches\">" + IntegerText(combination.matches) +
        "</td><td class=\"best-hits\">" + IntegerText(combination.bestHits) +
        "</td><td class=\"best-draws\">" +
        HtmlText(
            NumberList(combination.bestDrawNumbers, BestDrawsShown, language)) +
        "</td></tr>\n";
  }
  return html + "</tbody>\n</table>\n</section>\n";
}

std::string SummarySection(const ReportFigures& figures,
                           ReportLanguage language) {
  const ReportWords& words = WordsFor(language);
  std::string html = "<section id=\"summary\">\n<h2>" +
                     HtmlText(words.summaryHeading) + "</h2>\n";
  if (figures.summary.empty())
    return html + "<p>" + HtmlText(words.drawChartNone) + "</p>\n</section>\n";
  html += "<table id=\"class-summary\">\n<thead>" +
          Heading({words.hits, words.total, words.averagePerDraw}) +
          "</thead>\n<tbody>\n";
  for (const SummaryClassFigures& summary : figures.summary) {
    const std::string id = "summary-h" + IntegerText(summary.hits);
    html += "<tr id=\"" + id + "\"><th>" + IntegerText(summary.hits) + "</th>" +
            CountCell(id + "-total", summary.total) +
            Cell(id + "-average", FigureText(summary.average),
                 ExactText(summary.average)) +
            "</tr>\n";
  }
  return html + "</tbody>\n</table>\n</section>\n";
}

}  // namespace

std::string ReportPage(const ReportFigures& figures, ReportLanguage language) {
  const ReportWords& words = WordsFor(language);
  std::string html =
      std::string("<!DOCTYPE html>\n<html lang=\"") + words.languageTag +
      "\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1\">\n<title>" +
      HtmlText(words.title) + "</title>\n<style>" + Style +
      "</style>\n</head>\n<body>\n<h1>" + HtmlText(words.title) + "</h1>\n";
  html += Overview(figures, language);
  html += ChanceSection(figures, language);
  html += ChartSection("draws", words.drawChartHeading,
                       DrawChartSvg(figures, language));
  html += ChartSection("classes", words.classChartHeading,
                       ClassChartSvg(figures, language));
  html += ChartSection("frequency", words.frequencyHeading,
                       FrequencyChartSvg(figures, language));
  html += BestSection(figures, language);
  html += SummarySection(figures, language);
  return html + "</body>\n</html>\n";
}

}  // namespace prognoz
