// The platform layer on POSIX systems: file descriptors throughout, and the
// terminal in front of the user turned to UTF-8 where its locale asks for it.
#include <fcntl.h>
#include <langinfo.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "textio/cp866_utf8.h"
#include "textio/file_names.h"
#include "textio/platform.h"
#include "textio/terminal.h"

namespace prognoz::platform {
namespace {

FailureNumber OpenFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return FailureNumber::FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return FailureNumber::AccessDenied;
    case EMFILE:
    case ENFILE:
      return FailureNumber::TooManyFiles;
    default:
      return FailureNumber::OpenRefused;
  }
}

FailureNumber WriteFailure(int error) {
  switch (error) {
    case EBADF:
    case EACCES:
    case EPERM:
    case EROFS:
    case EINVAL:
      return FailureNumber::WriteDenied;
    default:
      return FailureNumber::DiskFull;
  }
}

int Descriptor(Handle handle) { return static_cast<int>(handle); }

ReadResult ReadDescriptor(int fd, char* data, std::size_t capacity) {
  for (;;) {
    const ssize_t count = ::read(fd, data, capacity);
    if (count >= 0)
      return {static_cast<std::size_t>(count), FailureNumber::None};
    if (errno != EINTR) return {0, FailureNumber::ReadError};
  }
}

FailureNumber WriteDescriptor(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t count = ::write(fd, data, size);
    if (count < 0) {
      if (errno == EINTR) continue;
      return WriteFailure(errno);
    }
    if (count == 0) return FailureNumber::DiskFull;
    data += count;
    size -= static_cast<std::size_t>(count);
  }
  return FailureNumber::None;
}

// The most code page 866 bytes turned into UTF-8 for one write, and the most
// typed bytes read at once: a record at most, so a record goes out in one
// write as it does elsewhere.
constexpr std::size_t TerminalPiece = 256;

// The standard streams that are a terminal of a UTF-8 locale, as the
// terminal session found them at its start; all false outside a session.
struct Utf8Terminal {
  bool input = false;
  bool output = false;
  bool error = false;
  Utf8ToCp866 typed;  // the typed bytes' decoding, across reads
  // Typed bytes turned into code page 866, handed out from `readyNext`.
  char ready[TerminalPiece + 1] = {};
  std::size_t readyNext = 0;
  std::size_t readyLength = 0;
  bool typingEnded = false;  // the terminal's end of input is still owed
};

Utf8Terminal utf8Terminal;

bool ShowsUtf8(int fd) {
  return (fd == STDOUT_FILENO && utf8Terminal.output) ||
         (fd == STDERR_FILENO && utf8Terminal.error);
}

// Whether the user's locale has UTF-8 characters. The locale is set only to
// ask it and then put back to "C", the locale every program starts in, so
// that nothing else of the run ever depends on it.
bool LocaleHasUtf8() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
  const char* const codeset = ::nl_langinfo(CODESET);
  const bool utf8 =
      ::strcasecmp(codeset, "UTF-8") == 0 || ::strcasecmp(codeset, "UTF8") == 0;
  std::setlocale(LC_CTYPE, "C");
  return utf8;
}

// A code page 866 byte is a whole character, so each piece is turned on its
// own and nothing is held back for the next write.
FailureNumber WriteAsUtf8(int fd, const char* data, std::size_t size) {
  char utf8[TerminalPiece * MaxUtf8PerCp866Byte];
  while (size > 0) {
    const std::size_t take = std::min(size, TerminalPiece);
    if (const FailureNumber failure =
            WriteDescriptor(fd, utf8, Cp866ToUtf8(data, take, utf8));
        failure != FailureNumber::None)
      return failure;
    data += take;
    size -= take;
  }
  return FailureNumber::None;
}

