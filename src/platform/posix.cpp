// The system calls on POSIX systems: file descriptors throughout, and the
// terminal in front of the user turned to UTF-8 where its locale asks for it.
#include <fcntl.h>
#include <langinfo.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/cp866_utf8.h"
#include "platform/file_names.h"
#include "platform/portable.h"
#include "platform/system.h"
#include "platform/terminal.h"

namespace prognoz::platform {
namespace {

// The kind of each code of errno.
Fault FaultOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return Fault::NotFound;
    case ELOOP:
      return Fault::BadName;
    case ENAMETOOLONG:
      return Fault::NameTooLong;
    case EACCES:
    case EPERM:
      return Fault::AccessDenied;
    case EROFS:
      return Fault::ReadOnlyDevice;
    case ETXTBSY:
      return Fault::ProgramRunning;
    case EMFILE:
    case ENFILE:
      return Fault::TooManyFiles;
    case EBADF:
    case EINVAL:
      return Fault::BadHandle;
    case ENOSPC:
      return Fault::NoSpace;
    case EFBIG:
      return Fault::FileTooLarge;
    case EISDIR:
      return Fault::IsFolder;
    case ENOMEM:
      return Fault::OutOfMemory;
    default:
      return Fault::SystemOther;
  }
}

// The status of the call that just failed.
Status LastFailure() { return SystemFailure(errno); }

int Descriptor(Handle handle) { return static_cast<int>(handle); }

Status ReadDescriptor(int fd, char* data, std::size_t capacity,
                      std::size_t& count) {
  for (;;) {
    const ssize_t read = ::read(fd, data, capacity);
    if (read >= 0) {
      count = static_cast<std::size_t>(read);
      return {};
    }
    if (errno != EINTR) {
      count = 0;
      return LastFailure();
    }
  }
}

Status WriteDescriptor(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t count = ::write(fd, data, size);
    if (count < 0) {
      if (errno == EINTR) continue;
      return LastFailure();
    }
    if (count == 0) return SystemFailure(ENOSPC);
    data += count;
    size -= static_cast<std::size_t>(count);
  }
  return {};
}

// The one separator of a name's folders.
constexpr std::string_view Separators = "/";

// The temporary files that a signal removes; the handler calls unlink,
// which is safe in a signal handler.
TemporaryNames<char, PATH_MAX> temporaries;
static_assert(std::atomic<bool>::is_always_lock_free,
              "a signal handler reads the flags");

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporariesAndEnd(int number) {
  temporaries.RemoveArmed([](const char* name) { ::unlink(name); });
  // The signal again, now with the system's action: the status a shell
  // sees is the signal's, as it would be without the handler. It stays
  // blocked until the handler returns.
  ::signal(number, SIG_DFL);
  ::raise(number);
}

// Sets the handler for the signals that end a process, except where the
// signal is ignored (nohup): it stays ignored.
void SetHandlers() {
  if (temporaries.handlersSet) return;
  temporaries.handlersSet = true;
  struct sigaction action {};
  action.sa_handler = RemoveTemporariesAndEnd;
  sigemptyset(&action.sa_mask);
  for (const int number : EndingSignals) sigaddset(&action.sa_mask, number);
  for (const int number : EndingSignals) {
    struct sigaction found {};
    if (::sigaction(number, nullptr, &found) != 0) continue;
    if (found.sa_handler == SIG_IGN) continue;
    ::sigaction(number, &action, nullptr);
  }
}

// Blocks the ending signals for its lifetime, so that a temporary file is
// never made without its name armed.
class EndingSignalsBlocked {
 public:
  EndingSignalsBlocked() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int number : EndingSignals) sigaddset(&blocked, number);
    ::sigprocmask(SIG_BLOCK, &blocked, &before_);
  }
  ~EndingSignalsBlocked() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
  EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

 private:
  sigset_t before_{};
};

// The most code page 866 bytes turned into UTF-8 for one write, and the most
// typed bytes read at once: a record at most, so a record goes out in one
// write as it does elsewhere.
constexpr std::size_t TerminalPiece = 256;

// The standard streams shown in UTF-8, as the terminal session found them
// at its start: a terminal of a UTF-8 locale, or for the usage and the
// version any output of a UTF-8 locale; all false outside a session.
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
Status WriteAsUtf8(int fd, const char* data, std::size_t size) {
  char utf8[TerminalPiece * MaxUtf8PerCp866Byte];
  while (size > 0) {
    const std::size_t take = std::min(size, TerminalPiece);
    if (Status written =
            WriteDescriptor(fd, utf8, Cp866ToUtf8(data, take, utf8));
        !written.Ok())
      return written;
    data += take;
    size -= take;
  }
  return {};
}

