/*
 * Runs field lists through RecordWriter and compares the exact bytes that reach in-memory
 * channels, for a file unit and a console unit. A statement walks its list, takes a value at each
 * data field and hands finished records to the unit. A file unit holds them until a block is full,
 * so its bytes are complete only after the close; console bytes can be read between writes. The
 * console also carries an open line from one record to the next, so the order of writes changes
 * the expected text.
 */
#include "textio/record_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "textio/field_texts.h"
#include "textio/memory_channel.h"

namespace prognoz {
namespace {

// A report file and a console, both in memory.
class RecordWriterTest : public ::testing::Test {
 protected:
  // Closes the unit first, since a part block stays in its buffer until then; call it after the
  // last write of a test.
  std::string FileBytes() {
    file_unit_.Close();
    return file_.Bytes();
  }
  const std::string& ConsoleBytes() { return console_out_.Bytes(); }

  // The channels stand before the units built on them: members are constructed in this order and
  // destroyed in reverse, so each channel outlives its unit.
  MemoryChannel file_;
  TextUnit file_unit_{UnitKind::File, "Rezult.txt", file_, file_};
  MemoryChannel console_in_;
  MemoryChannel console_out_;
  TextUnit console_{UnitKind::Console, "CON", console_in_, console_out_};
};

std::vector<std::int32_t> Numbers(int count) {
  std::vector<std::int32_t> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

constexpr FieldList BreakSkipLiteralBreak = R"(/, 5X, "A", /)";
constexpr FieldList HitList = "15I5";
constexpr FieldList SummaryRow = "5X, I5, 5I7";

TEST_F(RecordWriterTest, BreakSkipLiteralBreakToFileGivesThreeRecords) {
  RecordWriter::Write(file_unit_, BreakSkipLiteralBreak);
  // The first break ends an empty record, the second ends the one with the letter, and the end of
  // the statement ends a third, empty one.
  EXPECT_EQ(FileBytes(), "\r\n     A\r\n\r\n");
}

TEST_F(RecordWriterTest, BreakSkipLiteralBreakOnConsoleAfterEarlierRecord) {
  constexpr FieldList earlier = R"(5X, "E")";
  RecordWriter::Write(console_, earlier);
  const std::size_t before = ConsoleBytes().size();
  RecordWriter::Write(console_, BreakSkipLiteralBreak);
  // With a line already open, the empty first record gives CR LF. The second gives CR LF and loses
  // its first blank as the control character, leaving four before the letter; the empty third
  // gives the last CR LF.
  EXPECT_EQ(ConsoleBytes().substr(before), "\r\n\r\n    A\r\n");
  EXPECT_TRUE(console_.ConsoleLineOpen());
}

TEST_F(RecordWriterTest, RepeatedFieldRestartsForValuesLeft) {
  struct Case {
    int values;
    std::string records;
  };
  const std::string fifteen =
      "    1    2    3    4    5    6    7    8    9   10   11   12   13   "
      "14   15\r\n";
  // The list restarts only while values are left: 15 values fill it and add no empty record, the
  // 16th opens a second one. No values still end one record.
  const Case cases[] = {
      {0, "\r\n"},
      {15, fifteen},
      {16, fifteen + "   16\r\n"},
      {20, fifteen + "   16   17   18   19   20\r\n"},
  };
  for (const Case& c : cases) {
    MemoryChannel file;
    TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
    const std::vector<std::int32_t> numbers = Numbers(c.values);
    RecordWriter::Write(unit, HitList, std::span<const std::int32_t>(numbers));
    unit.Close();
    EXPECT_EQ(file.Bytes(), c.records) << c.values << " values";
  }
}

TEST_F(RecordWriterTest, ExactlyAsManyValuesAsFieldsWritesOneRecord) {
  RecordWriter::Write(file_unit_, SummaryRow, 481, 12, 3, 2, 1, 1);
  EXPECT_EQ(FileBytes(), "       481     12      3      2      1      1\r\n");
}

TEST_F(RecordWriterTest, WalkStopsAtDataFieldWithoutValue) {
  constexpr FieldList list = R"(5X, "N", I3, " to ", I3, /)";
  RecordWriter::Write(file_unit_, list, 7);
  // The second I3 finds no value, so the literal before it is written but the break after it is
  // never reached.
  EXPECT_EQ(FileBytes(), "     N  7 to \r\n");
}

TEST_F(RecordWriterTest, WalkGoesOnThroughPlainItemsAfterLastValue) {
  constexpr FieldList list = R"(5X, "N", I3, " end", /)";
  RecordWriter::Write(file_unit_, list, 7);
  // Only a data field stops the walk, so here the break is reached: it ends the full record, and
  // the statement's end adds an empty one.
  EXPECT_EQ(FileBytes(), "     N  7 end\r\n\r\n");
}

TEST_F(RecordWriterTest, TrailingSkipAddsNothing) {
  constexpr FieldList list = R"(5X, "A", 3X)";
  RecordWriter::Write(file_unit_, list);
  // Skipped columns become blanks only when text follows them in the same record.
  EXPECT_EQ(FileBytes(), "     A\r\n");
}

TEST_F(RecordWriterTest, SkipBeforeBreakIsDroppedButFieldBlanksStay) {
  constexpr FieldList list = R"(5X, /, I4, 2X)";
  RecordWriter::Write(file_unit_, list, 7);
  EXPECT_EQ(FileBytes(), "\r\n   7\r\n");
}

TEST_F(RecordWriterTest, EmptyTableSectionEndsTheRecordAfterTheLiteral) {
  constexpr FieldList list = R"(5X, "Numbers - ", 20I3)";
  // An array cannot have zero elements, so the empty section is a span of length 0 over one unused
  // element.
  const std::int32_t none[1] = {};
  RecordWriter::Write(file_unit_, list, std::span<const std::int32_t>(none, 0));
  EXPECT_EQ(FileBytes(), "     Numbers - \r\n");
}

TEST_F(RecordWriterTest, IntegersAndFloatsInOneStatement) {
  constexpr FieldList list = R"(I3, F7.2, 2I2)";
  RecordWriter::Write(file_unit_, list, 1, 0.5f, 2, 3);
  // A fraction below one has no zero before its point: 0.5 in seven columns is four blanks and
  // ".50".
  EXPECT_EQ(FileBytes(), "  1    .50 2 3\r\n");
}

TEST_F(RecordWriterTest, FirstConsoleRecordEmptyWritesNothing) {
  constexpr FieldList empty = "/";
  RecordWriter::Write(console_, HitList);  // data field first, no values
  // An empty record with no line open shows nothing, yet it leaves the line open. That is why both
  // empty records of the next statement give CR LF.
  EXPECT_EQ(ConsoleBytes(), "");
  EXPECT_TRUE(console_.ConsoleLineOpen());
  RecordWriter::Write(console_, empty);
  EXPECT_EQ(ConsoleBytes(), "\r\n\r\n");
}

TEST_F(RecordWriterTest, ConsoleRuleControlCharacters) {
  struct Case {
    bool lineOpen;
    const char* record;
    std::string shown;
  };
  // The first character is consumed as control: "0" adds an extra line, "+" returns to the line's
  // start, and "x" acts like a blank. For "1" and "+" the output is the same whether or not a line
  // was open.
  const Case cases[] = {
      {false, " text", "text"},
      {true, " text", "\r\ntext"},
      {false, "xtext", "text"},
      {true, "xtext", "\r\ntext"},
      {false, "0text", "\r\ntext"},
      {true, "0text", "\r\n\r\ntext"},
      {false, "1text", std::string("\r\n\f\b \rtext")},
      {true, "1text", std::string("\r\n\f\b \rtext")},
      {false, "+text", "\rtext"},
      {true, "+text", "\rtext"},
      {false, "", ""},
      {true, "", "\r\n"},
  };
  for (const Case& c : cases) {
    MemoryChannel in;
    MemoryChannel out;
    TextUnit console(UnitKind::Console, "CON", in, out);
    if (c.lineOpen) {
      // A lone blank opens the line without showing text; its output is left out of the comparison
      // by `before`.
      console.EndRecord(" ", 1);
    }
    const std::size_t before = out.Bytes().size();
    console.EndRecord(c.record, std::char_traits<char>::length(c.record));
    EXPECT_EQ(out.Bytes().substr(before), c.shown)
        << '"' << c.record << "\" open " << c.lineOpen;
    EXPECT_TRUE(console.ConsoleLineOpen());
  }
}

TEST_F(RecordWriterTest, FileGoesOutInWholeBlocksAndTheRestAtClose) {
  constexpr FieldList list = "15I5";  // 75 characters and CR LF
  const std::vector<std::int32_t> numbers = Numbers(15);
  for (int i = 0; i < 20; ++i) {
    RecordWriter::Write(file_unit_, list,
                        std::span<const std::int32_t>(numbers));
  }
  EXPECT_EQ(file_.Writes(), 1);  // 1540 bytes: one full block so far
  EXPECT_EQ(file_.Bytes().size(), 1024u);
  EXPECT_EQ(FileBytes().size(), 20u * 77u);
  // The second write is the remaining 516 bytes, sent by the close inside FileBytes.
  EXPECT_EQ(file_.Writes(), 2);
}

// `values` rendered as fields of `Width` columns for WriteFieldTexts, with
// the room the rendering and the writer need past them.
template <std::size_t Width>
std::string FieldTexts(const std::vector<std::int32_t>& values) {
  // The '#' filling makes any byte of the spare room that slips into a record show up in the
  // comparison.
  std::string fields(4 + values.size() * Width + FieldTextSlack + RecordSlack,
                     '#');
  PlaceFieldTexts<Width>(values.data(), values.size(),
                         StartFieldTexts<Width>(fields.data()));
  return fields;
}

// What a file or the console gets, and in how many writes, after a record
// of `lead` bytes and then either a write of `values` by `list` or the same
// values rendered beforehand.
struct Output {
  std::string bytes;
  // Part of the equality, so equal bytes sent in a different number of writes still fail.
  int writes = 0;
  bool operator==(const Output&) const = default;
};

template <std::size_t Width>
Output WrittenAfter(UnitKind kind, std::size_t lead, const FieldList& list,
                    const std::vector<std::int32_t>& values, bool rendered) {
  MemoryChannel in;
  MemoryChannel out;
  TextUnit unit(kind, "Rezult.txt", kind == UnitKind::File ? out : in, out);
  const std::string record(lead, 'x');
  unit.EndRecord(record.data(), record.size());
  if (rendered) {
    // The temporary string lives until the end of this call, so the pointer stays valid while the
    // unit reads it.
    RecordWriter::WriteFieldTexts(unit, list, FieldTexts<Width>(values).data(),
                                  values.size());
  } else {
    RecordWriter::Write(unit, list, std::span<const std::int32_t>(values));
  }
  // Counted before the close, so the final part block is not included.
  const int writes = out.Writes();
  unit.Close();
  return {out.Bytes(), writes};
}

// Checks `values` rendered beforehand against their write by `list`, after
// records that put them at several places in the file's block, and on the
// console.
template <std::size_t Width>
void ExpectRenderedAsWritten(const FieldList& list, const char* name,
                             const std::vector<std::int32_t>& values) {
  // CR LF adds two bytes to each lead: 1021 leaves one byte of the 1024-byte block, and 948 leaves
  // 74, one short of a 15I5 record's text.
  for (const std::size_t lead : {0, 17, 76, 948, 1000, 1021}) {
    for (const UnitKind kind : {UnitKind::File, UnitKind::Console}) {
      EXPECT_EQ(WrittenAfter<Width>(kind, lead, list, values, true),
                WrittenAfter<Width>(kind, lead, list, values, false))
          << name << ", " << values.size() << " values after " << lead
          << " bytes" << (kind == UnitKind::File ? "" : " on the console");
    }
  }
}

// Fields rendered beforehand go out as the write of their values would
// send them: a record of a list's fields at a time, the last one short,
// one empty record for no values, and the file's blocks where they were,
// wherever the records fall in the block.
TEST_F(RecordWriterTest, RenderedFieldsWriteTheRecordsOfTheirValues) {
  constexpr FieldList fifteen = "15I5";
  constexpr FieldList four = "3I4";
  constexpr FieldList eight = "10I8";
  // Counts on both sides of one and two full 15I5 records, then enough to cross many blocks: 3000
  // values make 200 records of 77 bytes.
  for (const int count : {0, 1, 2, 14, 15, 16, 29, 30, 31, 400, 3000}) {
    std::vector<std::int32_t> values;
    // The remainder keeps values within four digits, so they fit even the I4 fields; the 1429th,
    // 10003, becomes 3.
    for (int i = 1; i <= count; ++i) values.push_back(i * 7 % 10000);
    // The template argument must equal the list's field width, because the rendering does not see
    // the list.
    ExpectRenderedAsWritten<5>(fifteen, "15I5", values);
    ExpectRenderedAsWritten<4>(four, "3I4", values);
    ExpectRenderedAsWritten<8>(eight, "10I8", values);
  }
}

TEST_F(RecordWriterTest, FirstWriteCutsTheOldContent) {
  MemoryChannel file("old report that is longer than the new one\r\n");
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  RecordWriter::Write(unit, R"("new")");
  RecordWriter::Write(unit, R"("two")");
  unit.Close();
  // The new text is shorter than the old, so a missing cut would leave an old tail; the second
  // write must not cut again.
  EXPECT_EQ(file.Bytes(), "new\r\ntwo\r\n");
}

TEST_F(RecordWriterTest, FileNeverWrittenKeepsItsContent) {
  MemoryChannel file("old report\r\n");
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  unit.Close();
  EXPECT_EQ(file.Bytes(), "old report\r\n");
  // The channel is closed even though nothing was written or cut.
  EXPECT_TRUE(file.Closed());
}

}  // namespace
}  // namespace prognoz
