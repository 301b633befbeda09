// The system calls on Windows: Win32 handles throughout, so no C runtime
// stream ever sees the bytes and nothing translates line ends or stops at
// Ctrl-Z; a console shows prognoz's bytes in code page 866 for the run, and
// the companion's UTF-8 text as UTF-16. File names are turned from UTF-8
// into UTF-16 for the wide-character functions.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/file_names.h"
#include "platform/portable.h"
#include "platform/system.h"
#include "platform/terminal.h"
#include "platform/utf16.h"
#include "platform/windows_errors.h"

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

// The status of the call that just failed.
Status LastFailure() { return SystemFailure(static_cast<int>(GetLastError())); }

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
Status WriteWide(HANDLE console, std::u16string_view text) {
  while (!text.empty()) {
    std::size_t take = std::min(text.size(), ConsoleTextPiece);
    if (take < text.size() && text[take - 1] >= 0xD800 &&
        text[take - 1] <= 0xDBFF) {
      --take;
    }
    DWORD written = 0;
    if (WriteConsoleW(console, text.data(), static_cast<DWORD>(take), &written,
                      nullptr) == 0) {
      return LastFailure();
    }
    if (written == 0) return SystemFailure(ERROR_HANDLE_DISK_FULL);
    text.remove_prefix(std::min<std::size_t>(written, take));
  }
  return {};
}

Status WriteToConsole(HANDLE console, const char* data, std::size_t size) {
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
    if (Status written = WriteWide(console, wide); !written.Ok()) {
      return written;
    }
  }
  return {};
}

Status WriteHandle(HANDLE handle, const char* data, std::size_t size) {
  while (size > 0) {
    const DWORD wanted =
        size < MaxTransfer ? static_cast<DWORD>(size) : MaxTransfer;
    DWORD count = 0;
    if (WriteFile(handle, data, wanted, &count, nullptr) == 0) {
      return LastFailure();
    }
    if (count == 0) return SystemFailure(ERROR_HANDLE_DISK_FULL);
    data += count;
    size -= count;
  }
  return {};
}

constexpr DWORD ShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens `name` to ask about it, links followed: neither reading nor
// writing it, a folder as well as a file.
HANDLE OpenToAsk(const char* name) {
  return CreateFileW(WideName(name).c_str(), FILE_READ_ATTRIBUTES, ShareAll,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                     nullptr);
}

FileIdentity IdentityOfNative(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(handle, &information) == 0) return {};
  return {true, information.dwVolumeSerialNumber,
          (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) |
              information.nFileIndexLow};
}

// The separators of a name's folders, and of its drive.
constexpr std::string_view Separators = "/\\:";

// The temporary files that Ctrl-C, Ctrl-Break or a closed console remove,
// by their wide names. The handler runs on a thread of its own; the files
// were made with FILE_SHARE_DELETE, so it can remove them while they are
// open, and the system then ends the process.
constexpr std::size_t MaxWideName = 32768;
TemporaryNames<wchar_t, MaxWideName> temporaries;

BOOL WINAPI RemoveTemporaries(DWORD /*event*/) {
  temporaries.RemoveArmed([](const wchar_t* name) { DeleteFileW(name); });
  return FALSE;  // the system's handling follows: the process ends
}

// Six characters of a name no one can foresee well enough to take first:
// from the time, the process and a count, mixed.
std::string RandomPart() {
  static std::uint64_t state = 0;
  static std::uint64_t count = 0;
  state ^= GetTickCount64() ^
           (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32) ^
           (++count * 0x9E3779B97F4A7C15ULL);
  std::string part;
  for (int i = 0; i < 6; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    part += "abcdefghijklmnopqrstuvwxyz0123456789"[state % 36];
  }
  return part;
}

// `path`, a full one, with the trailing dots and spaces of each part after
// its root dropped, as the system drops them when it reads a name; a part
// made only of them stays.
std::wstring WithoutTrailingDotsAndSpaces(const std::wstring& path) {
  std::wstring out;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(L'\\', start);
    if (end == std::wstring::npos) end = path.size();
    std::wstring_view part(path.data() + start, end - start);
    const std::size_t kept = part.find_last_not_of(L". ");
    if (kept != std::wstring_view::npos && start > 0) {
      part = part.substr(0, kept + 1);
    }
    out.append(part);
    if (end == path.size()) break;
    out += L'\\';
    start = end + 1;
  }
  return out;
}

// `path`, a full one, with its short parts (PROGNO~1.TXT) long: of the
// longest start of it that is there, since the system knows the long
// names only of what is there.
std::wstring LongForm(const std::wstring& path) {
  std::wstring start = path;
  for (;;) {
    std::wstring longer(MaxWideName, L'\0');
    const DWORD length = GetLongPathNameW(start.c_str(), longer.data(),
                                          static_cast<DWORD>(longer.size()));
    if (length > 0 && length < longer.size()) {
      longer.resize(length);
      return longer.append(path, start.size());
    }
    // A root (C:, \\server) is long already.
    const std::size_t separator = start.find_last_of(L'\\');
    if (separator == std::wstring::npos || separator < 2 ||
        start[separator - 1] == L':') {
      return path;
    }
    start.resize(separator);
  }
}

