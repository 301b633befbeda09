#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "textio/platform.h"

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

}  // namespace

OpenResult OpenExisting(const char* name, Access access) {
  int flags = O_RDWR;
  if (access == Access::ReadOnly) flags = O_RDONLY;
  if (access == Access::WriteOnly) flags = O_WRONLY;
  const int fd = ::open(name, flags | O_CLOEXEC);
  if (fd < 0) return {NoHandle, OpenFailure(errno)};
  return {fd, FailureNumber::None};
}

ReadResult Read(Handle handle, char* data, std::size_t capacity) {
  for (;;) {
    const ssize_t count = ::read(Descriptor(handle), data, capacity);
    if (count >= 0)
      return {static_cast<std::size_t>(count), FailureNumber::None};
    if (errno != EINTR) return {0, FailureNumber::ReadError};
  }
}

FailureNumber Write(Handle handle, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t count = ::write(Descriptor(handle), data, size);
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
