// The operating system underneath the text units: files and standard
// streams. One implementation per system (platform_posix.cpp,
// platform_win32.cpp); nothing else touches the system directly.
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

// Reads up to `capacity` bytes.
ReadResult Read(Handle handle, char* data, std::size_t capacity);

// Writes all `size` bytes, or reports why it could not.
FailureNumber Write(Handle handle, const char* data, std::size_t size);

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
