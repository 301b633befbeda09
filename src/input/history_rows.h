// The rows of the draw history as the checks count them, from 1: which
// rows the table holds, and where a stretch that starts at a draw number
// begins.
#pragma once

#include <cstdint>
#include <optional>

namespace prognoz {

struct DrawHistory;

// The last row the table holds: its draw count, within 0..MaxDraws.
std::int32_t LastHistoryRow(const DrawHistory& history);

// The first row, in row order, whose draw number is `drawNumber` or more;
// a history need not be sorted. None when no row reaches it.
std::optional<std::int32_t> FirstRowFromDrawNumber(const DrawHistory& history,
                                                   std::int64_t drawNumber);

// The highest draw number of the history; none without draws.
std::optional<std::int32_t> HighestDrawNumber(const DrawHistory& history);

}  // namespace prognoz
