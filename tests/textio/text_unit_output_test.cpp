// A file unit's output: records go out through the block buffer in whole
// blocks, whatever the record lengths, and the rest at close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memory_channel.h"
#include "textio/text_format.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

using testing::MemoryChannel;

TEST(TextUnitOutput, RecordsGoOutInWholeBlocks) {
  struct Case {
    const char* what;
    std::vector<std::size_t> lengths;
  };
  const Case cases[] = {
      {"records that fill the block exactly", {254, 254, 254, 254}},
      {"CR LF split across the block end", {254, 254, 254, 255, 10}},
      {"record end at the block end", {254, 254, 254, 253, 10}},
      {"a record across the block end", {200, 1000, 5}},
      {"a record longer than two blocks", {100, 2500, 3}},
      {"empty records", {0, 0, 1020, 0, 0}},
  };
  for (const Case& c : cases) {
    MemoryChannel file;
    TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
    std::string expected;
    char letter = 'a';
    for (const std::size_t length : c.lengths) {
      const std::string record(length, letter++);
      unit.EndRecord(record.data(), record.size());
      expected += record + "\r\n";
    }
    const std::size_t blocks = expected.size() / FileBlockSize;
    EXPECT_EQ(file.Writes(), static_cast<int>(blocks)) << c.what;
    EXPECT_EQ(file.Bytes(), expected.substr(0, blocks * FileBlockSize))
        << c.what;
    unit.Close();
    EXPECT_EQ(file.Bytes(), expected) << c.what;
    const int lastWrite = expected.size() % FileBlockSize == 0 ? 0 : 1;
    EXPECT_EQ(file.Writes(), static_cast<int>(blocks) + lastWrite) << c.what;
  }
}

}  // namespace
}  // namespace prognoz