// `text` in capitals, by the rules of no language, as the file system
// compares names.
std::u16string InCapitals(const std::wstring& text) {
  std::wstring upper(text.size(), L'\0');
  const int length =
      LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.c_str(),
                    static_cast<int>(text.size()), upper.data(),
                    static_cast<int>(upper.size()), nullptr, nullptr, 0);
  if (length <= 0) return {text.begin(), text.end()};
  upper.resize(static_cast<std::size_t>(length));
  return {upper.begin(), upper.end()};
}

}  // namespace

Status SystemFailure(int systemError) {
  return Status(WindowsFault(static_cast<std::uint32_t>(systemError)),
                systemError);
}

Status OpenExisting(const char* name, Access access, Handle& handle) {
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
    handle = NoHandle;
    return LastFailure();
  }
  handle = Portable(file);
  return {};
}

Status Read(Handle handle, char* data, std::size_t capacity,
            std::size_t& count) {
  const DWORD wanted =
      capacity < MaxTransfer ? static_cast<DWORD>(capacity) : MaxTransfer;
  DWORD read = 0;
  count = 0;
  if (ReadFile(Native(handle), data, wanted, &read, nullptr) != 0) {
    count = read;
    return {};
  }
  // A pipe whose writer has gone is at its end, not in error.
  const DWORD error = GetLastError();
  if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return {};
  return SystemFailure(static_cast<int>(error));
}

Status Write(Handle handle, const char* data, std::size_t size) {
  return WriteHandle(Native(handle), data, size);
}

Status WriteAll(Handle handle, const char* data, std::size_t size) {
  return WriteHandle(Native(handle), data, size);
}

Status WriteText(Handle handle, const char* data, std::size_t size) {
  const HANDLE stream = Native(handle);
  if (!IsConsole(stream)) return WriteHandle(stream, data, size);
  return WriteToConsole(stream, data, size);
}

Status Seek(Handle handle, std::int64_t offset) {
  if (!MoveTo(Native(handle), offset)) return LastFailure();
  return {};
}

// A handle whose file cannot be asked about or whose position cannot be
// set is one the cut cannot serve, whatever the system's code.
Status CutAt(Handle handle, std::int64_t offset) {
  const HANDLE file = Native(handle);
  SetLastError(NO_ERROR);  // FILE_TYPE_UNKNOWN is an error only if it is set
  const DWORD type = GetFileType(file);
  if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) {
    return Status(Fault::BadHandle, static_cast<int>(GetLastError()));
  }
  if (type != FILE_TYPE_DISK) return {};
  // Setting the end of file needs the position there first, and leaves it
  // there.
  if (!MoveTo(file, offset)) {
    return Status(Fault::BadHandle, static_cast<int>(GetLastError()));
  }
  if (SetEndOfFile(file) == 0) return LastFailure();
  return {};
}

void Close(Handle handle) { CloseHandle(Native(handle)); }

Status CloseWritten(Handle handle) {
  if (CloseHandle(Native(handle)) == 0) return LastFailure();
  return {};
}

Status MoveOver(const char* from, const char* to) {
  if (MoveFileExW(WideName(from).c_str(), WideName(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    return LastFailure();
  }
  return {};
}

Status Remove(const char* name) {
  if (DeleteFileW(WideName(name).c_str()) == 0) return LastFailure();
  return {};
}

// The attribute first: wine, run as root, writes a file that has it.
Status ProtectionOf(const char* name) {
  const std::wstring wide = WideName(name);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return {};
  }
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return Status(Fault::MarkedReadOnly);
  }
  // Opened to be written, neither cut nor written: what the file's rights
  // say for this user.
  const HANDLE file =
      CreateFileW(wide.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_ACCESS_DENIED) {
      return SystemFailure(static_cast<int>(error));
    }
    return {};
  }
  CloseHandle(file);
  return {};
}

FileKind KindOf(const char* name) {
  const HANDLE file = OpenToAsk(name);
  if (file == INVALID_HANDLE_VALUE) {
    return WindowsFault(GetLastError()) == Fault::NotFound ? FileKind::Missing
                                                           : FileKind::Unknown;
  }
  FileKind kind = FileKind::Unknown;
  switch (GetFileType(file)) {
    case FILE_TYPE_DISK: {
      BY_HANDLE_FILE_INFORMATION information{};
      if (GetFileInformationByHandle(file, &information) != 0) {
        kind = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                   ? FileKind::Folder
                   : FileKind::Regular;
      }
      break;
    }
    case FILE_TYPE_CHAR:
      kind = FileKind::Device;
      break;
    case FILE_TYPE_PIPE:
      kind = FileKind::Fifo;
      break;
    default:
      break;
  }
  CloseHandle(file);
  return kind;
}

FileIdentity IdentityOf(const char* name) {
  const HANDLE file = OpenToAsk(name);
  if (file == INVALID_HANDLE_VALUE) return {};
  const FileIdentity identity = IdentityOfNative(file);
  CloseHandle(file);
  return identity;
}

