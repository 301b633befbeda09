// The command that checks several forecasts against the same draws, judges
// each against chance with the verdicts adjusted for their number, and
// tests every pair for a difference: text, page, JSON and CSV.
#pragma once

#include <span>

namespace prognoz {

// prognoz-files compare: `arguments` are the command's name and what
// follows it. Returns the exit status.
int RunCompareCommand(std::span<char* const> arguments);

}  // namespace prognoz
