// Where the companion's written files go: a named file, replaced only once
// it is complete, or standard output.
#pragma once

#include <functional>
#include <string_view>

#include "textio/message_list.h"
#include "textio/text_unit.h"

namespace prognoz {

// The name of standard output in messages.
inline constexpr char StandardOutputName[] = "<stdout>";

// Writes the records `write` puts on its unit to `path`, or to standard
// output when `path` is empty. Returns false, with a message, when the file
// could not be written whole; a named file is then left as it was.
bool WriteOutputFile(std::string_view path,
                     const std::function<void(TextUnit&)>& write,
                     MessageList& messages);

// Writes `bytes`, held whole (such as the report page), as the file `path`,
// replaced only once it is complete. Returns false, with a message, when it
// could not be written whole; the file is then left as it was.
bool WriteWholeFile(std::string_view path, std::string_view bytes,
                    MessageList& messages);

}  // namespace prognoz
