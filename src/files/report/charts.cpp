#include "files/report/charts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/base/escape.h"
#include "files/base/numbers.h"
#include "files/base/svg_text.h"
#include "files/base/translation.h"
#include "files/report/money_words.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// The frame of every chart, in the SVG's own units; the page scales it to
// its width. The margins hold labels of up to some 25 units, the size the
// page gives chart text at a phone's width.
constexpr double Width = 900;
constexpr double Height = 344;
constexpr double Left = 120;
constexpr double Right =
    40;                     // room for the last draw number, centred on its bar
constexpr double Top = 44;  // room for the legend above the plot
constexpr double Bottom = 76;
constexpr double PlotWidth = Width - Left - Right;
constexpr double PlotHeight = Height - Top - Bottom;
constexpr double PlotBottom = Top + PlotHeight;
constexpr double FootLabelY = PlotBottom + 32;  // baselines below the plot
constexpr double AxisTitleY = Height - 8;

// A step of 1, 2 or 5 times a power of ten that divides 0..highest into at
// most about five parts; at least 1, since counts are whole.
std::int64_t TickStep(std::int64_t highest) {
  std::int64_t step = 1;
  while (true) {
    for (const std::int64_t factor : {1, 2, 5})
      if (highest / (step * factor) <= 5) return step * factor;
    step *= 10;
  }
}

std::string Open(const char* id, const std::string& heading) {
  return std::string("<svg id=\"") + id +
         "\" class=\"chart\" viewBox=\"0 0 900 344\" role=\"img\" "
         "aria-labelledby=\"" +
         id + "-title\"><title id=\"" + id + "-title\">" + HtmlText(heading) +
         "</title>\n";
}

std::string Line(double x1, double y1, double x2, double y2,
                 const char* cssClass) {
  return "<line class=\"" + std::string(cssClass) + "\" x1=\"" + SvgCoord(x1) +
         "\" y1=\"" + SvgCoord(y1) + "\" x2=\"" + SvgCoord(x2) + "\" y2=\"" +
         SvgCoord(y2) + "\"/>";
}

// A scale's label at the height `y` it marks, centred on it whatever the
// text's size.
std::string TickLabel(double y, const std::string& text) {
  return "<text x=\"" + SvgCoord(Left - 8) + "\" y=\"" + SvgCoord(y) +
         "\" dy=\"0.35em\" text-anchor=\"end\">" + HtmlText(text) + "</text>";
}

// The title of the x axis, under the foot labels.
std::string XTitle(const std::string& title) {
  return SvgText(Left + PlotWidth / 2, AxisTitleY, "middle", title, "title");
}

// The title of the y axis, turned along it at the left edge.
std::string YTitle(const std::string& title) {
  return "<text class=\"title\" text-anchor=\"middle\" transform=\"translate(" +
         SvgCoord(24) + " " + SvgCoord(Top + PlotHeight / 2) +
         ") rotate(-90)\">" + HtmlText(title) + "</text>";
}

// The axis titles, the frame's foot line and the grid of a linear count
// axis from 0 to `highest`.
std::string LinearAxes(std::int64_t highest, const std::string& xTitle,
                       const std::string& yTitle, NumberStyle style) {
  std::string svg = "<g class=\"axis\">";
  const std::int64_t step = TickStep(highest);
  for (std::int64_t tick = 0; tick <= highest; tick += step) {
    const double y = PlotBottom - PlotHeight * static_cast<double>(tick) /
                                      static_cast<double>(highest);
    svg += Line(Left, y, Left + PlotWidth, y, tick == 0 ? "foot" : "grid");
    svg += TickLabel(y, CountText(tick, style));
  }
  svg += XTitle(xTitle) + YTitle(yTitle);
  return svg + "</g>\n";
}

// A legend entry: the swatch's class and glyph, and the label.
struct LegendEntry {
  std::string swatchClass;
  const char* swatch;  // "■" for an area, "—" for a line
  std::string label;
};

// The legend in a row above the plot: one text, so that its entries keep
// their spacing at any size of text.
std::string Legend(const std::vector<LegendEntry>& entries) {
  std::string svg =
      "<text class=\"legend\" x=\"" + SvgCoord(Left) + "\" y=\"26\">";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    svg += "<tspan class=\"" + entries[i].swatchClass + "\"";
    if (i > 0) svg += " dx=\"1.2em\"";
    svg += std::string(">") + entries[i].swatch + "</tspan>\u00A0" +
           HtmlText(entries[i].label);
  }
  return svg + "</text>\n";
}

