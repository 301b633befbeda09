// Where report and compare start their check of the history: the row
// --from names, or the first row from a draw number --from-draw names,
// refused with the same words by both when the history has no such row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "files/base/refusal.h"

namespace prognoz {

struct DrawHistory;

// Whether `row` (1-based) is a row of `history`; where it is not, refuses
// `historyName` in `outcome`, naming `option` and the rows it may take.
bool CheckFromRow(const DrawHistory& history, int row,
                  const std::string& historyName, const std::string& option,
                  Status& outcome);

// The first row of `history` whose draw number is `drawNumber` or more;
// where there is none, refuses `historyName` in `outcome`, naming `option`
// and the highest draw number.
std::optional<std::int32_t> FromDrawRow(const DrawHistory& history,
                                        int drawNumber,
                                        const std::string& historyName,
                                        const std::string& option,
                                        Status& outcome);

}  // namespace prognoz
