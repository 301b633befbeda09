// The hit classes of one draw as row sets, for the listing: each class's
// rows as bits, split from the regular rows' count planes without a branch
// per row, and the list fields of a class rendered straight from its bits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "check/tables.h"

namespace prognoz {

// Splits rows 1 to `rowCount` (at most MaxCombinations) by their counts in
// `planes`, whose first std::bit_width(highest) planes hold them, into the
// classes 0 to `highest` (below MaxHitClasses): classRows[c] gets the rows
// counting c in its first (rowCount + 63) / 64 words. Returns a bit for
// each class that may hold rows; a class without its bit holds none.
std::uint32_t SplitIntoClasses(const CountPlanes& planes, int highest,
                               int rowCount, RowSet* classRows);

// Bits a step block of RenderClassFields takes, a multiple of 4 up to 32:
// enough for most words of a class that had `rows` rows over `words`
// words.
int StepsFor(std::int32_t rows, int words);

// Renders the HitListLines fields of the rows in the first `words` words of
// `rows`, in ascending order, into `fields` (of ListingFieldBytes), `steps`
// (from StepsFor) bits a block, and returns how many. Only where
// HasBitInstructions().
std::size_t RenderClassFields(const RowSet& rows, int words, int steps,
                              char* fields);

// Renders the HitListLines fields of `count` rows (from 1) into `fields`
// (of ListingFieldBytes).
void RenderRowFields(const std::int32_t* rows, std::size_t count, char* fields);

}  // namespace prognoz
