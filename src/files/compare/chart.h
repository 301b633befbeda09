// The comparison page's chart, one inline SVG element written from the
// figures: svg#compare-chart with path#compare-band, chance's ±2 standard
// deviations for the draws so far of the forecast chance scatters most,
// and for each forecast judged against chance path#compare-line-<n> (n
// from 1, in the order given), its matches so far less chance's average,
// per compared number, from its first checked draw; the draw numbers
// along the foot. The legend, which names the lines, is the page's list
// ul#compare-legend (ComparisonLegend), so that it wraps at any width.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "files/base/language.h"
#include "files/compare/comparison.h"

namespace prognoz {

// The forecast whose band the chart shows: of those judged, the one whose
// matches per compared number chance scatters most; none when none is
// judged.
std::optional<std::size_t> WidestForecast(const ComparisonFigures& figures);

std::string ComparisonChartSvg(const ComparisonFigures& figures,
                               Language language);
std::string ComparisonLegend(const ComparisonFigures& figures);

}  // namespace prognoz
