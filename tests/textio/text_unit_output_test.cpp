// A file unit's output: records go out through the block buffer in whole
// blocks, whatever the record lengths, and the rest at close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textio/memory_channel.h"
#include "textio/text_format.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// Writes records of the given lengths, each of its own letter, and checks
// the channel before and after the close.
void ExpectWholeBlocks(const char* what,
                       const std::vector<std::size_t>& lengths) {
  MemoryChannel file;
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  std::string expected;
  char letter = 'a';
  for (const std::size_t length : lengths) {
    const std::string record(length, letter++);
    unit.EndRecord(record.data(), record.size());
    expected += record + "\r\n";
  }
  const std::size_t blocks = expected.size() / FileBlockSize;
  EXPECT_EQ(file.Writes(), static_cast<int>(blocks)) << what;
  EXPECT_EQ(file.Bytes(), expected.substr(0, blocks * FileBlockSize)) << what;
  unit.Close();
  EXPECT_EQ(file.Bytes(), expected) << what;
  const bool partBlock = expected.size() % FileBlockSize != 0;
  EXPECT_EQ(file.Writes(), static_cast<int>(blocks) + (partBlock ? 1 : 0))
      << what;
}

TEST(TextUnitOutput, RecordsGoOutInWholeBlocks) {
  ExpectWholeBlocks("records that fill the block exactly",
                    {254, 254, 254, 254});
  ExpectWholeBlocks("CR LF split across the block end",
                    {254, 254, 254, 255, 10});
  ExpectWholeBlocks("record end at the block end", {254, 254, 254, 253, 10});
  ExpectWholeBlocks("a record across the block end", {200, 1000, 5});
  ExpectWholeBlocks("a record longer than two blocks", {100, 2500, 3});
  ExpectWholeBlocks("empty records", {0, 0, 1020, 0, 0});
}

// A file on a full disk: every write fails; it says when it is closed.
class FullDiskChannel final : public ByteChannel {
 public:
  platform::ReadResult Read(char* /*data*/, std::size_t /*capacity*/) override {
    return {};
  }
  FailureNumber Write(const char* /*data*/, std::size_t /*size*/) override {
    return FailureNumber::DiskFull;
  }
  FailureNumber Seek(std::int64_t /*offset*/) override {
    return FailureNumber::None;
  }
  FailureNumber CutAt(std::int64_t /*offset*/) override {
    return FailureNumber::None;
  }
  void Close() override { closed = true; }

  bool closed = false;  // Close has been called
};

// The rest of the buffer goes out at the close, and the disk is full then:
// the close reports the write failure, and the file is closed all the same.
TEST(TextUnitOutput, ClosesTheFileWhenTheWriteOutAtTheCloseFails) {
  FullDiskChannel file;
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  const std::string record = "the last report line";
  unit.EndRecord(record.data(), record.size());
  EXPECT_EQ(unit.Close(), FailureNumber::DiskFull);
  EXPECT_TRUE(file.closed);
  EXPECT_EQ(unit.Close(), FailureNumber::None) << "a second close does nothing";
}

}  // namespace
}  // namespace prognoz
