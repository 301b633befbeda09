#include "textio/fixed_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "support/cp866_text.h"
#include "textio/memory_channel.h"
#include "textio/record_writer.h"

namespace prognoz {
namespace {

using tests::Cp866;

constexpr FieldList ClassLine =
    R"(5X, "\"", I2, "\" всего угадано", I5, " штук в прогнозах:")";

TEST(FixedRecord, LaysOutTheRecordWithBlanksForTheFields) {
  constexpr FixedRecord record(ClassLine);
  static_assert(record.FieldCount() == 2);
  EXPECT_EQ(record.FieldOffset(0), 6);
  EXPECT_EQ(record.FieldWidth(0), 2);
  EXPECT_EQ(record.FieldOffset(1), 6 + 2 + 15);
  EXPECT_EQ(record.FieldWidth(1), 5);
  EXPECT_EQ(std::string(record.Bytes(), record.Length()),
            Cp866("     \"  \" всего угадано      штук в прогнозах:"));
  // A skip at the end adds nothing; repeated fields take a place each.
  constexpr FixedRecord repeated("2I3, 4X");
  static_assert(repeated.FieldCount() == 2 && repeated.Length() == 6);
  EXPECT_EQ(repeated.FieldOffset(1), 3);
}

// What `list` writes to a file with the values `a` and `b`.
std::string Written(const FieldList& list, std::int32_t a, std::int32_t b) {
  MemoryChannel file;
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  RecordWriter::Write(unit, list, a, b);
  unit.Close();
  return file.Bytes();
}

std::string Written(const FixedRecord& record, std::int32_t a, std::int32_t b) {
  MemoryChannel file;
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  RecordWriter::Write(unit, record, a, b);
  unit.Close();
  return file.Bytes();
}

// A fixed record writes the bytes its list writes, for values that take
// the table's texts and those that do not: negative values, values at the
// table's bounds and values too wide for their fields.
TEST(FixedRecord, WritesTheBytesOfItsList) {
  static constexpr FieldList Lists[] = {
      ClassLine, "I1, I3", R"("A", I4, 1X, I8, "B")", "2I10, 4X", "I6, 3X, I7"};
  constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
  const std::int32_t values[] = {0,    7,    -7,  9,      10,      99,
                                 100,  -100, 999, 1000,   8191,    8192,
                                 9999, 3000, -1,  123456, Highest, Lowest};
  static constexpr FixedRecord Records[] = {
      FixedRecord(Lists[0]), FixedRecord(Lists[1]), FixedRecord(Lists[2]),
      FixedRecord(Lists[3]), FixedRecord(Lists[4])};
  static_assert(std::size(Records) == std::size(Lists));
  for (std::size_t i = 0; i < std::size(Lists); ++i) {
    const FieldList& list = Lists[i];
    const FixedRecord& record = Records[i];
    for (const std::int32_t a : values) {
      for (const std::int32_t b : values) {
        EXPECT_EQ(Written(record, a, b), Written(list, a, b)) << a << ", " << b;
      }
    }
  }
}

TEST(FixedRecord, ShowsOnTheConsoleAsItsList) {
  constexpr FixedRecord record(ClassLine);
  MemoryChannel in;
  MemoryChannel byList;
  MemoryChannel byRecord;
  TextUnit listConsole(UnitKind::Console, "CON", in, byList);
  TextUnit recordConsole(UnitKind::Console, "CON", in, byRecord);
  for (const std::int32_t hits : {0, 5, 20}) {
    RecordWriter::Write(listConsole, ClassLine, hits, 17);
    RecordWriter::Write(recordConsole, record, hits, 17);
  }
  EXPECT_EQ(byRecord.Bytes(), byList.Bytes());
}

}  // namespace
}  // namespace prognoz
