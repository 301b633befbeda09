// The report page's section on money, shown when prizes are given. Ids a
// browser test can find (h is a hit class):
// - section#money with table#money-table: #money-stakes, #money-won,
//   #money-balance, #money-return and, where the chance model applies,
//   #money-expected-stakes, #money-expected-won, #money-expected-balance,
//   #money-expected-return and #money-ratio; each cell's data-value holds
//   the JSON's figure (an amount as its decimal string, unquoted);
// - p#money-no-rows first, how many checked draws have prizes, when some
//   have none; p#money-expected, what chance pays on average in words
//   (saying when it leaves prizes not known out), or p#money-no-model, why
//   chance pays nothing here, where the model does not apply;
//   p#money-unknown when prizes are not known;
// - table#money-classes, rows tr#money-h<h> with #money-h<h>-prize (a
//   fixed table only), #money-h<h>-pairs, #money-h<h>-won,
//   #money-h<h>-unknown;
// - table#biggest-wins, rows tr.biggest-win with td.combination,
//   td.numbers, td.draw, td.hits, td.prize; or p#biggest-wins-none;
// - svg#balance-chart (charts.h) with p#balance-note under it;
// - table#most-won, rows tr.combination with td.row, td.numbers, td.won,
//   td.balance, the combinations that won anything, the most first.
// The tables of the classes, the biggest wins and the most won are tables
// of cards (page_cells.h), each cell labelled with its column's heading.
#pragma once

#include <string>

#include "files/report/figures.h"
#include "files/report/words.h"

namespace prognoz {

// The combinations the table of the most won shows at most.
inline constexpr std::size_t MostWonShown = 20;

// Needs figures.money.
std::string MoneySection(const ReportFigures& figures, Language language);

}  // namespace prognoz
