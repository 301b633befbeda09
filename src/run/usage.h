// What the command line asks of prognoz: the run, or only the usage or the
// version shown on the console.
#pragma once

#include <cstdint>

namespace prognoz {

class TextUnit;

enum class ProgramRequest : std::uint8_t { Run, Usage, Version };

// The request of `arguments` (argv, the program's name first): the first
// --help or --version after the name; every other argument is ignored.
ProgramRequest RequestOf(int count, const char* const* arguments);

// Shows the usage or the version on the console, records through the
// record writer like every console line; a failed write raises RunFailure.
void ShowInformation(TextUnit& console, ProgramRequest request);

}  // namespace prognoz
