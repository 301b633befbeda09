// What prognoz would meet in the report file Rezult.txt of a folder that
// check does not see in the inputs: a file it cannot bind, one it may only
// read, a FIFO or a device it would write into, or one of the inputs
// through a link.
#pragma once

#include <initializer_list>

#include "files/base/folder_files.h"
#include "files/base/message_list.h"

namespace prognoz {

// Adds to `findings` what prognoz would do with `report`, its results file,
// where that is not to write a report into it: each trap a finding that
// says what prognoz does. `inputs` are the folder's Tyraji.txt and
// Prognoz.txt. A FIFO or a device is never opened.
void FindReportTraps(const FolderFile& report,
                     std::initializer_list<const FolderFile*> inputs,
                     MessageList& findings);

}  // namespace prognoz
