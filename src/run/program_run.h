// The program run: the one batch pass from binding the files to the end.
#pragma once

namespace prognoz {

// Runs the whole program; never returns (the run ends with its exit status).
[[noreturn]] void RunProgram();

}  // namespace prognoz
