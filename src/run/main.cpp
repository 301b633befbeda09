#include "run/program_run.h"
#include "textio/end_of_run.h"
#include "textio/units.h"

// The edge of the run: the one place where it ends, complete or failed.
int main() {
  prognoz::UnitTable units;
  try {
    prognoz::RunProgram(units);
  } catch (const prognoz::RunFailure& failure) {
    return prognoz::EndFailedRun(units, failure);
  }
  return prognoz::EndOfRun(units);
}