// Reads typed UTF-8 and hands it out as code page 866. A read that ends
// inside a character gives nothing yet, so the next one is read at once: a
// count of 0 would be the end of the input.
Status ReadTyped(char* data, std::size_t capacity, std::size_t& count) {
  count = 0;
  while (utf8Terminal.readyNext == utf8Terminal.readyLength) {
    if (utf8Terminal.typingEnded) {
      utf8Terminal.typingEnded = false;
      return {};
    }
    char utf8[TerminalPiece];
    std::size_t typed = 0;
    if (Status read = ReadDescriptor(STDIN_FILENO, utf8, sizeof utf8, typed);
        !read.Ok())
      return read;
    utf8Terminal.readyNext = 0;
    if (typed > 0) {
      utf8Terminal.readyLength =
          utf8Terminal.typed.Convert(utf8, typed, utf8Terminal.ready);
    } else {
      // A character cut off by the end still gives its byte first.
      utf8Terminal.readyLength = utf8Terminal.typed.Finish(utf8Terminal.ready);
      utf8Terminal.typingEnded = true;
    }
  }
  count = std::min(capacity, utf8Terminal.readyLength - utf8Terminal.readyNext);
  std::memcpy(data, utf8Terminal.ready + utf8Terminal.readyNext, count);
  utf8Terminal.readyNext += count;
  return {};
}

}  // namespace

Status SystemFailure(int systemError) {
  return Status(FaultOf(systemError), systemError);
}

Status OpenExisting(const char* name, Access access, Handle& handle) {
  int flags = O_RDWR;
  if (access == Access::ReadOnly) flags = O_RDONLY;
  if (access == Access::WriteOnly) flags = O_WRONLY;
  const int fd = ::open(name, flags | O_CLOEXEC);
  handle = NoHandle;
  if (fd < 0) return LastFailure();
  // A folder is no file to bind, whatever the access: refused as Windows
  // refuses it, with access denied, rather than bound for reading here and
  // failing at its first read or write.
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    return SystemFailure(EISDIR);
  }
  handle = fd;
  return {};
}

Status Read(Handle handle, char* data, std::size_t capacity,
            std::size_t& count) {
  const int fd = Descriptor(handle);
  if (fd == STDIN_FILENO && utf8Terminal.input)
    return ReadTyped(data, capacity, count);
  return ReadDescriptor(fd, data, capacity, count);
}

Status Write(Handle handle, const char* data, std::size_t size) {
  const int fd = Descriptor(handle);
  if (ShowsUtf8(fd)) return WriteAsUtf8(fd, data, size);
  return WriteDescriptor(fd, data, size);
}

Status WriteAll(Handle handle, const char* data, std::size_t size) {
  return WriteDescriptor(Descriptor(handle), data, size);
}

// The companion's text is UTF-8 already, whatever the terminal session.
Status WriteText(Handle handle, const char* data, std::size_t size) {
  return WriteDescriptor(Descriptor(handle), data, size);
}

Status Seek(Handle handle, std::int64_t offset) {
  if (::lseek(Descriptor(handle), static_cast<off_t>(offset), SEEK_SET) < 0) {
    return LastFailure();
  }
  return {};
}

// A handle whose file cannot be asked about or whose position cannot be
// set is one the cut cannot serve, whatever the system's code.
Status CutAt(Handle handle, std::int64_t offset) {
  struct stat status {};
  if (::fstat(Descriptor(handle), &status) != 0) {
    return Status(Fault::BadHandle, errno);
  }
  if (!S_ISREG(status.st_mode)) return {};
  if (::ftruncate(Descriptor(handle), static_cast<off_t>(offset)) != 0) {
    return LastFailure();
  }
  if (::lseek(Descriptor(handle), static_cast<off_t>(offset), SEEK_SET) < 0) {
    return Status(Fault::BadHandle, errno);
  }
  return {};
}

void Close(Handle handle) { ::close(Descriptor(handle)); }

Status CloseWritten(Handle handle) {
  // The descriptor is gone even when close reports a failure; it is never
  // closed twice.
  if (::close(Descriptor(handle)) != 0) return LastFailure();
  return {};
}

Status MoveOver(const char* from, const char* to) {
  if (::rename(from, to) != 0) return LastFailure();
  return {};
}

Status Remove(const char* name) {
  if (::unlink(name) != 0) return LastFailure();
  return {};
}

Status ProtectionOf(const char* name) {
  struct stat status {};
  if (::stat(name, &status) != 0 || !S_ISREG(status.st_mode)) return {};
  constexpr mode_t AnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
  if ((status.st_mode & AnyWrite) == 0) return Status(Fault::MarkedReadOnly);
  if (::faccessat(AT_FDCWD, name, W_OK, AT_EACCESS) != 0 &&
      (errno == EACCES || errno == EPERM || errno == EROFS)) {
    return LastFailure();
  }
  return {};
}

FileKind KindOf(const char* name) {
  struct stat status {};
  if (::stat(name, &status) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing
                                               : FileKind::Unknown;
  }
  if (S_ISREG(status.st_mode)) return FileKind::Regular;
  if (S_ISDIR(status.st_mode)) return FileKind::Folder;
  if (S_ISFIFO(status.st_mode)) return FileKind::Fifo;
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
    return FileKind::Device;
  }
  if (S_ISSOCK(status.st_mode)) return FileKind::Socket;
  return FileKind::Unknown;
}