FileIdentity IdentityOf(Handle handle) {
  return IdentityOfNative(Native(handle));
}

std::int64_t RegularFileSize(Handle handle) {
  const HANDLE file = Native(handle);
  if (GetFileType(file) != FILE_TYPE_DISK) return -1;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) == 0) return -1;
  return size.QuadPart;
}

// Only a link (a reparse point) is looked through: the system gives its
// final name, "\\?\C:\...", which the wide-character functions take. A
// link to nothing is replaced itself; links that lead round in a loop are
// no file at all.
Status FinalName(const char* name, std::string& final) {
  final = name;
  // The refusal when the links lead round, which Windows gives when the
  // links are followed and wine already when the name is asked about; ok
  // for any other, whose call is made on the name itself.
  const auto loopOrNone = [] {
    const Status failed = LastFailure();
    return failed.Kind() == Fault::BadName ? failed : Status();
  };
  const DWORD attributes = GetFileAttributesW(WideName(name).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return loopOrNone();
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return {};
  const HANDLE file = OpenToAsk(name);
  if (file == INVALID_HANDLE_VALUE) return loopOrNone();
  std::wstring wide(MaxWideName, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(
      file, wide.data(), static_cast<DWORD>(wide.size()),
      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  CloseHandle(file);
  if (length == 0 || length >= wide.size()) return {};
  wide.resize(length);
  final = Utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
  return {};
}

std::string ComparedName(const char* name) {
  std::string final;
  (void)FinalName(name, final);
  std::wstring wide = WideName(final);
  // The long-name forms "\\?\C:\..." and "\\?\UNC\server\..." as the
  // plain ones, which the system reads after dropping what it drops.
  if (wide.starts_with(L"\\\\?\\UNC\\")) {
    wide = L"\\\\" + wide.substr(8);
  } else if (wide.starts_with(L"\\\\?\\")) {
    wide = wide.substr(4);
  }
  std::wstring full(MaxWideName, L'\0');
  const DWORD length = GetFullPathNameW(
      wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length == 0 || length >= full.size()) return {};
  full.resize(length);
  full = WithoutTrailingDotsAndSpaces(full);
  full = LongForm(full);
  return Utf8FromUtf16(InCapitals(full));
}

Status CreateTemporaryBeside(const char* target, TemporaryFile& file) {
  file = {};
  constexpr std::size_t MaxKeptName = 200;
  std::string stem = TemporaryStem(target, Separators, MaxKeptName);
  stem += '.';
  const int slot = temporaries.FreeSlot();
  if (slot == MaxTemporaryFiles) {
    return SystemFailure(ERROR_TOO_MANY_OPEN_FILES);
  }
  if (!temporaries.handlersSet) {
    temporaries.handlersSet = true;
    SetConsoleCtrlHandler(RemoveTemporaries, TRUE);
  }
  // A new random part after every name that is taken: leftovers never use
  // the names up.
  for (;;) {
    const std::string name = stem + RandomPart();
    const std::wstring wide = WideName(name);
    if (wide.size() >= MaxWideName) {
      return SystemFailure(ERROR_FILENAME_EXCED_RANGE);
    }
    std::wmemcpy(temporaries.names[slot], wide.c_str(), wide.size() + 1);
    const HANDLE created =
        CreateFileW(wide.c_str(), GENERIC_WRITE, ShareAll, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created != INVALID_HANDLE_VALUE) {
      temporaries.armed[slot].store(true);
      file = {Portable(created), name};
      return {};
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
      return SystemFailure(static_cast<int>(error));
    }
  }
}

void ForgetTemporary(const char* name) { temporaries.Forget(WideName(name)); }

Status SyncFile(Handle handle) {
  if (FlushFileBuffers(Native(handle)) == 0) return LastFailure();
  return {};
}

Status TakePermissionsOf(Handle /*handle*/, const char* /*target*/) {
  return {};
}

void SyncFolderOf(const char* /*name*/) {}

// In the system's language, without the period and line end the system
// ends its messages with.
std::string SystemMessage(int systemError) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
          FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(systemError), 0,
      reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0 || text == nullptr) {
    return "system error " + std::to_string(systemError);
  }
  std::u16string wide(text, text + length);
  LocalFree(text);
  while (!wide.empty() && (wide.back() == u'\r' || wide.back() == u'\n' ||
                           wide.back() == u' ' || wide.back() == u'.')) {
    wide.pop_back();
  }
  return Utf8FromUtf16(wide);
}

Handle StandardInput() { return Portable(GetStdHandle(STD_INPUT_HANDLE)); }
Handle StandardOutput() { return Portable(GetStdHandle(STD_OUTPUT_HANDLE)); }
Handle StandardError() { return Portable(GetStdHandle(STD_ERROR_HANDLE)); }

// The standard streams are read and written as raw handles, never through
// the C runtime, so they are binary already.
void PrepareStandardStreams() {}

// A write past a file's limit fails with ERROR_FILE_TOO_LARGE already.
void FailWritesPastSizeLimit() {}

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
// The console shows code page 866 whatever the text; redirected, both texts
// keep their bytes.
TerminalSession::TerminalSession(ConsoleText /*text*/) {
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
