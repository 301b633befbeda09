// prognoz-files: the companion program that writes prognoz's input files
// from free-form text and checks them.
#pragma once

namespace prognoz {

// Runs the command named on the command line; returns the exit status.
int RunCompanion(int argc, char** argv);

}  // namespace prognoz
