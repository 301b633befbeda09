// Binding of numbered text units to existing files.
#pragma once

#include <string_view>

#include "platform/system.h"

namespace prognoz {

class UnitTable;

// Binds unit `unitNumber` of `units` to the existing file `fileName`
// (blanks around the name removed). Never creates a file; a file that
// cannot be bound ends the run. A file that another unit is bound to
// already is bound for reading only.
void BindUnit(UnitTable& units, int unitNumber, std::string_view fileName);

// Opens the existing file `path` as binding does, into `handle`: read-write,
// else read-only, else write-only; the access it got into `obtained` when
// given. The status of the last attempt.
Status OpenForBinding(const char* path, platform::Handle& handle,
                      platform::Access* obtained = nullptr);

}  // namespace prognoz
