// A file unit's output: records go out through the block buffer in whole
// blocks, whatever the record lengths, and the rest at close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "textio/memory_channel.h"
#include "textio/text_format.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// How a record reaches the unit: handed over, or built in its record area.
enum class Sending { Handed, InArea };

void Send(TextUnit& unit, const std::string& record, Sending sending) {
  if (sending == Sending::Handed) {
    unit.EndRecord(record.data(), record.size());
    return;
  }
  // What a writer may leave in the slack past the record must not show.
  char* area = unit.RecordArea();
  std::fill_n(area, record.size() + RecordSlack, '#');
  std::copy(record.begin(), record.end(), area);
  unit.EndAreaRecord(record.size());
}

// Writes records of the given lengths, each of its own letter, and checks
// the channel before and after the close.
void ExpectWholeBlocks(const char* what,
                       const std::vector<std::size_t>& lengths,
                       Sending sending = Sending::Handed) {
  MemoryChannel file;
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  std::string expected;
  char letter = 'a';
  for (const std::size_t length : lengths) {
    const std::string record(length, letter++);
    Send(unit, record, sending);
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

// Records built in the record area take the same way out, up to the
// longest a field list may make.
TEST(TextUnitOutput, RecordsBuiltInTheAreaGoOutInWholeBlocks) {
  const std::size_t longest = MaxRecordLength;
  const struct {
    const char* what;
    std::vector<std::size_t> lengths;
  } cases[] = {
      {"records that fill the block exactly", {254, 254, 254, 254}},
      {"CR LF split across the block end", {254, 254, 254, 255, 10}},
      {"record end at the block end", {254, 254, 254, 253, 10}},
      {"the longest records across block ends",
       {longest, longest, longest, longest, longest, longest, 7}},
      {"a longest record from just before the block end", {1020, longest}},
      {"empty records", {0, 0, 254, 254, 254, 252, 0, 0}},
  };
  for (const auto& c : cases) {
    ExpectWholeBlocks(c.what, c.lengths, Sending::InArea);
  }
}

// Builds `batches` batches of records of `length` bytes in the area, as
// many at a time as it holds, each record of its own letter, and sends
// them; returns the bytes the file should get.
std::string SendBatches(TextUnit& unit, std::size_t length, int batches) {
  std::string expected;
  char letter = 'a';
  for (int batch = 0; batch < batches; ++batch) {
    const std::size_t count = unit.AreaRecords(length);
    char* area = unit.RecordArea();
    for (std::size_t n = 0; n < count; ++n) {
      char* record = area + n * (length + RecordEndLength);
      std::fill_n(record, length + RecordSlack, '#');
      std::fill_n(record, length, letter);
      expected += std::string(length, letter) + "\r\n";
      letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1);
    }
    unit.EndAreaRecords(length, count);
  }
  return expected;
}

// Records of one length built in the area as many at a time as it holds
// go out alike; each batch leaves the bytes for the record ends to the unit.
TEST(TextUnitOutput, RecordBatchesBuiltInTheAreaGoOutInWholeBlocks) {
  for (const std::size_t length :
       {std::size_t{0}, std::size_t{75}, std::size_t{253}, MaxRecordLength}) {
    MemoryChannel file;
    TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
    EXPECT_GE(unit.AreaRecords(length), 1u) << length;
    const std::string expected = SendBatches(unit, length, 12);
    const std::size_t blocks = expected.size() / FileBlockSize;
    EXPECT_EQ(file.Writes(), static_cast<int>(blocks)) << length;
    EXPECT_EQ(file.Bytes(), expected.substr(0, blocks * FileBlockSize))
        << length;
    unit.Close();
    EXPECT_EQ(file.Bytes(), expected) << length;
  }
}

// On the console a record built in the area is shown by the console rule,
// as one handed over.
TEST(TextUnitOutput, ConsoleShowsARecordBuiltInTheArea) {
  MemoryChannel in;
  MemoryChannel out;
  TextUnit console(UnitKind::Console, "CON", in, out);
  Send(console, " first", Sending::InArea);
  Send(console, "0second", Sending::InArea);
  Send(console, "", Sending::InArea);
  EXPECT_EQ(out.Bytes(), "first\r\n\r\nsecond\r\n");
  EXPECT_TRUE(console.ConsoleLineOpen());
}

// A file on a full disk: every write fails; it says when it is closed.
class FullDiskChannel final : public ByteChannel {
 public:
  Status Read(char* /*data*/, std::size_t /*capacity*/,
              std::size_t& count) override {
    count = 0;
    return {};
  }
  Status Write(const char* /*data*/, std::size_t /*size*/) override {
    return Status(Fault::NoSpace);
  }
  Status Seek(std::int64_t /*offset*/) override { return {}; }
  Status CutAt(std::int64_t /*offset*/) override { return {}; }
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
