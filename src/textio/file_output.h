// Where the companion's written files go: a named file, replaced only once
// it is complete, or standard output.
#pragma once

#include <functional>
#include <string_view>

#include "textio/outcome.h"
#include "textio/text_unit.h"

namespace prognoz {

// The name of standard output in messages.
inline constexpr char StandardOutputName[] = "<stdout>";

// Writes the records `write` puts on its unit to `path`, or to standard
// output when `path` is empty. Refuses the files, with a message, when the
// file could not be written whole; a named file is then left as it was. A
// write failure that `write` raises as a RunFailure ends here.
Outcome WriteOutputFile(std::string_view path,
                        const std::function<void(TextUnit&)>& write);

// Writes `bytes`, held whole (such as the report page), as the file `path`,
// replaced only once it is complete. Refuses the files, with a message,
// when it could not be written whole; the file is then left as it was.
Outcome WriteWholeFile(std::string_view path, std::string_view bytes);

}  // namespace prognoz
