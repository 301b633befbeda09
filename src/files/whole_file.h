// A file the companion writes from bytes it holds whole, such as the report
// page: replaced only once it is complete.
#pragma once

#include <string_view>

#include "files/message_list.h"

namespace prognoz {

// Writes `bytes` as the file `path` through a temporary file beside it,
// renamed into place once complete. Returns false, with a message, when
// it could not be written whole; the file is then left as it was.
bool WriteWholeFile(std::string_view path, std::string_view bytes,
                    MessageList& messages);

}  // namespace prognoz
