// The failure numbers of the system's failures: each code of errno gives
// the number prognoz has always reported for it, opening a file and
// writing one.
#include "textio/system_failures.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/system.h"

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

}  // namespace
}  // namespace prognoz
