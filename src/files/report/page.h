// The report as one self-contained HTML5 page: styles inline, charts as
// inline SVG, no script, nothing loaded from anywhere else.
//
// Ids a browser test can find (h is a hit class):
// - #overview with #overview-lottery, #overview-range, #overview-forecast,
//   #overview-files, and #overview-prizes with prizes; p#terms, what a hit
//   is and what "by chance" means, said once for the whole page;
// - p#caution when a combination holds every number of a checked draw;
// - section#top-wins-section, first: table#top-wins of the wins of the top
//   two classes, rows tr.top-win with td.combination, td.numbers, td.draw,
//   td.hits, then p#top-wins-more when the page lists fewer than there are;
//   or p#top-wins-none;
// - table#chance-table, its rows tr#chance-h<h> and cells
//   #chance-h<h>-observed, #chance-h<h>-expected, #chance-h<h>-ratio (the
//   last two only where the chance model applies);
// - p#matches-sentence, what p is, and table#matches-table with
//   #matches-observed and, where the model applies, #matches-expected,
//   #matches-ratio, #matches-range, #matches-p; then details#matches-details
//   with table#matches-more of #matches-sd and #matches-z, a tap away;
// - where the model applies, table#rare-wins, rows tr#rare-h<h> with
//   #rare-h<h>-draws, #rare-h<h>-expected, #rare-h<h>-p, and
//   p#verdict-note; or p#rare-none;
// - p#verdict (class better, no-better or not-applicable; the reason when
//   the model does not apply; with class caution too, the caution first,
//   when a verdict of better comes with the caution), p#verdict-checks when
//   rare classes were tested too, p#above-top-class when pairs are in no
//   class, p#memory-note;
// - with prizes, section#money after the chance table (money_page.h);
// - the charts of charts.h: svg#run-chart with p#run-note under it (where
//   the model applies), svg#draw-chart, svg#class-chart,
//   svg#frequency-chart;
// - table#best-combinations, rows tr.combination (tr.top-win too when the
//   combination had a top win) with td.row, td.numbers, td.matches,
//   td.best-hits, td.best-draws;
// - table#class-summary with #summary-h<h>-total, #summary-h<h>-average.
// Every figure cell carries its exact value in data-value, in the JSON's
// form, beside the rounded text it shows; every table stands in a
// div.table-box. The tables too wide for a phone are tables of cards
// (class cards, page_cells.h): each cell's data-label names its column,
// which a narrow page shows before the value, a row a block.
#pragma once

#include <string>

#include "files/report/figures.h"
#include "files/report/words.h"

namespace prognoz {

// The 20 best combinations the page lists, and the draws named for each.
inline constexpr std::size_t BestCombinationsShown = 20;
inline constexpr std::size_t BestDrawsShown = 10;

std::string ReportPage(const ReportFigures& figures, Language language);

}  // namespace prognoz
