// The replacing file channel over the system's files: the temporary file
// beside the target under a name no other file has, the target replaced
// only on commit with its permissions and owner, through a link to the file
// it names, and nothing left behind either way.
#include "files/base/output_channels.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_runner.h"
#include "textio/system_failures.h"

namespace prognoz {
namespace {

namespace fs = std::filesystem;
using tests::ScratchFolder;

// The write's failure as prognoz numbers it.
FailureNumber WriteText(ByteChannel& channel, const std::string& text) {
  return WriteFailureOf(channel.Write(text.data(), text.size()));
}

// Replaces `path` with `bytes` through a channel; whether all went well.
bool Replace(const std::string& path, const std::string& bytes) {
  ReplacingFileChannel channel(path);
  return channel.Opened() && WriteText(channel, bytes) == FailureNumber::None &&
         channel.Commit();
}

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

// The umask of the process for the life of the object.
class Umask {
 public:
  explicit Umask(mode_t mask) : before_(::umask(mask)) {}
  ~Umask() { ::umask(before_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t before_;
};

TEST(ReplacingFileChannel, WritesBesideTheTargetAndMovesOverItOnCommit) {
  ScratchFolder folder;
  folder.Write("Tyraji.txt", "old");
  ReplacingFileChannel channel(folder.PathOf("Tyraji.txt"));
  ASSERT_TRUE(channel.Opened());
  EXPECT_EQ(WriteText(channel, "new "), FailureNumber::None);
  EXPECT_EQ(WriteText(channel, "history"), FailureNumber::None);
  const std::vector<std::string> during = folder.Names();
  ASSERT_EQ(during.size(), 2U);
  // ".Tyraji.txt." and six characters chosen at random.
  EXPECT_EQ(during[0].size(), std::string(".Tyraji.txt.XXXXXX").size());
  EXPECT_TRUE(during[0].starts_with(".Tyraji.txt.")) << during[0];
  EXPECT_EQ(folder.Read("Tyraji.txt"), "old");
  EXPECT_TRUE(channel.Commit());
  EXPECT_EQ(folder.Read("Tyraji.txt"), "new history");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Tyraji.txt"}));
  EXPECT_EQ(channel.FailedStep(), ReplacingFileChannel::Step::None);
}

// A write killed for good (SIGKILL) may leave its temporary file; no number
// of them, in the old numbered form or the new, keeps a later write out.
TEST(ReplacingFileChannel, LeftoverTemporaryFilesNeverBlockAWrite) {
  ScratchFolder folder;
  std::vector<std::string> leftovers = {".out.txt.aaaaaa", ".out.txt.000000"};
  for (int n = 0; n < 100; ++n) {
    leftovers.push_back(".out.txt." + std::to_string(n) + ".tmp");
  }
  for (const std::string& name : leftovers) folder.Write(name, "leftover");
  EXPECT_TRUE(Replace(folder.PathOf("out.txt"), "bytes 1"));
  EXPECT_TRUE(Replace(folder.PathOf("out.txt"), "bytes 2"));
  EXPECT_EQ(folder.Read("out.txt"), "bytes 2");
  std::vector<std::string> expected = leftovers;
  expected.emplace_back("out.txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
  EXPECT_EQ(folder.Read(".out.txt.aaaaaa"), "leftover");
}

TEST(ReplacingFileChannel, LeavesTheTargetAsItWasWithoutCommit) {
  ScratchFolder folder;
  folder.Write("page.html", "old page");
  {
    ReplacingFileChannel channel(folder.PathOf("page.html"));
    ASSERT_TRUE(channel.Opened());
    EXPECT_EQ(WriteText(channel, "half a pa"), FailureNumber::None);
  }
  EXPECT_EQ(folder.Read("page.html"), "old page");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"page.html"}));
}

TEST(ReplacingFileChannel, IsNotOpenedWhereTheFolderIsMissingAndSaysWhy) {
  ScratchFolder folder;
  ReplacingFileChannel channel(folder.PathOf("no/such/out.txt"));
  EXPECT_FALSE(channel.Opened());
  EXPECT_EQ(WriteText(channel, "x"), FailureNumber::WriteDenied);
  EXPECT_FALSE(channel.Commit());
  EXPECT_EQ(channel.FailedStep(), ReplacingFileChannel::Step::Create);
  EXPECT_EQ(channel.Failure().SystemError(), ENOENT);
  EXPECT_TRUE(folder.Names().empty());
}

TEST(ReplacingFileChannel, KeepsThePermissionsOfTheFileItReplaces) {
  ScratchFolder folder;
  folder.Write("Tyraji.txt", "old");
  fs::permissions(folder.PathOf("Tyraji.txt"), fs::perms::owner_read |
                                                   fs::perms::owner_write |
                                                   fs::perms::group_read);
  EXPECT_TRUE(Replace(folder.PathOf("Tyraji.txt"), "new"));
  EXPECT_EQ(StatusOf(folder.PathOf("Tyraji.txt")).st_mode & 07777, 0640U);

  // A new file gets what the umask leaves of 0666, as any new file.
  const Umask mask(027);
  EXPECT_TRUE(Replace(folder.PathOf("new.txt"), "new"));
  EXPECT_EQ(StatusOf(folder.PathOf("new.txt")).st_mode & 07777, 0640U);
}

TEST(ReplacingFileChannel, KeepsTheOwnerOfTheFileItReplacesWhereItMay) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root may give a file to another user";
  }
  ScratchFolder folder;
  folder.Write("Tyraji.txt", "old");
  constexpr uid_t Nobody = 65534;
  ASSERT_EQ(::chown(folder.PathOf("Tyraji.txt").c_str(), Nobody, Nobody), 0);
  ASSERT_EQ(::chmod(folder.PathOf("Tyraji.txt").c_str(), 0600), 0);
  EXPECT_TRUE(Replace(folder.PathOf("Tyraji.txt"), "new"));
  const struct stat status = StatusOf(folder.PathOf("Tyraji.txt"));
  EXPECT_EQ(status.st_uid, Nobody);
  EXPECT_EQ(status.st_gid, Nobody);
  EXPECT_EQ(status.st_mode & 07777, 0600U);
}