// The plot area as a nested SVG of its own units, `across` by `up`,
// stretched over the frame's plot: there bars take short integers.
std::string OpenPlot(std::int64_t across, std::int64_t up) {
  return "<svg x=\"" + SvgCoord(Left) + "\" y=\"" + SvgCoord(Top) +
         "\" width=\"" + SvgCoord(PlotWidth) + "\" height=\"" +
         SvgCoord(PlotHeight) + "\" viewBox=\"0 0 " + IntegerText(across) +
         " " + IntegerText(up) + "\" preserveAspectRatio=\"none\">\n";
}

// One bar as a subpath: from (x, y) `width` across and `height` down.
void AppendBar(std::string& path, std::int64_t x, std::int64_t y,
               std::int64_t width, std::int64_t height) {
  const std::string across = IntegerText(width);
  path += 'M';
  path += IntegerText(x);
  path += ' ';
  path += IntegerText(y);
  path += 'h';
  path += across;
  path += 'v';
  path += IntegerText(height);
  path += "h-";
  path += across;
  path += 'z';
}

// Units of one bar's slot in a plot; a bar leaves a gap of two while the
// bars are wide enough on the page to show one.
constexpr std::int64_t Slot = 10;
std::int64_t BarWidth(std::size_t bars) { return bars <= 300 ? 8 : Slot; }

// A step of 1, 2 or 5 times a power of ten, 1/100 or more, that divides
// a span of `span` into at most about four parts.
double RealTickStep(double span) {
  double step = 0.01;
  while (true) {
    for (const double factor : {1.0, 2.0, 5.0})
      if (span / (step * factor) <= 4.5) return step * factor;
    step *= 10;
  }
}

// The decimals a tick of `step` needs: none from 1 up.
int StepDecimals(double step) { return step >= 1 ? 0 : step >= 0.1 ? 1 : 2; }

// The x of the point after checked draw i - 1 in the run chart: 0 is the
// start.
double RunX(std::size_t i, std::size_t draws) {
  return Left + PlotWidth * static_cast<double>(i) /
                    static_cast<double>(std::max<std::size_t>(draws, 1));
}

// At most six draw numbers along the foot, the first and last among them,
// each at the x `xOf` gives its index.
template <typename XOf>
std::string DrawNumberLabels(const ReportFigures& figures, XOf xOf) {
  const std::size_t drawCount = figures.draws.size();
  std::string svg = "<g class=\"axis\">";
  const std::size_t labels = std::min<std::size_t>(drawCount, 6);
  for (std::size_t j = 0; j < labels; ++j) {
    const std::size_t i = labels == 1 ? 0 : j * (drawCount - 1) / (labels - 1);
    svg += SvgText(xOf(i), FootLabelY, "middle",
                   IntegerText(figures.draws[i].drawNumber));
  }
  return svg + "</g>\n";
}

// The counts of combinations with some number of hits in one draw that
// one colour of the draw chart stands for: first..last, or first and more.
struct CountBucket {
  std::int64_t first = 0;
  std::int64_t last = 0;
  bool orMore = false;
};

// At most this many colours, the page's bucket-0 .. bucket-7.
constexpr std::size_t MostBuckets = 8;

// The buckets for the counts the draws hold: 0, 1, 2, 3–4, 5–9, 10–19, 20–49,
// ..., the last open above; where more would be needed, the low ones above
// 1 are merged first, since a large forecast has many combinations in each
// class.
std::vector<CountBucket> CountBuckets(const ReportFigures& figures) {
  std::int64_t highest = 0;
  for (const DrawFigures& draw : figures.draws)
    for (std::size_t h = 2; h < draw.classCounts.size(); ++h)
      highest = std::max(highest, draw.classCounts[h]);
  std::vector<std::int64_t> starts = {0, 1};
  for (const std::int64_t start :
       {2, 3, 5, 10, 20, 50, 100, 200, 500, 1000, 2000})
    if (start <= highest) starts.push_back(start);
  while (starts.size() > MostBuckets) starts.erase(starts.begin() + 3);
  std::vector<CountBucket> buckets;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const bool last = i + 1 == starts.size();
    buckets.push_back({starts[i], last ? highest : starts[i + 1] - 1,
                       last && starts[i] < highest});
  }
  return buckets;
}

