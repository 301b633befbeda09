#include "files/report/charts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/report/escape.h"
#include "files/report/numbers.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// The frame of every chart, in the SVG's own units; the page scales it to
// its width.
constexpr double Width = 900;
constexpr double Height = 320;
constexpr double Left = 72;
constexpr double Right = 16;
constexpr double Top = 32;  // room for the legend above the plot
constexpr double Bottom = 56;
constexpr double PlotWidth = Width - Left - Right;
constexpr double PlotHeight = Height - Top - Bottom;
constexpr double PlotBottom = Top + PlotHeight;

// A coordinate with at most one decimal.
std::string Coord(double value) {
  std::string text = FixedText(value, 1);
  if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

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

std::string Open(const char* id, const char* heading) {
  return std::string("<svg id=\"") + id +
         "\" class=\"chart\" viewBox=\"0 0 900 320\" role=\"img\" "
         "aria-labelledby=\"" +
         id + "-title\"><title id=\"" + id + "-title\">" + HtmlText(heading) +
         "</title>\n";
}

std::string Text(double x, double y, const char* anchor,
                 const std::string& text, const char* cssClass = nullptr) {
  std::string svg = "<text x=\"" + Coord(x) + "\" y=\"" + Coord(y) +
                    "\" text-anchor=\"" + anchor + "\"";
  if (cssClass != nullptr) svg += std::string(" class=\"") + cssClass + "\"";
  return svg + ">" + HtmlText(text) + "</text>";
}

std::string Line(double x1, double y1, double x2, double y2,
                 const char* cssClass) {
  return "<line class=\"" + std::string(cssClass) + "\" x1=\"" + Coord(x1) +
         "\" y1=\"" + Coord(y1) + "\" x2=\"" + Coord(x2) + "\" y2=\"" +
         Coord(y2) + "\"/>";
}

// The axis titles, the frame's foot line and the grid of a linear count
// axis from 0 to `highest`.
std::string LinearAxes(std::int64_t highest, const char* xTitle,
                       const char* yTitle) {
  std::string svg = "<g class=\"axis\">";
  const std::int64_t step = TickStep(highest);
  for (std::int64_t tick = 0; tick <= highest; tick += step) {
    const double y = PlotBottom - PlotHeight * static_cast<double>(tick) /
                                      static_cast<double>(highest);
    svg += Line(Left, y, Left + PlotWidth, y, tick == 0 ? "foot" : "grid");
    svg += Text(Left - 6, y + 4, "end", IntegerText(tick));
  }
  svg += Text(Left + PlotWidth / 2, Height - 8, "middle", xTitle, "title");
  svg += "<text class=\"title\" text-anchor=\"middle\" transform=\"translate(" +
         Coord(16) + " " + Coord(Top + PlotHeight / 2) + ") rotate(-90)\">" +
         HtmlText(yTitle) + "</text>";
  return svg + "</g>\n";
}

// The legend entries in a row above the plot.
std::string Legend(
    const std::vector<std::pair<std::string, std::string>>& classesAndLabels) {
  std::string svg = "<g class=\"legend\">";
  double x = Left + 8;
  for (const auto& [cssClass, label] : classesAndLabels) {
    svg += "<rect class=\"" + cssClass + "\" x=\"" + Coord(x) +
           "\" y=\"10\" width=\"10\" height=\"10\"/>";
    svg += Text(x + 14, 19, "start", label);
    x += 24 + 8 * static_cast<double>(CharacterCount(label));
  }
  return svg + "</g>\n";
}

// The plot area as a nested SVG of its own units, `across` by `up`,
// stretched over the frame's plot: there bars take short integers.
std::string OpenPlot(std::int64_t across, std::int64_t up) {
  return "<svg x=\"" + Coord(Left) + "\" y=\"" + Coord(Top) + "\" width=\"" +
         Coord(PlotWidth) + "\" height=\"" + Coord(PlotHeight) +
         "\" viewBox=\"0 0 " + IntegerText(across) + " " + IntegerText(up) +
         "\" preserveAspectRatio=\"none\">\n";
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

// The decade 10^k as text: "0.001" to "1000000", else "1e-5".
std::string DecadeText(int k) {
  if (k >= -3 && k <= 6) return FixedText(std::pow(10.0, k), std::max(0, -k));
  return "1e" + IntegerText(k);
}

}  // namespace

std::string DrawChartSvg(const ReportFigures& figures,
                         ReportLanguage language) {
  const ReportWords& words = WordsFor(language);
  std::string svg = Open("draw-chart", words.drawChartHeading);
  const std::size_t drawCount = figures.draws.size();
  std::int64_t highest = 0;
  for (const DrawFigures& draw : figures.draws) {
    std::int64_t stack = 0;
    for (std::size_t h = 2; h < draw.classCounts.size(); ++h)
      stack += draw.classCounts[h];
    highest = std::max(highest, stack);
  }
  highest = std::max<std::int64_t>(highest, 1);
  svg += LinearAxes(highest, words.drawAxis, words.combinationsAxis);
  if (figures.topClass < 2) {
    svg += Text(Left + PlotWidth / 2, Top + PlotHeight / 2, "middle",
                words.drawChartNone, "note");
    return svg + "</svg>\n";
  }

  // Inside the plot a draw is one slot wide, a combination one unit high.
  const std::int64_t barWidth = BarWidth(drawCount);
  svg += OpenPlot(
      Slot * static_cast<std::int64_t>(std::max<std::size_t>(drawCount, 1)),
      highest);
  std::vector<std::int64_t> base(drawCount, highest);
  for (int h = 2; h <= figures.topClass; ++h) {
    const std::string name = IntegerText(h);
    svg += "<path id=\"draw-chart-h";
    svg += name;
    svg += "\" class=\"hits-";
    svg += name;
    svg += "\" d=\"";
    for (std::size_t i = 0; i < drawCount; ++i) {
      const std::int64_t count =
          figures.draws[i].classCounts[static_cast<std::size_t>(h)];
      if (count == 0) continue;
      base[i] -= count;
      AppendBar(svg,
                Slot * static_cast<std::int64_t>(i) + (Slot - barWidth) / 2,
                base[i], barWidth, count);
    }
    svg += "\"/>\n";
  }
  svg += "</svg>\n";

  // At most six draw numbers along the foot, the first and last among them.
  svg += "<g class=\"axis\">";
  const std::size_t labels = std::min<std::size_t>(drawCount, 6);
  for (std::size_t j = 0; j < labels; ++j) {
    const std::size_t i = labels == 1 ? 0 : j * (drawCount - 1) / (labels - 1);
    const double x = Left + PlotWidth * (static_cast<double>(i) + 0.5) /
                                static_cast<double>(drawCount);
    svg += Text(x, PlotBottom + 18, "middle",
                IntegerText(figures.draws[i].drawNumber));
  }
  svg += "</g>\n";
  std::vector<std::pair<std::string, std::string>> legend;
  for (int h = 2; h <= figures.topClass; ++h)
    legend.emplace_back("hits-" + IntegerText(h), IntegerText(h));
  return svg + Legend(legend) + "</svg>\n";
}

std::string ClassChartSvg(const ReportFigures& figures,
                          ReportLanguage language) {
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
    svg += Text(Left - 6, y + 4, "end", DecadeText(k));
  }
  svg += Text(Left + PlotWidth / 2, Height - 8, "middle", words.classAxis,
              "title");
  svg += "<text class=\"title\" text-anchor=\"middle\" transform=\"translate(" +
         Coord(16) + " " + Coord(Top + PlotHeight / 2) + ") rotate(-90)\">" +
         HtmlText(words.pairsAxis) + "</text>";
  svg += "</g>\n";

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
             Coord(left) + "\" y=\"" + Coord(y) + "\" width=\"" + Coord(bar) +
             "\" height=\"" + Coord(PlotBottom - y) + "\"><title>";
      svg += label;
      svg += ": ";
      svg += valueText;
      svg += "</title></rect>";
    };
    if (hitClass.observed == 0) {
      svg += Text(x + bar / 2, PlotBottom - 4, "middle", "0", "zero");
    } else {
      rect("observed", x, static_cast<double>(hitClass.observed),
           IntegerText(hitClass.observed));
    }
    if (hitClass.expected)
      rect("expected", x + bar, *hitClass.expected,
           FigureText(*hitClass.expected));
    svg += Text(x + bar, PlotBottom + 18, "middle", label);
    svg += "\n";
  }
  std::vector<std::pair<std::string, std::string>> legend{
      {"observed", words.observed}};
  if (figures.chanceModel.Applies())
    legend.emplace_back("expected", words.expected);
  return svg + Legend(legend) + "</svg>\n";
}

