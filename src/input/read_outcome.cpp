/*
 * Records a header count over capacity in an outcome, and ends the run for an outcome that holds a
 * failure or refusal.
 */
#include "input/read_outcome.h"

#include "textio/run_failure.h"
#include "textio/text_unit.h"

namespace prognoz {

bool RefuseOverCapacity(std::string_view quantity, std::int32_t announced,
                        std::int32_t limit, InputOutcome& outcome) {
  if (announced <= limit) return false;
  // Only a view is kept, so the text must outlive `outcome`; it must not be empty, since a
  // non-empty quantity marks the refusal.
  outcome.quantity = quantity;
  outcome.announced = announced;
  outcome.limit = limit;
  return true;
}

void EndRunUnlessComplete(const InputOutcome& outcome, const TextUnit& unit) {
  if (outcome.failure != FailureNumber::None) {
    FailRun(outcome.failure, Statement::Read, unit.Name());
  }
  if (!outcome.quantity.empty()) {
    StopOverCapacity(unit.Name(), outcome.quantity, outcome.announced,
                     outcome.limit);
  }
}

}  // namespace prognoz
