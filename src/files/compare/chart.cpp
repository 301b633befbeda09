#include "files/compare/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/base/escape.h"
#include "files/base/numbers.h"
#include "files/base/translation.h"
#include "files/compare/words.h"

namespace prognoz {
namespace {

// The frame, in the SVG's own units; the page scales it to its width. The
// margins hold labels of up to some 28 units, the size the page gives
// chart text at a phone's width.
constexpr double Width = 900;
constexpr double Height = 360;
constexpr double Left = 130;
constexpr double Right = 40;
constexpr double Top = 20;
constexpr double Bottom = 84;
constexpr double PlotWidth = Width - Left - Right;
constexpr double PlotHeight = Height - Top - Bottom;
constexpr double PlotBottom = Top + PlotHeight;
constexpr double FootLabelY = PlotBottom + 34;
constexpr double AxisTitleY = Height - 8;
// The most points a line or the band is drawn through: the sums between
// them are exact, only the drawing is thinned.
constexpr std::size_t MostPoints = 400;

std::string Coord(double value) {
  std::string text = FixedText(value, 1);
  if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

// A step of 1, 2 or 5 times a power of ten that divides `span` into at
// most about five parts.
double NiceStep(double span) {
  double step = std::pow(10.0, std::floor(std::log10(span / 5)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0})
    if (span / (step * factor) <= 5.5) return step * factor;
  return step * 10;
}

int StepDecimals(double step) {
  return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

std::string Text(double x, double y, const char* anchor,
                 const std::string& text, const char* cssClass = nullptr) {
  std::string svg = "<text x=\"" + Coord(x) + "\" y=\"" + Coord(y) +
                    "\" text-anchor=\"" + anchor + "\"";
  if (cssClass != nullptr) svg += std::string(" class=\"") + cssClass + "\"";
  return svg + ">" + HtmlText(text) + "</text>";
}

// Chance's average matches per compared number in one draw: K / N.
double PerNumberExpected(const ComparisonFigures& figures) {
  return static_cast<double>(figures.lottery.numbersPerDraw) /
         static_cast<double>(figures.lottery.numberRange);
}

// The variance of one draw's matches per compared number, by chance.
double PerNumberVariance(const ComparedForecast& forecast) {
  const double sd = forecast.tests->matches.sd;
  const auto compared = static_cast<double>(forecast.NumbersCompared());
  return sd * sd / static_cast<double>(forecast.checkedDraws) /
         (compared * compared);
}

bool Drawn(const ComparedForecast& forecast) {
  return forecast.tests && forecast.NumbersCompared() > 0;
}

// The points of one line: after i of the history's rows from the first,
// the forecast's matches less chance's, per compared number.
struct Line {
  std::vector<std::size_t> at;  // rows after the first
  std::vector<double> value;
};

Line LineOf(const ComparisonFigures& figures,
            const ComparedForecast& forecast) {
  const double expected = PerNumberExpected(figures);
  const auto compared = static_cast<double>(forecast.NumbersCompared());
  const std::size_t start =
      static_cast<std::size_t>(forecast.fromRow - figures.firstRow);
  const std::size_t draws = forecast.drawMatches.size();
  const std::size_t every = (draws + MostPoints - 1) / MostPoints;
  Line line{{start}, {0}};
  double sum = 0;
  for (std::size_t d = 0; d < draws; ++d) {
    sum += static_cast<double>(forecast.drawMatches[d]) / compared - expected;
    if ((d + 1) % every == 0 || d + 1 == draws) {
      line.at.push_back(start + d + 1);
      line.value.push_back(sum);
    }
  }
  return line;
}

}  // namespace

std::optional<std::size_t> WidestForecast(const ComparisonFigures& figures) {
  std::optional<std::size_t> widest;
  for (std::size_t i = 0; i < figures.forecasts.size(); ++i) {
    const ComparedForecast& forecast = figures.forecasts[i];
    if (!Drawn(forecast)) continue;
    if (!widest || PerNumberVariance(forecast) >
                       PerNumberVariance(figures.forecasts[*widest]))
      widest = i;
  }
  return widest;
}

std::string ComparisonChartSvg(const ComparisonFigures& figures,
                               Language language) {
  const ComparisonWords words = ComparisonWordsFor(language);
  const std::size_t rows = figures.drawNumbers.size();
  std::vector<Line> lines(figures.forecasts.size());
  double low = -1e-9;
  double high = 1e-9;
  for (std::size_t i = 0; i < figures.forecasts.size(); ++i) {
    if (!Drawn(figures.forecasts[i])) continue;
    lines[i] = LineOf(figures, figures.forecasts[i]);
    for (const double value : lines[i].value) {
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  const std::optional<std::size_t> widest = WidestForecast(figures);
  const double variance =
      widest ? PerNumberVariance(figures.forecasts[*widest]) : 0;
  const auto bandAt = [&](std::size_t i) {
    return 2 * std::sqrt(static_cast<double>(i) * variance);
  };
  low = std::min(low, -bandAt(rows));
  high = std::max(high, bandAt(rows));
  const double step = NiceStep(high - low);
  const double lowTick = std::floor(low / step);
  const double highTick = std::ceil(high / step);
  low = lowTick * step;
  high = highTick * step;
  const auto xOf = [&](std::size_t i) {
    return Left + PlotWidth * static_cast<double>(i) /
                      static_cast<double>(std::max<std::size_t>(rows, 1));
  };
  const auto yOf = [&](double value) {
    return PlotBottom - PlotHeight * (value - low) / (high - low);
  };

  std::string svg =
      "<svg id=\"compare-chart\" class=\"chart\" viewBox=\"0 0 900 360\" "
      "role=\"img\" aria-labelledby=\"compare-chart-title\"><title "
      "id=\"compare-chart-title\">" +
      HtmlText(words.chartHeading) + "</title>\n<g class=\"axis\">";
  for (double tick = lowTick; tick <= highTick + 0.5; ++tick) {
    const double value = tick * step;
    const double y = yOf(value);
    svg += "<line class=\"" + std::string(tick == 0 ? "foot" : "grid") +
           "\" x1=\"" + Coord(Left) + "\" y1=\"" + Coord(y) + "\" x2=\"" +
           Coord(Left + PlotWidth) + "\" y2=\"" + Coord(y) + "\"/>";
    svg += "<text x=\"" + Coord(Left - 8) + "\" y=\"" + Coord(y) +
           "\" dy=\"0.35em\" text-anchor=\"end\">" +
           HtmlText(FixedText(value, StepDecimals(step), words.numberStyle)) +
           "</text>";
  }
  svg +=
      Text(Left + PlotWidth / 2, AxisTitleY, "middle", words.drawAxis, "title");
  svg += "</g>\n";

  if (widest) {
    // Out along the upper edge, back along the lower one.
    const std::size_t points = std::min(rows, MostPoints);
    svg += "<path id=\"compare-band\" class=\"band\" d=\"";
    for (std::size_t j = 0; j <= 2 * points + 1; ++j) {
      const bool back = j > points;
      const std::size_t along = back ? 2 * points + 1 - j : j;
      const std::size_t i = points == 0 ? 0 : along * rows / points;
      svg += j == 0 ? 'M' : 'L';
      svg += Coord(xOf(i)) + ' ' + Coord(yOf(back ? -bandAt(i) : bandAt(i)));
    }
    svg += "Z\"/>\n";
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].at.empty()) continue;
    const std::string n = IntegerText(static_cast<std::int64_t>(i) + 1);
    svg += "<path id=\"compare-line-" + n + "\" class=\"line line-" + n +
           "\" d=\"";
    for (std::size_t p = 0; p < lines[i].at.size(); ++p) {
      svg += p == 0 ? 'M' : 'L';
      svg += Coord(xOf(lines[i].at[p])) + ' ' + Coord(yOf(lines[i].value[p]));
    }
    svg += "\"><title>" + HtmlText(figures.forecasts[i].name) +
           "</title></path>\n";
  }
  // At most six draw numbers along the foot, the first and the last among
  // them, each under the point after its draw.
  svg += "<g class=\"axis\">";
  const std::size_t labels = std::min<std::size_t>(rows, 6);
  for (std::size_t j = 0; j < labels; ++j) {
    const std::size_t i = labels == 1 ? 0 : j * (rows - 1) / (labels - 1);
    svg += Text(xOf(i + 1), FootLabelY, "middle",
                IntegerText(figures.drawNumbers[i]));
  }
  return svg + "</g>\n</svg>\n";
}

std::string ComparisonLegend(const ComparisonFigures& figures) {
  std::string html = "<ul id=\"compare-legend\" class=\"legend\">";
  for (std::size_t i = 0; i < figures.forecasts.size(); ++i) {
    if (!Drawn(figures.forecasts[i])) continue;
    const std::string n = IntegerText(static_cast<std::int64_t>(i) + 1);
    html += "<li><span class=\"swatch swatch-" + n + "\"></span>" +
            HtmlText(figures.forecasts[i].name) + "</li>";
  }
  return html + "<li><span class=\"swatch swatch-band\"></span>" +
         HtmlText(Message("±2 sd of chance")) + "</li></ul>\n";
}

}  // namespace prognoz
