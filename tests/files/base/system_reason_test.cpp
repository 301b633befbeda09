// The reasons of the system's failures: the common ones in the catalog's
// words, any other in the system's own.
#include "files/base/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/system.h"

namespace prognoz {
namespace {

// Wraps error codes as platform failures and checks the words ReasonOf gives them. The codes of
// the first table have fixed words, and some share them, so a message does not tell ENOENT from
// ENOTDIR or EMFILE from ENFILE. Code 0 has words of its own, where the system's text for it could
// read like a success. Codes outside that table fall through to the system's text.
TEST(SystemReason, NamesTheCommonReasonsInItsOwnWords) {
  const struct {
    int code;
    const char* reason;
  } cases[] = {
      {ENOENT, "no such file or folder"},
      {ENOTDIR, "no such file or folder"},
      {EACCES, "permission denied"},
      {EPERM, "permission denied"},
      {ENOSPC, "no space left on the device"},
      {ENAMETOOLONG, "file name too long"},
      {EISDIR, "is a folder"},
      {ENOMEM, "not enough memory"},
      {EROFS, "read-only file system"},
      {ELOOP, "a loop of symbolic links"},
      {EFBIG, "the file would exceed the size limit"},
      {EMFILE, "too many files open"},
      {ENFILE, "too many files open"},
      {ETXTBSY, "the file is a program being run"},
      {0, "the system gives no reason"},
  };
  // The code is printed with a failure because two rows with the same words could not be told
  // apart by the reason.
  for (const auto& c : cases) {
    EXPECT_EQ(ReasonOf(platform::SystemFailure(c.code)), c.reason) << c.code;
  }
}

TEST(SystemReason, GivesAnyOtherInTheSystemsWords) {
  // These codes are not in the table above, so the words must be those of strerror. They are asked
  // for at run time instead of written out, since their wording differs between systems.
  for (const int code : {EIO, EPIPE, EDQUOT, EBADF}) {
    EXPECT_EQ(ReasonOf(platform::SystemFailure(code)), std::strerror(code))
        << code;
  }
}

}  // namespace
}  // namespace prognoz