// The file a link names is replaced, beside it; the link stays a link.
TEST(ReplacingFileChannel, ReplacesTheFileASymbolicLinkNames) {
  ScratchFolder folder;
  fs::create_directory(folder.PathOf("data"));
  folder.Write("data/Tyraji.txt", "old");
  fs::create_symlink("data/Tyraji.txt", folder.PathOf("link.txt"));
  fs::create_symlink("link.txt", folder.PathOf("link-to-link.txt"));
  {
    ReplacingFileChannel channel(folder.PathOf("link-to-link.txt"));
    ASSERT_TRUE(channel.Opened());
    EXPECT_EQ(WriteText(channel, "new"), FailureNumber::None);
    EXPECT_EQ(ScratchFolder::NamesIn(folder.PathOf("data")).size(), 2U);
    EXPECT_TRUE(channel.Commit());
  }
  EXPECT_TRUE(fs::is_symlink(folder.PathOf("link.txt")));
  EXPECT_TRUE(fs::is_symlink(folder.PathOf("link-to-link.txt")));
  EXPECT_EQ(folder.Read("data/Tyraji.txt"), "new");
  EXPECT_EQ(ScratchFolder::NamesIn(folder.PathOf("data")),
            (std::vector<std::string>{"Tyraji.txt"}));

  // A link to nothing: the file it names is made.
  fs::create_symlink("data/new.txt", folder.PathOf("dangling.txt"));
  EXPECT_TRUE(Replace(folder.PathOf("dangling.txt"), "made"));
  EXPECT_TRUE(fs::is_symlink(folder.PathOf("dangling.txt")));
  EXPECT_EQ(folder.Read("data/new.txt"), "made");
}

}  // namespace
}  // namespace prognoz
