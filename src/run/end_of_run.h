// How a run ends, at its edge (main): a complete run with EndOfRun, a failed
// one with EndFailedRun. Both close every unit the same way and return the
// exit status.
#pragma once

#include "textio/run_failure.h"

namespace prognoz {

class UnitTable;

// Ends a complete run: "Stop - Program terminated." on the console, then
// every unit closed. Returns 0, or 1 when a unit's last write-out failed
// (its failure report then follows on the error output).
int EndOfRun(UnitTable& units);

// Ends a run that only showed the usage or the version: every unit closed,
// no stop line. Returns 0.
int EndAfterInformation(UnitTable& units);

// Ends a run that `failure` stopped: its report on the error output, then
// every unit closed as at a complete run, no stop line. Returns 1.
int EndFailedRun(UnitTable& units, const RunFailure& failure);

}  // namespace prognoz