std::string FrequencyChartSvg(const ReportFigures& figures,
                              ReportLanguage language) {
  const ReportWords& words = WordsFor(language);
  std::string svg = Open("frequency-chart", words.frequencyHeading);
  const std::vector<std::int64_t>& frequency = figures.numberFrequency;
  const std::int64_t highest = std::max<std::int64_t>(
      1, frequency.empty()
             ? 0
             : *std::max_element(frequency.begin(), frequency.end()));
  svg += LinearAxes(highest, words.numberAxis, words.timesDrawnAxis);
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
           Coord(Left) + "\" y1=\"" + Coord(y) + "\" x2=\"" +
           Coord(Left + PlotWidth) + "\" y2=\"" + Coord(y) + "\"><title>" +
           HtmlText(words.expected) + ": " + FigureText(expected) +
           "</title></line>\n";
  }

  if (figures.chanceModel.Applies())
    svg += Legend({{"expected-line", words.expected}});

  // Numbers along the foot: every one up to 20, else some 15 or fewer.
  svg += "<g class=\"axis\">";
  const std::int64_t step = numbers <= 20 ? 1 : TickStep(numbers / 3);
  for (std::int64_t number = 1; number <= numbers; ++number) {
    if (number != 1 && number % step != 0) continue;
    const double x = Left + PlotWidth * (static_cast<double>(number) - 0.5) /
                                static_cast<double>(numbers);
    svg += Text(x, PlotBottom + 18, "middle", IntegerText(number));
  }
  return svg + "</g>\n</svg>\n";
}

}  // namespace prognoz