// "3–4", "10 or more", "1".
std::string BucketLabel(const CountBucket& bucket, Language language) {
  if (bucket.orMore)
    return HitsLabel(static_cast<int>(bucket.first), true, language);
  if (bucket.first == bucket.last) return IntegerText(bucket.first);
  return IntegerText(bucket.first) + "–" + IntegerText(bucket.last);
}

// The checked draws in which the count of combinations with h hits falls
// in `bucket`.
std::int64_t DrawsIn(const ReportFigures& figures, int h,
                     const CountBucket& bucket) {
  std::int64_t draws = 0;
  for (const DrawFigures& draw : figures.draws) {
    const std::int64_t count = draw.classCounts[static_cast<std::size_t>(h)];
    if (count >= bucket.first && (bucket.orMore || count <= bucket.last))
      ++draws;
  }
  return draws;
}

}  // namespace

std::string DrawChartSvg(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  std::string svg = Open("draw-chart", words.drawChartHeading);
  const std::int64_t draws = std::max<std::int64_t>(
      static_cast<std::int64_t>(figures.draws.size()), 1);
  svg += LinearAxes(draws, words.classAxis, words.drawsAxis, words.numberStyle);
  if (figures.topClass < 2) {
    svg += SvgText(Left + PlotWidth / 2, Top + PlotHeight / 2, "middle",
                   words.drawChartNone, "note");
    return svg + "</svg>\n";
  }
  const std::vector<CountBucket> buckets = CountBuckets(figures);
  const auto groups = static_cast<double>(figures.topClass - 1);
  const double group = PlotWidth / groups;
  const double bar = group * 0.6;
  for (int h = 2; h <= figures.topClass; ++h) {
    const std::string name = IntegerText(h);
    const double x = Left + group * (h - 2) + (group - bar) / 2;
    svg += "<g id=\"draw-chart-h" + name + "\">";
    double below = 0;  // the draws stacked so far
    for (std::size_t b = 0; b < buckets.size(); ++b) {
      const std::int64_t count = DrawsIn(figures, h, buckets[b]);
      if (count == 0) continue;
      const double y0 =
          PlotBottom - PlotHeight * below / static_cast<double>(draws);
      below += static_cast<double>(count);
      const double y1 =
          PlotBottom - PlotHeight * below / static_cast<double>(draws);
      svg += "<rect class=\"bucket-" +
             IntegerText(static_cast<std::int64_t>(b)) + "\" x=\"" +
             SvgCoord(x) + "\" y=\"" + SvgCoord(y1) + "\" width=\"" +
             SvgCoord(bar) + "\" height=\"" + SvgCoord(y0 - y1) +
             "\" data-draws=\"" + IntegerText(count) + "\"><title>" +
             // TRANSLATORS: the tooltip of a bar's part: "2 hits;
             // combinations in a draw: 3–4; draws: 17".
             HtmlText(
                 Message("%1$s hits; combinations in a draw: %2$s; draws: %3$s",
                         name, BucketLabel(buckets[b], language),
                         CountText(count, words.numberStyle))) +
             "</title></rect>";
    }
    svg += "</g>" + SvgText(x + bar / 2, FootLabelY, "middle", name) + "\n";
  }
  return svg + "</svg>\n";
}

std::string DrawChartLegend(const ReportFigures& figures, Language language) {
  if (figures.topClass < 2) return "";
  const ReportWords& words = WordsFor(language);
  std::string html = "<p id=\"draw-chart-legend\" class=\"legend\">" +
                     HtmlText(words.drawChartLegend);
  const std::vector<CountBucket> buckets = CountBuckets(figures);
  for (std::size_t b = 0; b < buckets.size(); ++b)
    html += " <span class=\"key\"><span class=\"swatch bucket-" +
            IntegerText(static_cast<std::int64_t>(b)) + "\"></span>" +
            HtmlText(BucketLabel(buckets[b], language)) + "</span>";
  return html + "</p>\n";
}

