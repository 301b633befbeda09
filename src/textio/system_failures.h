// The failure numbers of the system's failures (platform/status.h), as
// prognoz's failure reports have always numbered them: a table for opening
// a file and one for writing or cutting it; every failed read or seek is a
// read error.
#pragma once

#include "platform/status.h"
#include "textio/failure_number.h"

namespace prognoz {

// The number of a failed open: a missing file, a denied one (a folder
// among them, which is no file to bind), too many files open, or another
// refusal. None for an ok status.
FailureNumber OpenFailureOf(const Status& status);

// The number of a failed write or cut: a denied write, or else no space to
// write (a full disk, a broken pipe, a device error). None for an ok
// status.
FailureNumber WriteFailureOf(const Status& status);

// ReadError for a failed read or seek, None for an ok status.
FailureNumber ReadFailureOf(const Status& status);

}  // namespace prognoz
