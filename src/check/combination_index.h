// The forecast as sets of rows per value, so that one draw is counted for
// all combinations with a few word operations per draw number instead of a
// lookup per combination number.
//
// A regular row (distinct numbers, all inside the index window) has as many
// hits as the sum, over the draw's positions, of whether the row holds that
// position's number; the count never exceeds the draw's size. Other rows are
// listed as irregular and left to the caller.
#pragma once

#include <cstdint>

#include "check/tables.h"

namespace prognoz {

// Builds `index` from the first `compared` numbers (at most
// MaxComparedNumbers) of the first `rowCount` rows of the table `rows`.
void BuildIndex(CombinationIndex& index, const NumberRow* rows, int rowCount,
                int compared);

// Counts the hits of every regular row against the `drawSize` numbers of
// `draw` into `planes`, the other rows counting 0, and returns the highest
// count a regular row can have against the draw. Only the planes of that
// count's bits (std::bit_width of it) are written, over the index's
// 64-row words in blocks of four.
int CountRegularPlanes(const CombinationIndex& index, const std::int32_t* draw,
                       int drawSize, CountPlanes& planes);

// CountRegularPlanes, then hits[i], for every regular row i, set to its hit
// count. `hits` holds a byte for each row of the index's 64-row words; the
// entries of the other rows are 0 afterwards.
void CountRegularRows(const CombinationIndex& index, const std::int32_t* draw,
                      int drawSize, CountPlanes& planes, std::uint8_t* hits);

}  // namespace prognoz