// Reads typed UTF-8 and hands it out as code page 866. A read that ends
// inside a character gives nothing yet, so the next one is read at once: a
// count of 0 would be the end of the input.
ReadResult ReadTyped(char* data, std::size_t capacity) {
  while (utf8Terminal.readyNext == utf8Terminal.readyLength) {
    if (utf8Terminal.typingEnded) {
      utf8Terminal.typingEnded = false;
      return {0, FailureNumber::None};
    }
    char utf8[TerminalPiece];
    const ReadResult read = ReadDescriptor(STDIN_FILENO, utf8, sizeof utf8);
    if (read.failure != FailureNumber::None) return read;
    utf8Terminal.readyNext = 0;
    if (read.count > 0) {
      utf8Terminal.readyLength =
          utf8Terminal.typed.Convert(utf8, read.count, utf8Terminal.ready);
    } else {
      // A character cut off by the end still gives its byte first.
      utf8Terminal.readyLength = utf8Terminal.typed.Finish(utf8Terminal.ready);
      utf8Terminal.typingEnded = true;
    }
  }
  const std::size_t count =
      std::min(capacity, utf8Terminal.readyLength - utf8Terminal.readyNext);
  std::memcpy(data, utf8Terminal.ready + utf8Terminal.readyNext, count);
  utf8Terminal.readyNext += count;
  return {count, FailureNumber::None};
}

}  // namespace

OpenResult OpenExisting(const char* name, Access access) {
  int flags = O_RDWR;
  if (access == Access::ReadOnly) flags = O_RDONLY;
  if (access == Access::WriteOnly) flags = O_WRONLY;
  const int fd = ::open(name, flags | O_CLOEXEC);
  if (fd < 0) return {NoHandle, OpenFailure(errno)};
  return {fd, FailureNumber::None};
}

OpenResult CreateNew(const char* name) {
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return {NoHandle, OpenFailure(errno)};
  return {fd, FailureNumber::None};
}

FailureNumber MoveOver(const char* from, const char* to) {
  if (std::rename(from, to) != 0) return WriteFailure(errno);
  return FailureNumber::None;
}

FailureNumber Remove(const char* name) {
  if (::unlink(name) != 0) return WriteFailure(errno);
  return FailureNumber::None;
}

ReadResult Read(Handle handle, char* data, std::size_t capacity) {
  const int fd = Descriptor(handle);
  if (fd == STDIN_FILENO && utf8Terminal.input)
    return ReadTyped(data, capacity);
  return ReadDescriptor(fd, data, capacity);
}

FailureNumber Write(Handle handle, const char* data, std::size_t size) {
  const int fd = Descriptor(handle);
  if (ShowsUtf8(fd)) return WriteAsUtf8(fd, data, size);
  return WriteDescriptor(fd, data, size);
}

// The companion's text is UTF-8 already, whatever the terminal session.
FailureNumber WriteText(Handle handle, const char* data, std::size_t size) {
  return WriteDescriptor(Descriptor(handle), data, size);
}

FailureNumber Seek(Handle handle, std::int64_t offset) {
  if (::lseek(Descriptor(handle), static_cast<off_t>(offset), SEEK_SET) < 0) {
    return FailureNumber::ReadError;
  }
  return FailureNumber::None;
}

FailureNumber CutAt(Handle handle, std::int64_t offset) {
  struct stat status {};
  if (::fstat(Descriptor(handle), &status) != 0)
    return FailureNumber::WriteDenied;
  if (!S_ISREG(status.st_mode)) return FailureNumber::None;
  if (::ftruncate(Descriptor(handle), static_cast<off_t>(offset)) != 0) {
    return WriteFailure(errno);
  }
  if (::lseek(Descriptor(handle), static_cast<off_t>(offset), SEEK_SET) < 0) {
    return FailureNumber::WriteDenied;
  }
  return FailureNumber::None;
}

void Close(Handle handle) { ::close(Descriptor(handle)); }

Handle StandardInput() { return STDIN_FILENO; }
Handle StandardOutput() { return STDOUT_FILENO; }
Handle StandardError() { return STDERR_FILENO; }

void PrepareStandardStreams() {}

}  // namespace prognoz::platform

namespace prognoz {

// A POSIX name is bytes, which a path holds as they are.
std::filesystem::path PathOfName(std::string_view name) {
  return std::filesystem::path(std::string(name));
}

std::string NameOfPath(const std::filesystem::path& path) {
  return path.string();
}

TerminalSession::TerminalSession() {
  if (!platform::LocaleHasUtf8()) return;
  platform::utf8Terminal.input = ::isatty(STDIN_FILENO) == 1;
  platform::utf8Terminal.output = ::isatty(STDOUT_FILENO) == 1;
  platform::utf8Terminal.error = ::isatty(STDERR_FILENO) == 1;
}

TerminalSession::~TerminalSession() { platform::utf8Terminal = {}; }

}  // namespace prognoz