std::string ClassChartSvg(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  std::string svg = Open("class-chart", words.classChartHeading);
  double lowest = 0;
  double highest = 0;
  for (const HitClassFigures& hitClass : figures.hitClasses) {
    for (const double value : {static_cast<double>(hitClass.observed),
                               hitClass.expected.value_or(0)}) {
      if (value <= 0) continue;
      lowest = lowest == 0 ? value : std::min(lowest, value);
      highest = std::max(highest, value);
    }
  }
  // Whole decades, the smallest value at least half a decade above the foot
  // so that its bar shows, and at most twelve decades.
  int foot = 0;
  int head = 1;
  if (highest > 0) {
    head = static_cast<int>(std::ceil(std::log10(highest)));
    foot = static_cast<int>(std::floor(std::log10(lowest) - 0.5));
    head = std::max(head, foot + 1);
    foot = std::max(foot, head - 12);
  }
  const auto decades = static_cast<double>(head - foot);
  const auto yOf = [&](double value) {
    return PlotBottom - PlotHeight * (std::log10(value) - foot) / decades;
  };

  svg += "<g class=\"axis\">";
  const int every = head - foot > 8 ? 2 : 1;
  for (int k = foot; k <= head; k += every) {
    const double y = yOf(std::pow(10.0, k));
    svg += Line(Left, y, Left + PlotWidth, y, k == foot ? "foot" : "grid");
    svg += TickLabel(y, PowerOfTenText(k, words.numberStyle));
  }
  svg += XTitle(words.classAxis) + YTitle(words.pairsAxis) + "</g>\n";

  const double group =
      PlotWidth / static_cast<double>(figures.hitClasses.size());
  const double bar = group * 0.35;
  const double footValue = std::pow(10.0, foot);
  for (const HitClassFigures& hitClass : figures.hitClasses) {
    const double x = Left + group * hitClass.hits + group * 0.15;
    const std::string label = IntegerText(hitClass.hits);
    const auto rect = [&](const char* cssClass, double left, double value,
                          const std::string& valueText) {
      if (value < footValue) return;
      const double y = yOf(value);
      svg += std::string("<rect class=\"") + cssClass + "\" x=\"" +
             SvgCoord(left) + "\" y=\"" + SvgCoord(y) + "\" width=\"" +
             SvgCoord(bar) + "\" height=\"" + SvgCoord(PlotBottom - y) +
             "\"><title>";
      svg += label;
      svg += ": ";
      svg += valueText;
      svg += "</title></rect>";
    };
    if (hitClass.observed == 0) {
      svg += SvgText(x + bar / 2, PlotBottom - 4, "middle", "0", "zero");
    } else {
      rect("observed", x, static_cast<double>(hitClass.observed),
           CountText(hitClass.observed, words.numberStyle));
    }
    if (hitClass.expected)
      rect("expected", x + bar, *hitClass.expected,
           FigureText(*hitClass.expected, words.numberStyle));
    svg += SvgText(x + bar, FootLabelY, "middle", label);
    svg += "\n";
  }
  std::vector<LegendEntry> legend{{"observed", "■", words.observed}};
  if (figures.chanceModel.Applies())
    legend.push_back({"expected", "■", words.expected});
  return svg + Legend(legend) + "</svg>\n";
}

