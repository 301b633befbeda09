// What the codes Windows gives for a failed call (GetLastError()) come to:
// the failure number of a binding and of a write, and the reason messages
// word. The codes stand here by their values, so that the table builds and
// is tested on every system; win32.cpp alone uses it.
#pragma once

#include <cstdint>

#include "platform/failure_number.h"
#include "platform/system.h"

namespace prognoz::platform {

// 6416 for a file or folder that is not there (a name too long included),
// 6414 for a refusal of access (a folder among them, which is no file to
// bind), 6417 for too many open files; 6400 for any other refusal.
FailureNumber WindowsOpenFailure(std::uint32_t code);

// 6421 for a write or cut the system refuses (no right to write, a file
// opened for reading only, one locked or shared against writing), 6422 for
// anything else that stops a write: no room, a quota, a pipe closed, a
// device that fails, as on POSIX systems.
FailureNumber WindowsWriteFailure(std::uint32_t code);

// The reason for messages: the few they word themselves, else Other.
ErrorKind WindowsErrorKind(std::uint32_t code);

// The code Windows gives for a file with the read-only attribute.
inline constexpr std::uint32_t WindowsFileReadOnly = 6009;

}  // namespace prognoz::platform
