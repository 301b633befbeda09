// Writing records allocates nothing: the record, the unit's block buffer and
// the number texts all live in fixed storage. The other stretches of the run
// that must not allocate (the draw-by-draw check) get their tests in this
// binary too, each stretch wrapped in AllocationsDuring.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "alloc/allocation_counter.h"
#include "platform/system.h"
#include "support/program_runner.h"
#include "textio/byte_channel.h"
#include "textio/memory_channel.h"
#include "textio/record_writer.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

using tests::AllocationsDuring;

constexpr FieldList Title = R"(/, 5X, "LISTING OF", I5, " LINES:", /)";
constexpr FieldList ClassLine = R"(5X, "\"", I2, "\" found", I5, " times:")";
constexpr FieldList HitList = "15I5";
constexpr FieldList Averages = "5X, 5F7.2";

constexpr int Classes = 21;

// Combination numbers spread over the classes 0 to 20, ascending in each.
std::vector<std::vector<std::int32_t>> ClassMembers() {
  std::vector<std::vector<std::int32_t>> members(Classes);
  for (std::int32_t combination = 1; combination <= 3000; ++combination) {
    members[static_cast<std::size_t>(combination * 7 % 11)].push_back(
        combination);
  }
  return members;
}

// A hit listing's worth of records for each of `draws` draws, then a line
// of averages, in the shape of the report.
void WriteListings(TextUnit& unit,
                   const std::vector<std::vector<std::int32_t>>& members,
                   int draws) {
  for (int draw = 1; draw <= draws; ++draw) {
    RecordWriter::Write(unit, Title, draw);
    for (int hits = 0; hits < Classes; ++hits) {
      const std::vector<std::int32_t>& list =
          members[static_cast<std::size_t>(hits)];
      RecordWriter::Write(unit, ClassLine, hits,
                          static_cast<std::int32_t>(list.size()));
      RecordWriter::Write(unit, HitList, std::span<const std::int32_t>(list));
    }
  }
  RecordWriter::Write(unit, Averages, 0.5f, 12.25f, 3.125f, 9999.99f, -0.5f);
}

TEST(NoAllocation, CounterSeesAllocations) {
  static std::string kept;
  EXPECT_GE(AllocationsDuring([] { kept.assign(1000, 'x'); }), 1);
}

TEST(NoAllocation, RecordWriterToFileAndConsole) {
  tests::ScratchFolder folder;
  folder.Write("Rezult.txt", "old content");
  const std::string path = folder.PathOf("Rezult.txt");
  platform::Handle file = platform::NoHandle;
  ASSERT_TRUE(
      platform::OpenExisting(path.c_str(), platform::Access::ReadWrite, file)
          .Ok());
  platform::Handle null = platform::NoHandle;
  ASSERT_TRUE(
      platform::OpenExisting("/dev/null", platform::Access::WriteOnly, null)
          .Ok());
  const std::vector<std::vector<std::int32_t>> members = ClassMembers();
  constexpr int Draws = 50;

  SystemChannel fileChannel(file);
  TextUnit report(UnitKind::File, "Rezult.txt", fileChannel, fileChannel);
  SystemChannel nullChannel(null);
  TextUnit console(UnitKind::Console, "CON", nullChannel, nullChannel);
  const std::int64_t allocations = AllocationsDuring([&] {
    WriteListings(report, members, Draws);
    WriteListings(console, members, 1);
    report.Close();
    console.Close();
  });
  nullChannel.Close();
  EXPECT_EQ(allocations, 0);

  // The stretch did the whole work: the file holds what a memory unit gets.
  MemoryChannel memory;
  TextUnit expected(UnitKind::File, "Rezult.txt", memory, memory);
  WriteListings(expected, members, Draws);
  expected.Close();
  EXPECT_EQ(folder.Read("Rezult.txt"), memory.Bytes());
}

}  // namespace
}  // namespace prognoz