std::string FrequencyChartSvg(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  std::string svg = Open("frequency-chart", words.frequencyHeading);
  const std::vector<std::int64_t>& frequency = figures.numberFrequency;
  const std::int64_t highest = std::max<std::int64_t>(
      1, frequency.empty()
             ? 0
             : *std::max_element(frequency.begin(), frequency.end()));
  svg += LinearAxes(highest, words.numberAxis, words.timesDrawnAxis,
                    words.numberStyle);
  const auto numbers = static_cast<std::int64_t>(frequency.size());

  // Inside the plot a number is one slot wide, a draw of it one unit high.
  const std::int64_t barWidth =
      BarWidth(static_cast<std::size_t>(std::max<std::int64_t>(numbers, 0)));
  svg += OpenPlot(Slot * std::max<std::int64_t>(numbers, 1), highest) +
         "<path id=\"frequency-bars\" class=\"frequency\" d=\"";
  for (std::int64_t x = 0; x < numbers; ++x) {
    const std::int64_t count = frequency[static_cast<std::size_t>(x)];
    if (count > 0)
      AppendBar(svg, Slot * x + (Slot - barWidth) / 2, highest - count,
                barWidth, count);
  }
  svg += "\"/>\n</svg>\n";

  if (figures.chanceModel.Applies() && numbers > 0) {
    const double expected = static_cast<double>(figures.range.checkedDraws) *
                            figures.lottery.numbersPerDraw /
                            static_cast<double>(numbers);
    const double y =
        PlotBottom - PlotHeight * expected / static_cast<double>(highest);
    svg += "<line id=\"expected-frequency\" class=\"expected-line\" x1=\"" +
           SvgCoord(Left) + "\" y1=\"" + SvgCoord(y) + "\" x2=\"" +
           SvgCoord(Left + PlotWidth) + "\" y2=\"" + SvgCoord(y) +
           "\"><title>" + HtmlText(words.expected) + ": " +
           FigureText(expected, words.numberStyle) + "</title></line>\n";
  }

  if (figures.chanceModel.Applies())
    svg += Legend({{"swatch-expected-line", "—", words.expected}});

  // Numbers along the foot: every one up to 20, else some 15 or fewer.
  svg += "<g class=\"axis\">";
  const std::int64_t step = numbers <= 20 ? 1 : TickStep(numbers / 2);
  for (std::int64_t number = 1; number <= numbers; ++number) {
    if (number != 1 && number % step != 0) continue;
    const double x = Left + PlotWidth * (static_cast<double>(number) - 0.5) /
                                static_cast<double>(numbers);
    svg += SvgText(x, FootLabelY, "middle", IntegerText(number));
  }
  return svg + "</g>\n</svg>\n";
}

std::string RunChartSvg(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  std::string svg = Open("run-chart", words.runChartHeading);
  const std::size_t draws = figures.draws.size();
  const MatchTest test = figures.matches.test.value_or(MatchTest{});
  const double count = static_cast<double>(std::max<std::size_t>(draws, 1));
  const double perDraw = test.expected / count;
  const double variancePerDraw = test.sd * test.sd / count;

  // The run: after i draws, their matches less i times the expectation.
  std::vector<double> run(draws + 1);
  std::int64_t matches = 0;
  for (std::size_t i = 0; i < draws; ++i) {
    matches += figures.draws[i].matches;
    run[i + 1] =
        static_cast<double>(matches) - static_cast<double>(i + 1) * perDraw;
  }
  const auto bandAt = [&](std::size_t i) {
    return 2 * std::sqrt(static_cast<double>(i) * variancePerDraw);
  };
  double low =
      std::min(*std::min_element(run.begin(), run.end()), -bandAt(draws));
  double high =
      std::max(*std::max_element(run.begin(), run.end()), bandAt(draws));
  if (high - low <= 0) {
    low = -1;
    high = 1;
  }
  const double step = RealTickStep(high - low);
  const auto lowTick = static_cast<std::int64_t>(std::floor(low / step));
  const auto highTick = static_cast<std::int64_t>(std::ceil(high / step));
  low = static_cast<double>(lowTick) * step;
  high = static_cast<double>(highTick) * step;
  const auto yOf = [&](double value) {
    return PlotBottom - PlotHeight * (value - low) / (high - low);
  };

  svg += "<g class=\"axis\">";
  for (std::int64_t tick = lowTick; tick <= highTick; ++tick) {
    const double value = static_cast<double>(tick) * step;
    svg += Line(Left, yOf(value), Left + PlotWidth, yOf(value),
                tick == 0 ? "foot" : "grid");
    svg += TickLabel(yOf(value),
                     FixedText(value, StepDecimals(step), words.numberStyle));
  }
  svg += XTitle(words.drawAxis) + "</g>\n";

  // The band at some 200 points at most: it is smooth.
  const std::size_t points = std::min<std::size_t>(draws, 200);
  svg += "<path id=\"run-band\" class=\"band\" d=\"";
  // Out along the upper edge, back along the lower one.
  for (std::size_t j = 0; j <= 2 * points + 1; ++j) {
    const bool back = j > points;
    const std::size_t step = back ? 2 * points + 1 - j : j;
    const std::size_t i = points == 0 ? 0 : step * draws / points;
    svg += j == 0 ? 'M' : 'L';
    svg += SvgCoord(RunX(i, draws));
    svg += ' ';
    svg += SvgCoord(yOf(back ? -bandAt(i) : bandAt(i)));
  }
  svg += "Z\"/>\n";
  svg += "<path id=\"run-line\" class=\"run-line\" d=\"";
  for (std::size_t i = 0; i <= draws; ++i) {
    svg += i == 0 ? "M" : "L";
    svg += SvgCoord(RunX(i, draws));
    svg += ' ';
    svg += SvgCoord(yOf(run[i]));
  }
  svg += "\"/>\n";
  svg += DrawNumberLabels(
      figures, [draws](std::size_t i) { return RunX(i + 1, draws); });
  return svg +
         Legend({{"swatch-run-line", "—", words.runLine},
                 {"swatch-band", "■", words.runBand}}) +
         "</svg>\n";
}

