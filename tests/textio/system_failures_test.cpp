// The failure numbers of the system's failures: each code of errno and of
// Windows gives the number prognoz has always reported for it, opening a
// file and writing one.
#include "textio/system_failures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>

#include "platform/system.h"
#include "platform/windows_errors.h"

namespace prognoz {
namespace {

constexpr FailureNumber NotFound = FailureNumber::FileNotFound;
constexpr FailureNumber Denied = FailureNumber::AccessDenied;
constexpr FailureNumber TooMany = FailureNumber::TooManyFiles;
constexpr FailureNumber Refused = FailureNumber::OpenRefused;
constexpr FailureNumber WriteDenied = FailureNumber::WriteDenied;
constexpr FailureNumber DiskFull = FailureNumber::DiskFull;

TEST(SystemFailures, NumberEachCodeOfTheSystemAsPrognozReportsIt) {
  const struct {
    int code;
    FailureNumber open;
    FailureNumber write;
  } cases[] = {
      {ENOENT, NotFound, DiskFull},       {ENOTDIR, NotFound, DiskFull},
      {ENAMETOOLONG, NotFound, DiskFull}, {ELOOP, NotFound, DiskFull},
      {EACCES, Denied, WriteDenied},      {EPERM, Denied, WriteDenied},
      {EROFS, Denied, WriteDenied},       {ETXTBSY, Denied, DiskFull},
      {EMFILE, TooMany, DiskFull},        {ENFILE, TooMany, DiskFull},
      {EBADF, Refused, WriteDenied},      {EINVAL, Refused, WriteDenied},
      {ENOSPC, Refused, DiskFull},        {EISDIR, Denied, DiskFull},
      {ENOMEM, Refused, DiskFull},        {EIO, Refused, DiskFull},
      {EPIPE, Refused, DiskFull},         {EDQUOT, Refused, DiskFull},
      {EFBIG, Refused, DiskFull},
  };
  for (const auto& c : cases) {
    const Status failed = platform::SystemFailure(c.code);
    EXPECT_EQ(OpenFailureOf(failed), c.open) << c.code;
    EXPECT_EQ(WriteFailureOf(failed), c.write) << c.code;
    EXPECT_EQ(ReadFailureOf(failed), FailureNumber::ReadError) << c.code;
  }
}

TEST(SystemFailures, NumberNothingForAnOkStatus) {
  const Status ok;
  EXPECT_EQ(OpenFailureOf(ok), FailureNumber::None);
  EXPECT_EQ(WriteFailureOf(ok), FailureNumber::None);
  EXPECT_EQ(ReadFailureOf(ok), FailureNumber::None);
}

// The Windows codes of a failed binding, read or write, each with the kind
// of failure it comes to and the failure numbers of that kind: a refusal of
// access is never a full disk.
struct CodeCase {
  const char* name;
  std::uint32_t code;
  FailureNumber open;
  FailureNumber write;
  Fault kind;  // which the messages' reason words
};

TEST(WindowsFailures, GiveTheFailureOfTheirCause) {
  const CodeCase cases[] = {
      {"ERROR_FILE_NOT_FOUND", 2, NotFound, DiskFull, Fault::NotFound},
      {"ERROR_PATH_NOT_FOUND", 3, NotFound, DiskFull, Fault::NotFound},
      {"ERROR_INVALID_DRIVE", 15, NotFound, DiskFull, Fault::NotFound},
      {"ERROR_BAD_NETPATH", 53, NotFound, DiskFull, Fault::NotFound},
      {"ERROR_INVALID_NAME", 123, NotFound, DiskFull, Fault::NotFound},
      {"ERROR_DIRECTORY", 267, NotFound, DiskFull, Fault::NotFound},
      {"ERROR_CANT_RESOLVE_FILENAME", 1921, NotFound, DiskFull, Fault::BadName},
      {"ERROR_FILENAME_EXCED_RANGE", 206, NotFound, DiskFull,
       Fault::NameTooLong},
      // A read-only file, a folder, a file another program holds: denied,
      // when bound and when written.
      {"ERROR_ACCESS_DENIED", 5, Denied, WriteDenied, Fault::AccessDenied},
      {"ERROR_WRITE_PROTECT", 19, Denied, WriteDenied, Fault::AccessDenied},
      {"ERROR_SHARING_VIOLATION", 32, Denied, WriteDenied, Fault::AccessDenied},
      {"ERROR_LOCK_VIOLATION", 33, Denied, WriteDenied, Fault::AccessDenied},
      {"ERROR_NETWORK_ACCESS_DENIED", 65, Denied, WriteDenied,
       Fault::AccessDenied},
      {"ERROR_PRIVILEGE_NOT_HELD", 1314, Denied, WriteDenied,
       Fault::AccessDenied},
      {"ERROR_FILE_READ_ONLY", 6009, Denied, WriteDenied,
       Fault::MarkedReadOnly},
      // A write or cut through a handle opened for reading only.
      {"ERROR_INVALID_HANDLE", 6, Refused, WriteDenied, Fault::BadHandle},
      {"ERROR_INVALID_PARAMETER", 87, Refused, WriteDenied, Fault::BadHandle},
      {"ERROR_TOO_MANY_OPEN_FILES", 4, TooMany, DiskFull, Fault::TooManyFiles},
      {"ERROR_DISK_FULL", 112, Refused, DiskFull, Fault::NoSpace},
      {"ERROR_HANDLE_DISK_FULL", 39, Refused, DiskFull, Fault::NoSpace},
      {"ERROR_DISK_QUOTA_EXCEEDED", 1295, Refused, DiskFull, Fault::NoSpace},
      {"ERROR_FILE_TOO_LARGE", 223, Refused, DiskFull, Fault::FileTooLarge},
      {"ERROR_NOT_ENOUGH_MEMORY", 8, Refused, DiskFull, Fault::OutOfMemory},
      // What stops a write otherwise counts as no room, as on POSIX systems.
      {"ERROR_BROKEN_PIPE", 109, Refused, DiskFull, Fault::SystemOther},
      {"ERROR_IO_DEVICE", 1117, Refused, DiskFull, Fault::SystemOther},
      {"ERROR_GEN_FAILURE", 31, Refused, DiskFull, Fault::SystemOther},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Status failed(platform::WindowsFault(c.code),
                        static_cast<int>(c.code));
    EXPECT_EQ(OpenFailureOf(failed), c.open);
    EXPECT_EQ(WriteFailureOf(failed), c.write);
    EXPECT_EQ(failed.Kind(), c.kind);
  }
}

}  // namespace
}  // namespace prognoz
