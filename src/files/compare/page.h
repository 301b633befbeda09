// The comparison as one self-contained HTML5 page: styles inline, the
// chart as inline SVG, no script, nothing loaded from anywhere else; its
// tables turn into one block per row on a phone's width.
//
// Ids a browser test can find (n is a forecast's place, from 1, in the
// order given; a pair is n-m with n < m):
// - #overview with #overview-lottery, #overview-history,
//   #overview-forecasts;
// - p#caution-n for a forecast that holds a checked draw;
// - table#forecasts, its rows tr#forecast-n with th#forecast-n-name and
//   cells #forecast-n-shape, -draws, -ratio (with span#forecast-n-range,
//   chance's range of the ratio, in it), -rare, -p, -adjusted-p and
//   -verdict (class better, no-better or not-applicable);
// - table#pair-matrix with #matrix-n-m for both orders of a pair (class
//   shown where a difference is shown), in div#pair-matrix-box, which a
//   phone's width does not show;
// - table#pairs, rows tr#pair-n-m with #pair-n-m-difference, -draws, -p
//   and -result (its data-value the adjusted p);
// - the chart of chart.h, svg#compare-chart, and ul#compare-legend;
// - p#memory-note.
// Every figure cell carries its exact value in data-value, in the JSON's
// form, beside the rounded text it shows.
#pragma once

#include <string>

#include "files/base/language.h"
#include "files/compare/comparison.h"

namespace prognoz {

std::string ComparisonPage(const ComparisonFigures& figures, Language language);

}  // namespace prognoz
