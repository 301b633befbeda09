// The program run: the one batch pass from binding the files to the
// closing block.
#pragma once

namespace prognoz {

class UnitTable;

// Runs the whole program on `units`, up to the end of its closing block. A
// failure raises RunFailure; ending the run (EndOfRun, EndFailedRun) is left
// to the caller, the edge of the process.
void RunProgram(UnitTable& units);

}  // namespace prognoz