FileIdentity IdentityOf(const char* name) {
  struct stat status {};
  if (::stat(name, &status) != 0) return {};
  return {true, static_cast<std::uint64_t>(status.st_dev),
          static_cast<std::uint64_t>(status.st_ino)};
}

FileIdentity IdentityOf(Handle handle) {
  struct stat status {};
  if (::fstat(Descriptor(handle), &status) != 0) return {};
  return {true, static_cast<std::uint64_t>(status.st_dev),
          static_cast<std::uint64_t>(status.st_ino)};
}

std::int64_t RegularFileSize(Handle handle) {
  struct stat status {};
  if (::fstat(Descriptor(handle), &status) != 0 || !S_ISREG(status.st_mode)) {
    return -1;
  }
  return static_cast<std::int64_t>(status.st_size);
}

Status FinalName(const char* name, std::string& final) {
  // As many links as the system itself follows in one name.
  constexpr int MaxLinks = 40;
  std::string current = name;
  for (int followed = 0;; ++followed) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      final = std::move(current);
      return {};
    }
    if (followed == MaxLinks) break;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) {
      final = std::move(current);
      return {};
    }
    const std::string_view link(target, static_cast<std::size_t>(length));
    if (link.front() == '/') {
      current.assign(link);
    } else {
      current.resize(FileNameStart(current, Separators));
      current.append(link);
    }
  }
  final = name;
  return SystemFailure(ELOOP);
}

std::string ComparedName(const char* name) {
  std::string final;
  // A loop of links is compared by its own name: it names no file.
  (void)FinalName(name, final);
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(final, error);
  if (error) return {};
  const std::filesystem::path resolved =
      std::filesystem::weakly_canonical(absolute, error);
  return error ? std::string() : resolved.string();
}

Status CreateTemporaryBeside(const char* target, TemporaryFile& file) {
  file = {};
  // Room for the name and the dot and random part around it, within the
  // longest name most file systems take.
  constexpr std::size_t MaxKeptName = 240;
  std::string pattern = TemporaryStem(target, Separators, MaxKeptName);
  pattern += ".XXXXXX";
  if (pattern.size() >= PATH_MAX) return SystemFailure(ENAMETOOLONG);
  const int slot = temporaries.FreeSlot();
  if (slot == MaxTemporaryFiles) return SystemFailure(EMFILE);
  SetHandlers();
  const EndingSignalsBlocked blocked;
  char* const name = temporaries.names[slot];
  std::memcpy(name, pattern.c_str(), pattern.size() + 1);
  // mkstemp tries names until one is free: leftovers never use them up.
  const int fd = ::mkstemp(name);
  if (fd < 0) return LastFailure();
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  temporaries.armed[slot].store(true);
  file = {fd, name};
  return {};
}

void ForgetTemporary(const char* name) { temporaries.Forget(name); }

Status SyncFile(Handle handle) {
  while (::fsync(Descriptor(handle)) != 0) {
    if (errno != EINTR) return LastFailure();
  }
  return {};
}

Status TakePermissionsOf(Handle handle, const char* target) {
  const int fd = Descriptor(handle);
  struct stat status {};
  mode_t mode = 0;
  if (::stat(target, &status) == 0) {
    // The owner first: a change of owner may clear the set-user-ID bits.
    // Only root may give the file to another user; anyone may give it a
    // group of their own.
    if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
      (void)::fchown(fd, static_cast<uid_t>(-1), status.st_gid);
    }
    mode = status.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) return LastFailure();
  return {};
}

void SyncFolderOf(const char* name) {
  const std::string_view whole(name);
  const std::size_t start = FileNameStart(whole, Separators);
  const std::string folder =
      start == 0 ? std::string(".") : std::string(whole.substr(0, start));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Some file systems cannot sync a folder; the file is in place anyway.
  (void)::fsync(fd);
  ::close(fd);
}

std::string SystemMessage(int systemError) {
  return std::strerror(systemError);
}

Handle StandardInput() { return STDIN_FILENO; }
Handle StandardOutput() { return STDOUT_FILENO; }
Handle StandardError() { return STDERR_FILENO; }

void PrepareStandardStreams() {}

void FailWritesPastSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace prognoz::platform

namespace prognoz {

// A POSIX name is bytes, which a path holds as they are.
std::filesystem::path PathOfName(std::string_view name) {
  return std::filesystem::path(std::string(name));
}

std::string NameOfPath(const std::filesystem::path& path) {
  return path.string();
}

TerminalSession::TerminalSession(ConsoleText text) {
  if (!platform::LocaleHasUtf8()) return;
  const bool anywhere = text == ConsoleText::Information;
  platform::utf8Terminal.input = ::isatty(STDIN_FILENO) == 1;
  platform::utf8Terminal.output = anywhere || ::isatty(STDOUT_FILENO) == 1;
  platform::utf8Terminal.error = anywhere || ::isatty(STDERR_FILENO) == 1;
}

TerminalSession::~TerminalSession() { platform::utf8Terminal = {}; }

}  // namespace prognoz
