#include "files/compare/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/base/escape.h"
#include "files/base/numbers.h"
#include "files/base/svg_text.h"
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

// The scales of the chart: the history's rows along, the lines' values and
// chance's band up, in ticks of a round step.
class Frame {
 public:
  Frame(std::size_t rows, const std::vector<Line>& lines, double variance)
      : rows_(rows), variance_(variance) {
    double low = -BandAt(rows);
    double high = BandAt(rows);
    for (const Line& line : lines)
      for (const double value : line.value) {
        low = std::min(low, value);
        high = std::max(high, value);
      }
    if (high - low <= 0) {
      low = -1;
      high = 1;
    }
    step_ = NiceStep(high - low);
    lowTick_ = static_cast<std::int64_t>(std::floor(low / step_));
    highTick_ = static_cast<std::int64_t>(std::ceil(high / step_));
  }

  double X(std::size_t i) const {
    return Left + PlotWidth * static_cast<double>(i) /
                      static_cast<double>(std::max<std::size_t>(rows_, 1));
  }
  double Y(double value) const {
    const double low = static_cast<double>(lowTick_) * step_;
    const double high = static_cast<double>(highTick_) * step_;
    return PlotBottom - PlotHeight * (value - low) / (high - low);
  }
  // ±2 standard deviations of chance after `i` rows.
  double BandAt(std::size_t i) const {
    return 2 * std::sqrt(static_cast<double>(i) * variance_);
  }

  // The grid, the values along the left and the title along the foot.
  std::string Axis(NumberStyle style, const std::string& title) const {
    std::string svg = "<g class=\"axis\">";
    for (std::int64_t tick = lowTick_; tick <= highTick_; ++tick) {
      const double value = static_cast<double>(tick) * step_;
      const std::string y = SvgCoord(Y(value));
      svg += "<line class=\"";
      svg += tick == 0 ? "foot" : "grid";
      svg += "\" x1=\"";
      svg += SvgCoord(Left);
      svg += "\" y1=\"";
      svg += y;
      svg += "\" x2=\"";
      svg += SvgCoord(Left + PlotWidth);
      svg += "\" y2=\"";
      svg += y;
      svg += "\"/>";
      svg += "<text x=\"" + SvgCoord(Left - 8) + "\" y=\"" + y +
             "\" dy=\"0.35em\" text-anchor=\"end\">" +
             HtmlText(FixedText(value, StepDecimals(step_), style)) + "</text>";
    }
    return svg +
           SvgText(Left + PlotWidth / 2, AxisTitleY, "middle", title, "title") +
           "</g>\n";
  }

  // Chance's band: out along its upper edge, back along the lower one.
  std::string Band() const {
    const std::size_t points = std::min(rows_, MostPoints);
    std::string d;
    for (std::size_t j = 0; j <= 2 * points + 1; ++j) {
      const bool back = j > points;
      const std::size_t along = back ? 2 * points + 1 - j : j;
      const std::size_t i = points == 0 ? 0 : along * rows_ / points;
      d += j == 0 ? 'M' : 'L';
      d += SvgCoord(X(i));
      d += ' ';
      d += SvgCoord(Y(back ? -BandAt(i) : BandAt(i)));
    }
    return "<path id=\"compare-band\" class=\"band\" d=\"" + d + "Z\"/>\n";
  }

  std::string PathOf(const Line& line) const {
    std::string d;
    for (std::size_t p = 0; p < line.at.size(); ++p) {
      d += p == 0 ? 'M' : 'L';
      d += SvgCoord(X(line.at[p]));
      d += ' ';
      d += SvgCoord(Y(line.value[p]));
    }
    return d;
  }

  // At most six draw numbers along the foot, the first and the last among
  // them, each under the point after its draw.
  std::string DrawNumbers(const std::vector<std::int32_t>& numbers) const {
    std::string svg = "<g class=\"axis\">";
    const std::size_t labels = std::min<std::size_t>(numbers.size(), 6);
    for (std::size_t j = 0; j < labels; ++j) {
      const std::size_t i =
          labels == 1 ? 0 : j * (numbers.size() - 1) / (labels - 1);
      svg += SvgText(X(i + 1), FootLabelY, "middle", IntegerText(numbers[i]));
    }
    return svg + "</g>\n";
  }

 private:
  std::size_t rows_;
  double variance_;  // of one draw's matches per compared number
  double step_ = 1;
  std::int64_t lowTick_ = -1;
  std::int64_t highTick_ = 1;
};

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
  std::vector<Line> lines(figures.forecasts.size());
  for (std::size_t i = 0; i < figures.forecasts.size(); ++i)
    if (Drawn(figures.forecasts[i]))
      lines[i] = LineOf(figures, figures.forecasts[i]);
  const std::optional<std::size_t> widest = WidestForecast(figures);
  const Frame frame(figures.drawNumbers.size(), lines,
                    widest ? PerNumberVariance(figures.forecasts[*widest]) : 0);
  std::string svg =
      "<svg id=\"compare-chart\" class=\"chart\" viewBox=\"0 0 900 360\" "
      "role=\"img\" aria-labelledby=\"compare-chart-title\"><title "
      "id=\"compare-chart-title\">" +
      HtmlText(words.chartHeading) + "</title>\n" +
      frame.Axis(words.numberStyle, words.drawAxis);
  if (widest) svg += frame.Band();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].at.empty()) continue;
    const std::string n = IntegerText(static_cast<std::int64_t>(i) + 1);
    svg += "<path id=\"compare-line-";
    svg += n;
    svg += "\" class=\"line line-";
    svg += n;
    svg += "\" d=\"" + frame.PathOf(lines[i]) + "\"><title>" +
           HtmlText(figures.forecasts[i].name) + "</title></path>\n";
  }
  return svg + frame.DrawNumbers(figures.drawNumbers) + "</svg>\n";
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
         HtmlText(Message("Chance's usual range")) + "</li></ul>\n";
}

}  // namespace prognoz
