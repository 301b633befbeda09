// The Windows codes of a failed binding, read or write, each with the
// failure number and reason its cause gives: a refusal of access is never
// a full disk.
#include "platform/windows_errors.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace prognoz::platform {
namespace {

struct CodeCase {
  const char* name;
  std::uint32_t code;
  FailureNumber open;
  FailureNumber write;
  ErrorKind kind;
};

constexpr FailureNumber NotFound = FailureNumber::FileNotFound;
constexpr FailureNumber Denied = FailureNumber::AccessDenied;
constexpr FailureNumber Refused = FailureNumber::OpenRefused;
constexpr FailureNumber WriteDenied = FailureNumber::WriteDenied;
constexpr FailureNumber Full = FailureNumber::DiskFull;

TEST(WindowsErrors, GiveTheFailureOfTheirCause) {
  const CodeCase cases[] = {
      {"ERROR_FILE_NOT_FOUND", 2, NotFound, Full, ErrorKind::NoSuchFile},
      {"ERROR_PATH_NOT_FOUND", 3, NotFound, Full, ErrorKind::NoSuchFile},
      {"ERROR_INVALID_DRIVE", 15, NotFound, Full, ErrorKind::NoSuchFile},
      {"ERROR_BAD_NETPATH", 53, NotFound, Full, ErrorKind::NoSuchFile},
      {"ERROR_INVALID_NAME", 123, NotFound, Full, ErrorKind::NoSuchFile},
      {"ERROR_DIRECTORY", 267, NotFound, Full, ErrorKind::NoSuchFile},
      {"ERROR_CANT_RESOLVE_FILENAME", 1921, NotFound, Full,
       ErrorKind::NoSuchFile},
      {"ERROR_FILENAME_EXCED_RANGE", 206, NotFound, Full,
       ErrorKind::NameTooLong},
      // A read-only file, a folder, a file another program holds: denied,
      // when bound and when written.
      {"ERROR_ACCESS_DENIED", 5, Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {"ERROR_WRITE_PROTECT", 19, Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {"ERROR_SHARING_VIOLATION", 32, Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {"ERROR_LOCK_VIOLATION", 33, Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {"ERROR_NETWORK_ACCESS_DENIED", 65, Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {"ERROR_PRIVILEGE_NOT_HELD", 1314, Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {"ERROR_FILE_READ_ONLY", 6009, Denied, WriteDenied, ErrorKind::ReadOnly},
      // A write or cut through a handle opened for reading only.
      {"ERROR_INVALID_HANDLE", 6, Refused, WriteDenied, ErrorKind::Other},
      {"ERROR_INVALID_PARAMETER", 87, Refused, WriteDenied, ErrorKind::Other},
      {"ERROR_TOO_MANY_OPEN_FILES", 4, FailureNumber::TooManyFiles, Full,
       ErrorKind::Other},
      {"ERROR_DISK_FULL", 112, Refused, Full, ErrorKind::NoSpace},
      {"ERROR_HANDLE_DISK_FULL", 39, Refused, Full, ErrorKind::NoSpace},
      {"ERROR_DISK_QUOTA_EXCEEDED", 1295, Refused, Full, ErrorKind::NoSpace},
      {"ERROR_FILE_TOO_LARGE", 223, Refused, Full, ErrorKind::NoSpace},
      {"ERROR_NOT_ENOUGH_MEMORY", 8, Refused, Full, ErrorKind::OutOfMemory},
      // What stops a write otherwise counts as no room, as on POSIX systems.
      {"ERROR_BROKEN_PIPE", 109, Refused, Full, ErrorKind::Other},
      {"ERROR_IO_DEVICE", 1117, Refused, Full, ErrorKind::Other},
      {"ERROR_GEN_FAILURE", 31, Refused, Full, ErrorKind::Other},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WindowsOpenFailure(c.code), c.open);
    EXPECT_EQ(WindowsWriteFailure(c.code), c.write);
    EXPECT_EQ(WindowsErrorKind(c.code), c.kind);
  }
}

}  // namespace
}  // namespace prognoz::platform
