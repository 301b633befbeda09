// Line ends that prognoz reads otherwise than they look: it ends a record
// only at LF, so a carriage return without one (a file saved with the line
// ends of an old Mac) joins what follows it to its record.
#pragma once

#include <string_view>

#include "files/base/line_tally.h"
#include "files/base/message_list.h"

namespace prognoz {

// Reports the first CR of the file `name` that no LF follows, at its line
// and column, by the counts of its `lines`, counting the others; nothing
// when there is none.
void FindLoneCarriageReturns(std::string_view name, const LineCounts& lines,
                             MessageList& findings);

}  // namespace prognoz
