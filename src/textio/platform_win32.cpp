// The platform layer on Windows: Win32 handles throughout, so no C runtime
// stream ever sees the bytes and nothing translates line ends or stops at
// Ctrl-Z; a console shows prognoz's bytes in code page 866 for the run, and
// the companion's UTF-8 text as UTF-16. File names are turned from UTF-8
// into UTF-16 for the wide-character functions.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "textio/file_names.h"
#include "textio/platform.h"
#include "textio/terminal.h"
#include "textio/utf16.h"

namespace prognoz::platform {
namespace {

// The most one ReadFile or WriteFile call is asked to move; console writes
// of more than some tens of kilobytes fail on older systems.
constexpr DWORD MaxTransfer = 32 * 1024;
// The most UTF-8 bytes turned into UTF-16 at once for a console, and the
// most UTF-16 units one WriteConsoleW call is asked to show.
constexpr std::size_t ConsoleTextPiece = std::size_t{8} * 1024;

static_assert(sizeof(wchar_t) == sizeof(char16_t),
              "Windows' wide characters are UTF-16 units");

// A UTF-8 name as the wide-character functions take it.
std::wstring WideName(std::string_view name) {
  const std::u16string utf16 = Utf16FromUtf8(name);
  return {utf16.begin(), utf16.end()};
}

FailureNumber OpenFailure(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return FailureNumber::FileNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return FailureNumber::AccessDenied;
    case ERROR_TOO_MANY_OPEN_FILES:
      return FailureNumber::TooManyFiles;
    default:
      return FailureNumber::OpenRefused;
  }
}

// As on POSIX systems: a refusal is a denied write, anything else (a full
// disk, a broken pipe, a device error) counts as no room to write.
FailureNumber WriteFailure(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_HANDLE:
    case ERROR_WRITE_PROTECT:
    case ERROR_LOCK_VIOLATION:
    case ERROR_SHARING_VIOLATION:
      return FailureNumber::WriteDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    default:
      return FailureNumber::DiskFull;
  }
}

// A HANDLE is a pointer; the portable interface carries it as an integer.
HANDLE Native(Handle handle) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): a handle, not an address
  return reinterpret_cast<HANDLE>(handle);
}

Handle Portable(HANDLE handle) { return reinterpret_cast<Handle>(handle); }

bool MoveTo(HANDLE handle, std::int64_t offset) {
  LARGE_INTEGER distance{};
  distance.QuadPart = offset;
  return SetFilePointerEx(handle, distance, nullptr, FILE_BEGIN) != 0;
}

constexpr UINT Cp866 = 866;

// The console's code pages as the terminal session found them; 0 when it
// changed none. Written before the interrupt handler is set, and only read
// after that.
UINT foundOutputCodePage = 0;
UINT foundInputCodePage = 0;

void PutBackCodePages() {
  if (foundOutputCodePage == 0) return;
  SetConsoleOutputCP(foundOutputCodePage);
  SetConsoleCP(foundInputCodePage);
}

// Ctrl-C or Ctrl-Break at the question ends the process without unwinding
// main, so the code pages, which belong to the console and outlast the
// process, are put back here; the system's handling then follows.
BOOL WINAPI PutBackOnInterrupt(DWORD /*event*/) {
  PutBackCodePages();
  return FALSE;
}

// The bytes that began a character at the end of a console write, held
// back until the next write to the same stream completes them.
struct HeldBytes {
  char bytes[4] = {};
  std::size_t count = 0;
};

HeldBytes heldOutput;
HeldBytes heldError;

// The held bytes of a standard stream; null for any other handle.
HeldBytes* HeldBytesOf(HANDLE handle) {
  if (handle == GetStdHandle(STD_OUTPUT_HANDLE)) return &heldOutput;
  if (handle == GetStdHandle(STD_ERROR_HANDLE)) return &heldError;
  return nullptr;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// Shows `text` on the console, a piece at a time, never splitting a
// surrogate pair between two calls.
FailureNumber WriteWide(HANDLE console, std::u16string_view text) {
  while (!text.empty()) {
    std::size_t take = std::min(text.size(), ConsoleTextPiece);
    if (take < text.size() && text[take - 1] >= 0xD800 &&
        text[take - 1] <= 0xDBFF) {
      --take;
    }
    DWORD written = 0;
    if (WriteConsoleW(console, text.data(), static_cast<DWORD>(take), &written,
                      nullptr) == 0) {
      return WriteFailure(GetLastError());
    }
    if (written == 0) return FailureNumber::DiskFull;
    text.remove_prefix(std::min<std::size_t>(written, take));
  }
  return FailureNumber::None;
}

FailureNumber WriteToConsole(HANDLE console, const char* data,
                             std::size_t size) {
  HeldBytes* held = HeldBytesOf(console);
  std::string piece;
  std::u16string wide;
  while (size > 0) {
    const std::size_t take = std::min(size, ConsoleTextPiece);
    piece.clear();
    if (held != nullptr) piece.append(held->bytes, held->count);
    piece.append(data, take);
    data += take;
    size -= take;
    std::size_t complete = piece.size();
    if (held != nullptr) {
      complete = CompleteUtf8Length(piece);
      held->count = piece.size() - complete;
      std::memcpy(held->bytes, piece.data() + complete, held->count);
    }
    wide.clear();
    AppendUtf16(std::string_view(piece).substr(0, complete), wide);
    if (const FailureNumber failure = WriteWide(console, wide);
        failure != FailureNumber::None) {
      return failure;
    }
  }
  return FailureNumber::None;
}

}  // namespace

