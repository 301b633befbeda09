// The Windows codes of a failed binding, read or write, each with the
// failure number and reason its cause gives: a refusal of access is never
// a full disk.
#include "platform/windows_errors.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace prognoz::platform {
namespace {

struct CodeCase {
  std::uint32_t code;
  const char* name;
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
      {2, "ERROR_FILE_NOT_FOUND", NotFound, Full, ErrorKind::NoSuchFile},
      {3, "ERROR_PATH_NOT_FOUND", NotFound, Full, ErrorKind::NoSuchFile},
      {15, "ERROR_INVALID_DRIVE", NotFound, Full, ErrorKind::NoSuchFile},
      {53, "ERROR_BAD_NETPATH", NotFound, Full, ErrorKind::NoSuchFile},
      {123, "ERROR_INVALID_NAME", NotFound, Full, ErrorKind::NoSuchFile},
      {267, "ERROR_DIRECTORY", NotFound, Full, ErrorKind::NoSuchFile},
      {1921, "ERROR_CANT_RESOLVE_FILENAME", NotFound, Full,
       ErrorKind::NoSuchFile},
      {206, "ERROR_FILENAME_EXCED_RANGE", NotFound, Full,
       ErrorKind::NameTooLong},
      // A read-only file, a folder, a file another program holds: denied,
      // when bound and when written.
      {5, "ERROR_ACCESS_DENIED", Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {19, "ERROR_WRITE_PROTECT", Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {32, "ERROR_SHARING_VIOLATION", Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {33, "ERROR_LOCK_VIOLATION", Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {65, "ERROR_NETWORK_ACCESS_DENIED", Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {1314, "ERROR_PRIVILEGE_NOT_HELD", Denied, WriteDenied,
       ErrorKind::PermissionDenied},
      {6009, "ERROR_FILE_READ_ONLY", Denied, WriteDenied, ErrorKind::ReadOnly},
      // A write or cut through a handle opened for reading only.
      {6, "ERROR_INVALID_HANDLE", Refused, WriteDenied, ErrorKind::Other},
      {87, "ERROR_INVALID_PARAMETER", Refused, WriteDenied, ErrorKind::Other},
      {4, "ERROR_TOO_MANY_OPEN_FILES", FailureNumber::TooManyFiles, Full,
       ErrorKind::Other},
      {112, "ERROR_DISK_FULL", Refused, Full, ErrorKind::NoSpace},
      {39, "ERROR_HANDLE_DISK_FULL", Refused, Full, ErrorKind::NoSpace},
      {1295, "ERROR_DISK_QUOTA_EXCEEDED", Refused, Full, ErrorKind::NoSpace},
      {223, "ERROR_FILE_TOO_LARGE", Refused, Full, ErrorKind::NoSpace},
      {8, "ERROR_NOT_ENOUGH_MEMORY", Refused, Full, ErrorKind::OutOfMemory},
      // What stops a write otherwise counts as no room, as on POSIX systems.
      {109, "ERROR_BROKEN_PIPE", Refused, Full, ErrorKind::Other},
      {1117, "ERROR_IO_DEVICE", Refused, Full, ErrorKind::Other},
      {31, "ERROR_GEN_FAILURE", Refused, Full, ErrorKind::Other},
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
