// Line ends that prognoz reads otherwise than they look: it ends a record
// only at LF, so a carriage return without one (a file saved with the line
// ends of an old Mac) joins what follows it to its record.
#pragma once

#include "files/base/input_files.h"
#include "files/base/message_list.h"

namespace prognoz {

// Reports the first CR of `file` that no LF follows, at its line and
// column, counting the others; nothing when there is none.
void FindLoneCarriageReturns(const InputFile& file, MessageList& findings);

}  // namespace prognoz
