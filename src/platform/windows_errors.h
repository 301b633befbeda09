// What the codes Windows gives for a failed call (GetLastError()) come to:
// the kind of failure, in the terms of every system (platform/status.h).
// The codes stand here by their values, so that the table builds and is
// tested on every system; win32.cpp alone uses it.
#pragma once

#include <cstdint>

#include "platform/status.h"

namespace prognoz::platform {

// NotFound for a file or folder that is not there, BadName for links that
// lead round in a loop, NameTooLong, AccessDenied for a refusal of access (a
// folder among them, which is no file to bind; a file locked or shared
// against the call), MarkedReadOnly for a file with the read-only attribute,
// BadHandle for a handle without the right asked for, TooManyFiles, NoSpace
// (no room, a quota), FileTooLarge, OutOfMemory; SystemOther for anything
// else: a pipe closed, a device that fails.
Fault WindowsFault(std::uint32_t code);

// The code Windows gives for a file with the read-only attribute.
inline constexpr std::uint32_t WindowsFileReadOnly = 6009;

}  // namespace prognoz::platform
