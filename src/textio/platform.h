// The operating system underneath the text units: files and standard
// streams. One implementation per system (platform_posix.cpp,
// platform_win32.cpp); nothing else touches the system directly. File
// names are UTF-8 text; Windows gets them as UTF-16, through the system's
// wide-character functions, so a name in any script opens in any code page.
#pragma once

#include <cstddef>
#include <cstdint>

#include "textio/io_failure.h"

namespace prognoz::platform {

// A file descriptor, or a Windows handle.
using Handle = std::intptr_t;
inline constexpr Handle NoHandle = -1;

enum class Access { ReadWrite, ReadOnly, WriteOnly };

struct OpenResult {
  Handle handle = NoHandle;
  FailureNumber failure = FailureNumber::None;
};

struct ReadResult {
  std::size_t count = 0;  // 0 at the end of the file
  FailureNumber failure = FailureNumber::None;
};

// What a change to the file system came to: the failure number, and the
// system's own code for it (errno, GetLastError()), kept for messages that
// may come to name it; both 0 when all went well.
struct ChangeResult {
  FailureNumber failure = FailureNumber::None;
  int systemError = 0;
};

struct CreateResult {
  Handle handle = NoHandle;
  FailureNumber failure = FailureNumber::None;
  int systemError = 0;  // the system's code for the failure; 0 without one
};

// Opens an existing file, never creating one, in binary mode.
OpenResult OpenExisting(const char* name, Access access);

// Reads up to `capacity` bytes.
ReadResult Read(Handle handle, char* data, std::size_t capacity);

// Writes all `size` bytes, or reports why it could not.
FailureNumber Write(Handle handle, const char* data, std::size_t size);

// Writes the UTF-8 text of the companion to a standard stream. A Windows
// console gets it as UTF-16 through its wide-character interface, so it
// shows whatever the console's code page; a character split between two
// calls is held back until the second completes it. Everywhere else, and
// whenever the stream is a file or a pipe, the bytes go out as they are.
FailureNumber WriteText(Handle handle, const char* data, std::size_t size);

// Moves the file position to `offset` from the start.
FailureNumber Seek(Handle handle, std::int64_t offset);

// Cuts a regular file at `offset` and moves its position there; other files
// (devices) are left as they stand.
FailureNumber CutAt(Handle handle, std::int64_t offset);

void Close(Handle handle);

// Creates the file `name` for writing, in binary mode, refusing when
// anything of that name exists already: a file made this way is the
// caller's alone.
CreateResult CreateNew(const char* name);

// Closes a file opened for writing, and says whether its last writes were
// taken: some file systems report a failed write only here.
ChangeResult CloseWritten(Handle handle);

// Moves the file `from` to `to` in one step, replacing a file of that name.
ChangeResult MoveOver(const char* from, const char* to);

// Removes the file `name`.
ChangeResult Remove(const char* name);

// Whether `name` names an existing folder.
bool IsFolder(const char* name);

Handle StandardInput();
Handle StandardOutput();
Handle StandardError();

// Puts the standard streams into binary mode where the system has another.
void PrepareStandardStreams();

}  // namespace prognoz::platform
