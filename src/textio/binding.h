// Binding of numbered text units to existing files.
#pragma once

#include <string_view>

namespace prognoz {

// Binds unit `unitNumber` to the existing file `fileName` (blanks around the
// name removed): read-write, else read-only, else write-only. Never creates
// a file; a file that cannot be bound ends the run.
void BindUnit(int unitNumber, std::string_view fileName);

}  // namespace prognoz
