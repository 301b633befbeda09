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

// Opens an existing file, never creating one, in binary mode.
OpenResult OpenExisting(const char* name, Access access);

// Creates the file `name` for writing, in binary mode; refused when
// something of that name exists already.
OpenResult CreateNew(const char* name);

// Moves the file `from` to `to` in one step, replacing a file `to` names.
FailureNumber MoveOver(const char* from, const char* to);

// Removes the file `name`.
FailureNumber Remove(const char* name);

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

Handle StandardInput();
Handle StandardOutput();
Handle StandardError();

// Puts the standard streams into binary mode where the system has another.
void PrepareStandardStreams();

}  // namespace prognoz::platform
