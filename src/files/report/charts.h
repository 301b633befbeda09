// The report page's charts, each one inline SVG element written from the
// figures, its labels and legend placed to fit text of the size the page
// gives them at a phone's width. Ids and classes a browser test can find:
// - svg#draw-chart: for each class of 2 hits or more, g#draw-chart-h<h>, a
//   bar of the checked draws stacked by how many combinations had h hits
//   in the draw (none, 1, 2, 3–4, ...): a rect.bucket-<b> per count with
//   its draws in data-draws; p#draw-chart-legend, the colours' legend, in
//   the page's text under it, where it wraps at any width.
// - svg#class-chart: per hit class, rect.observed beside rect.expected (the
//   latter only where the chance model applies), on a logarithmic scale, so
//   that classes orders of magnitude apart stay readable; a class with
//   nothing observed shows text.zero at the foot.
// - svg#run-chart, where the chance model applies: path#run-line, the
//   total matches of the draws so far less their expectation, draw by draw,
//   over path#run-band, ±2 standard deviations of chance for as many draws.
// - svg#frequency-chart: how often each number was drawn, as
//   path#frequency-bars, with line#expected-frequency at D * K / N where the
//   chance model applies.
// - svg#balance-chart, with prizes: path#balance-line, the prizes won by
//   the draws so far less their stakes, draw by draw, and, where the chance
//   model applies, path#expected-balance-line, what chance pays them less
//   the same stakes; the scale in the currency, or in thousands, millions,
//   ... of it, named beside it.
#pragma once

#include <string>

#include "files/report/figures.h"
#include "files/report/words.h"

namespace prognoz {

std::string DrawChartSvg(const ReportFigures& figures, Language language);
// The legend of the draw chart's colours, HTML; "" when it has none.
std::string DrawChartLegend(const ReportFigures& figures, Language language);
std::string ClassChartSvg(const ReportFigures& figures, Language language);
std::string FrequencyChartSvg(const ReportFigures& figures, Language language);
std::string RunChartSvg(const ReportFigures& figures, Language language);
// Needs figures.money.
std::string BalanceChartSvg(const ReportFigures& figures, Language language);

}  // namespace prognoz
