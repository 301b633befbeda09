// The replacing file channel over the system's files: the temporary file
// beside the target, the names it tries, the target replaced only on
// commit, and nothing left behind either way.
#include "textio/output_channels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_runner.h"

namespace prognoz {
namespace {

using tests::ScratchFolder;

std::vector<std::string> FileNames(const ScratchFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives entries in no fixed order, so whole lists can be compared only after
  // sorting.
  std::sort(names.begin(), names.end());
  return names;
}

FailureNumber WriteText(ByteChannel& channel, const std::string& text) {
  return channel.Write(text.data(), text.size());
}

TEST(ReplacingFileChannel, WritesBesideTheTargetAndMovesOverItOnCommit) {
  ScratchFolder folder;
  folder.Write("Tyraji.txt", "old");
  // Declared after the folder, the channel is destroyed first, while the folder is still there.
  ReplacingFileChannel channel(folder.PathOf("Tyraji.txt"));
  ASSERT_TRUE(channel.Opened());
  EXPECT_EQ(WriteText(channel, "new "), FailureNumber::None);
  EXPECT_EQ(WriteText(channel, "history"), FailureNumber::None);
  // Until the commit both files exist: the temporary one has a dot before the target's name and a
  // number, here 0, after it.
  EXPECT_EQ(FileNames(folder),
            (std::vector<std::string>{".Tyraji.txt.0.tmp", "Tyraji.txt"}));
  EXPECT_EQ(folder.Read("Tyraji.txt"), "old");
  EXPECT_TRUE(channel.Commit());
  EXPECT_EQ(folder.Read("Tyraji.txt"), "new history");
  // The channel is still alive here, so it is the commit and not the destructor that takes the
  // temporary name away.
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"Tyraji.txt"}));
}

TEST(ReplacingFileChannel, TakesTheNextNameWhereATemporaryFileIsThere) {
  ScratchFolder folder;
  // Numbers 0 and 1 are taken, so the channel has to pass over both and open 2. Their bytes are
  // read again at the end to show that neither file was written over or removed.
  folder.Write(".out.txt.0.tmp", "someone else's");
  folder.Write(".out.txt.1.tmp", "someone else's");
  {
    ReplacingFileChannel channel(folder.PathOf("out.txt"));
    ASSERT_TRUE(channel.Opened());
    EXPECT_TRUE(folder.Exists(".out.txt.2.tmp"));
    EXPECT_EQ(WriteText(channel, "bytes"), FailureNumber::None);
    EXPECT_TRUE(channel.Commit());
  }
  EXPECT_EQ(folder.Read("out.txt"), "bytes");
  EXPECT_EQ(folder.Read(".out.txt.0.tmp"), "someone else's");
  EXPECT_EQ(folder.Read(".out.txt.1.tmp"), "someone else's");
  EXPECT_FALSE(folder.Exists(".out.txt.2.tmp"));
}

TEST(ReplacingFileChannel, LeavesTheTargetAsItWasWithoutCommit) {
  ScratchFolder folder;
  folder.Write("page.html", "old page");
  {
    // The inner block ends the channel's life without a commit, so the checks after it see what
    // the destructor leaves: the old target and no temporary file.
    ReplacingFileChannel channel(folder.PathOf("page.html"));
    ASSERT_TRUE(channel.Opened());
    EXPECT_EQ(WriteText(channel, "half a pa"), FailureNumber::None);
  }
  EXPECT_EQ(folder.Read("page.html"), "old page");
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"page.html"}));
}

TEST(ReplacingFileChannel, IsNotOpenedWhereTheFolderIsMissing) {
  ScratchFolder folder;
  ReplacingFileChannel channel(folder.PathOf("no/such/out.txt"));
  EXPECT_FALSE(channel.Opened());
  // A channel that did not open still takes calls: each one reports failure, and the missing
  // folders are not made.
  EXPECT_EQ(WriteText(channel, "x"), FailureNumber::WriteDenied);
  EXPECT_FALSE(channel.Commit());
  EXPECT_TRUE(FileNames(folder).empty());
}

}  // namespace
}  // namespace prognoz
