// How the reading of an input file ended, and the end of the run when it
// did not end well.
#pragma once

#include <cstdint>
#include <string_view>

#include "textio/io_failure.h"

namespace prognoz {

class TextUnit;

struct InputOutcome {
  // A read failure, or None.
  FailureNumber failure = FailureNumber::None;
  // A header value over the tables' capacity: what it counts ("draws"),
  // the value announced and the most the tables hold. Empty when none.
  std::string_view quantity;
  std::int32_t announced = 0;
  std::int32_t limit = 0;
};

// Sets `outcome` to a refusal when `announced` is over `limit` (zero and
// negative counts mean none and are never over). Returns whether it did.
bool RefuseOverCapacity(std::string_view quantity, std::int32_t announced,
                        std::int32_t limit, InputOutcome& outcome);

// Returns when the file was read completely; otherwise ends the run with the
// read failure or the capacity refusal for `unit`.
void EndRunUnlessComplete(const InputOutcome& outcome, const TextUnit& unit);

}  // namespace prognoz
