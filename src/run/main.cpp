#include "platform/terminal.h"
#include "run/end_of_run.h"
#include "run/program_run.h"
#include "run/usage.h"
#include "textio/units.h"

// The edge of the run: the one place where it ends, complete or failed. The
// terminal session outlives the units, so the terminal is put back after
// their last line, whichever way the run ends.
int main(int argc, char* argv[]) {
  const prognoz::ProgramRequest request = prognoz::RequestOf(argc, argv);
  const prognoz::TerminalSession terminal(
      request == prognoz::ProgramRequest::Run
          ? prognoz::ConsoleText::Dialogue
          : prognoz::ConsoleText::Information);
  prognoz::UnitTable units;
  try {
    if (request != prognoz::ProgramRequest::Run) {
      prognoz::ShowInformation(units.Console(), request);
      return prognoz::EndAfterInformation(units);
    }
    prognoz::RunProgram(units);
  } catch (const prognoz::RunFailure& failure) {
    return prognoz::EndFailedRun(units, failure);
  }
  return prognoz::EndOfRun(units);
}