OpenResult OpenExisting(const char* name, Access access) {
  DWORD rights = GENERIC_READ | GENERIC_WRITE;
  if (access == Access::ReadOnly) rights = GENERIC_READ;
  if (access == Access::WriteOnly) rights = GENERIC_WRITE;
  // Others may go on reading, writing or renaming the file, as elsewhere.
  constexpr DWORD Sharing =
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const HANDLE file =
      CreateFileW(WideName(name).c_str(), rights, Sharing, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return {NoHandle, OpenFailure(GetLastError())};
  }
  return {Portable(file), FailureNumber::None};
}

OpenResult CreateNew(const char* name) {
  constexpr DWORD Sharing =
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const HANDLE file =
      CreateFileW(WideName(name).c_str(), GENERIC_WRITE, Sharing, nullptr,
                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return {NoHandle, OpenFailure(GetLastError())};
  }
  return {Portable(file), FailureNumber::None};
}

FailureNumber MoveOver(const char* from, const char* to) {
  if (MoveFileExW(WideName(from).c_str(), WideName(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    return WriteFailure(GetLastError());
  }
  return FailureNumber::None;
}

FailureNumber Remove(const char* name) {
  if (DeleteFileW(WideName(name).c_str()) == 0) {
    return WriteFailure(GetLastError());
  }
  return FailureNumber::None;
}

ReadResult Read(Handle handle, char* data, std::size_t capacity) {
  const DWORD wanted =
      capacity < MaxTransfer ? static_cast<DWORD>(capacity) : MaxTransfer;
  DWORD count = 0;
  if (ReadFile(Native(handle), data, wanted, &count, nullptr) != 0) {
    return {count, FailureNumber::None};
  }
  // A pipe whose writer has gone is at its end, not in error.
  const DWORD error = GetLastError();
  if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
    return {0, FailureNumber::None};
  }
  return {0, FailureNumber::ReadError};
}

FailureNumber Write(Handle handle, const char* data, std::size_t size) {
  while (size > 0) {
    const DWORD wanted =
        size < MaxTransfer ? static_cast<DWORD>(size) : MaxTransfer;
    DWORD count = 0;
    if (WriteFile(Native(handle), data, wanted, &count, nullptr) == 0) {
      return WriteFailure(GetLastError());
    }
    if (count == 0) return FailureNumber::DiskFull;
    data += count;
    size -= count;
  }
  return FailureNumber::None;
}

FailureNumber WriteText(Handle handle, const char* data, std::size_t size) {
  const HANDLE stream = Native(handle);
  if (!IsConsole(stream)) return Write(handle, data, size);
  return WriteToConsole(stream, data, size);
}

FailureNumber Seek(Handle handle, std::int64_t offset) {
  if (!MoveTo(Native(handle), offset)) return FailureNumber::ReadError;
  return FailureNumber::None;
}

FailureNumber CutAt(Handle handle, std::int64_t offset) {
  const HANDLE file = Native(handle);
  SetLastError(NO_ERROR);  // FILE_TYPE_UNKNOWN is an error only if it is set
  const DWORD type = GetFileType(file);
  if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) {
    return FailureNumber::WriteDenied;
  }
  if (type != FILE_TYPE_DISK) return FailureNumber::None;
  // Setting the end of file needs the position there first, and leaves it
  // there.
  if (!MoveTo(file, offset)) return FailureNumber::WriteDenied;
  if (SetEndOfFile(file) == 0) return WriteFailure(GetLastError());
  return FailureNumber::None;
}

void Close(Handle handle) { CloseHandle(Native(handle)); }

Handle StandardInput() { return Portable(GetStdHandle(STD_INPUT_HANDLE)); }
Handle StandardOutput() { return Portable(GetStdHandle(STD_OUTPUT_HANDLE)); }
Handle StandardError() { return Portable(GetStdHandle(STD_ERROR_HANDLE)); }

// The standard streams are read and written as raw handles, never through
// the C runtime, so they are binary already.
void PrepareStandardStreams() {}

}  // namespace prognoz::platform

namespace prognoz {

std::filesystem::path PathOfName(std::string_view name) {
  return std::filesystem::path(platform::WideName(name));
}

std::string NameOfPath(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  return Utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
}

// Redirected output is left alone: its bytes are code page 866 already, and
// a console that shows nothing of the run keeps its code pages.
TerminalSession::TerminalSession() {
  DWORD mode = 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) == 0) return;
  const UINT output = GetConsoleOutputCP();
  const UINT input = GetConsoleCP();
  if (output == 0 || input == 0) return;
  platform::foundOutputCodePage = output;
  platform::foundInputCodePage = input;
  SetConsoleCtrlHandler(platform::PutBackOnInterrupt, TRUE);
  SetConsoleOutputCP(platform::Cp866);
  SetConsoleCP(platform::Cp866);
}

TerminalSession::~TerminalSession() {
  if (platform::foundOutputCodePage == 0) return;
  SetConsoleCtrlHandler(platform::PutBackOnInterrupt, FALSE);
  platform::PutBackCodePages();
}

}  // namespace prognoz