std::string BalanceChartSvg(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  const MoneyWords money = MoneyWordsNow();
  const MoneyFigures& figure = *figures.money;
  std::string svg = Open("balance-chart", money.chartHeading);
  const std::size_t draws = figures.draws.size();
  const bool expected = figure.expectedWon.has_value();
  // In minor units, after i draws: the prizes won less the stakes, and
  // what chance pays less the same stakes.
  const auto stake = static_cast<double>(figure.ticket) *
                     static_cast<double>(figures.combinations.size());
  std::vector<double> balance(draws + 1);
  std::vector<double> chance(draws + 1);
  for (std::size_t i = 0; i < draws; ++i) {
    const DrawMoneyFigures& draw = figure.draws[i];
    balance[i + 1] = balance[i] + static_cast<double>(draw.won) - stake;
    chance[i + 1] = chance[i] + draw.expectedWon.value_or(0) - stake;
  }
  double low = std::min(0.0, *std::min_element(balance.begin(), balance.end()));
  double high =
      std::max(0.0, *std::max_element(balance.begin(), balance.end()));
  if (expected) {
    low = std::min(low, *std::min_element(chance.begin(), chance.end()));
    high = std::max(high, *std::max_element(chance.begin(), chance.end()));
  }
  // The scale in units of the currency, or in thousands of them and up, so
  // that no label has more than three whole digits.
  double scale = static_cast<double>(MinorPerUnit);
  int thousands = 0;
  while (std::max(-low, high) / scale >= 1000 && thousands < 5) {
    scale *= 1000;
    ++thousands;
  }
  low /= scale;
  high /= scale;
  if (high - low <= 0) high = low + 1;
  const double step = RealTickStep(high - low);
  const auto lowTick = static_cast<std::int64_t>(std::floor(low / step));
  const auto highTick = static_cast<std::int64_t>(std::ceil(high / step));
  low = static_cast<double>(lowTick) * step;
  high = static_cast<double>(highTick) * step;
  const auto yOf = [&](double minor) {
    return PlotBottom - PlotHeight * (minor / scale - low) / (high - low);
  };

  svg += "<g class=\"axis\">";
  for (std::int64_t tick = lowTick; tick <= highTick; ++tick) {
    const double value = static_cast<double>(tick) * step;
    const double y = yOf(value * scale);
    svg += Line(Left, y, Left + PlotWidth, y, tick == 0 ? "foot" : "grid");
    svg +=
        TickLabel(y, FixedText(value, StepDecimals(step), words.amountStyle));
  }
  svg += XTitle(words.drawAxis);
  const std::string unit = ScaleUnitText(thousands, figure.currency);
  if (!unit.empty()) svg += YTitle(unit);
  svg += "</g>\n";

  const auto path = [&](const char* id, const char* cssClass,
                        const std::vector<double>& values) {
    std::string d =
        std::string("<path id=\"") + id + "\" class=\"" + cssClass + "\" d=\"";
    for (std::size_t i = 0; i <= draws; ++i) {
      d += i == 0 ? 'M' : 'L';
      d += SvgCoord(RunX(i, draws));
      d += ' ';
      d += SvgCoord(yOf(values[i]));
    }
    return d + "\"/>\n";
  };
  if (expected) svg += path("expected-balance-line", "expected-line", chance);
  svg += path("balance-line", "run-line", balance);
  svg += DrawNumberLabels(
      figures, [draws](std::size_t i) { return RunX(i + 1, draws); });
  std::vector<LegendEntry> legend{{"swatch-run-line", "—", money.balanceLine}};
  if (expected)
    legend.push_back({"swatch-expected-line", "—", money.expectedLine});
  return svg + Legend(legend) + "</svg>\n";
}

}  // namespace prognoz
