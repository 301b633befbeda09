// Why a call to the system failed, in words for the companion's messages.
#pragma once

#include <string>

#include "platform/status.h"

namespace prognoz {

// The reason for the system's failure `failed`: the reasons every user
// meets (no such file, permission denied, no space left, a name too long,
// a folder, no memory, a file marked read-only, a read-only file system, a
// loop of links, the size limit passed, too many files open, a program
// being run) in the words of the catalog, so in the language of the
// messages; any other in the system's own words for its code.
std::string ReasonOf(const Status& failed);

}  // namespace prognoz
