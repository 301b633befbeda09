#include "run/end_of_run.h"

#include <string_view>

#include "platform/system.h"
#include "textio/text_format.h"
#include "textio/units.h"

namespace prognoz {
namespace {

constexpr std::string_view StopLine = "Stop - Program terminated.\r\n";
constexpr int FailedStatus = 1;

void WriteToErrorOutput(std::string_view bytes) {
  (void)platform::Write(platform::StandardError(), bytes.data(), bytes.size());
}

// Closes the file units in binding order, then the console. A unit whose
// last write-out fails gets its failure report, and the others are closed
// all the same. Returns whether every unit closed well.
bool CloseUnits(UnitTable& units) {
  bool closedWell = true;
  units.CloseAll([&closedWell](const TextUnit& unit, FailureNumber failure) {
    WriteToErrorOutput(
        RunFailure(failure, Statement::Write, unit.Name()).Report());
    closedWell = false;
  });
  return closedWell;
}

}  // namespace

int EndOfRun(UnitTable& units) {
  // The owed line end is written, but the line counts as open until the
  // console is closed, which writes one more line end.
  if (units.Console().ConsoleLineOpen()) {
    (void)platform::Write(platform::StandardOutput(), RecordEnd,
                          RecordEndLength);
  }
  (void)platform::Write(platform::StandardOutput(), StopLine.data(),
                        StopLine.size());
  return CloseUnits(units) ? 0 : FailedStatus;
}

int EndAfterInformation(UnitTable& units) {
  CloseUnits(units);
  return 0;
}

int EndFailedRun(UnitTable& units, const RunFailure& failure) {
  WriteToErrorOutput(failure.Report());
  CloseUnits(units);
  return FailedStatus;
}

}  // namespace prognoz
