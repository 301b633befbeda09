// The status of a call: all well, or the kind of failure with the system's
// code; messages taken over in order, the first failure kept.
#include "platform/status.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/system.h"

namespace prognoz {
namespace {

using Lines = std::vector<std::string>;

TEST(Status, IsOkUntilItFails) {
  const Status ok;
  EXPECT_TRUE(ok.Ok());
  EXPECT_EQ(ok.Kind(), Fault::None);
  EXPECT_EQ(ok.SystemError(), 0);
  EXPECT_TRUE(ok.Messages().empty());

  const Status failed(Fault::NoSpace, ENOSPC);
  EXPECT_FALSE(failed.Ok());
  EXPECT_EQ(failed.Kind(), Fault::NoSpace);
  EXPECT_EQ(failed.SystemError(), ENOSPC);
}

TEST(Status, KeepsTheFirstFailureAndEveryMessageInOrder) {
  Status status;
  status.AddMessages({"note: first"});
  EXPECT_TRUE(status.Ok()) << "notes leave a status ok";

  Status later(Fault::NotFound, ENOENT);
  later.AddMessages({"a: missing"});
  status.Add(later);
  EXPECT_EQ(status.Kind(), Fault::NotFound);
  EXPECT_EQ(status.SystemError(), ENOENT);

  Status refused;
  refused.Fail(Fault::FilesRefused);
  refused.Fail(Fault::CommandLine);
  EXPECT_EQ(refused.Kind(), Fault::FilesRefused) << "the first failure stays";
  refused.AddMessages({"b: refused", "c: refused"});
  status.Add(refused);
  EXPECT_EQ(status.Kind(), Fault::NotFound);
  EXPECT_EQ(status.SystemError(), ENOENT);
  EXPECT_EQ(status.Messages(),
            (Lines{"note: first", "a: missing", "b: refused", "c: refused"}));

  status.Fail(Fault::CommandLine);
  EXPECT_EQ(status.Kind(), Fault::NotFound);
}

// Every code of errno the failure reports and messages tell apart comes
// to its own kind; the rest are the system's to word.
TEST(Status, GivesEachCodeOfTheSystemItsKind) {
  const struct {
    int code;
    Fault kind;
  } cases[] = {
      {ENOENT, Fault::NotFound},      {ENOTDIR, Fault::NotFound},
      {ELOOP, Fault::BadName},        {ENAMETOOLONG, Fault::NameTooLong},
      {EACCES, Fault::AccessDenied},  {EPERM, Fault::AccessDenied},
      {EROFS, Fault::ReadOnlyDevice}, {ETXTBSY, Fault::ProgramRunning},
      {EMFILE, Fault::TooManyFiles},  {ENFILE, Fault::TooManyFiles},
      {EBADF, Fault::BadHandle},      {EINVAL, Fault::BadHandle},
      {ENOSPC, Fault::NoSpace},       {EFBIG, Fault::FileTooLarge},
      {EISDIR, Fault::IsFolder},      {ENOMEM, Fault::OutOfMemory},
      {EIO, Fault::SystemOther},      {EDQUOT, Fault::SystemOther},
      {EPIPE, Fault::SystemOther},
  };
  for (const auto& c : cases) {
    const Status failed = platform::SystemFailure(c.code);
    EXPECT_EQ(failed.Kind(), c.kind) << c.code;
    EXPECT_EQ(failed.SystemError(), c.code);
  }
}

}  // namespace
}  // namespace prognoz
