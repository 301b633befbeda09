#include "textio/record_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "textio/memory_channel.h"
#include "textio/record_writer.h"

using namespace std::string_literals;

namespace prognoz {
namespace {

constexpr FieldList I3 = "I3";
constexpr FieldList I4 = "I4";
constexpr FieldList I11 = "I11";
constexpr FieldList Header = "I2, I3, I4";
constexpr FieldList TwoFields = "I2, I2";
constexpr FieldList OneField = "I2";
constexpr FieldList BreakBetween = "I2, /, I2";
constexpr FieldList BreakAfter = "I2, /";
constexpr FieldList SkipThenField = "2X, I2";
constexpr FieldList FiveSkipThenField = "5X, I2";
constexpr FieldList TenSkipThenField = "10X, I2";
constexpr FieldList DrawRecord = "I4, 2X, 20I2";
static_assert(Header.IsInputList() && DrawRecord.IsInputList() &&
              BreakBetween.IsInputList() && TenSkipThenField.IsInputList());

constexpr FailureNumber None = FailureNumber::None;

// What one statement left: the values it stored and its failure, and, when
// it succeeded, what the next statement (one field I9) finds, which shows
// how much the first consumed.
struct StatementResult {
  std::vector<std::int32_t> values;
  FailureNumber failure = None;
  std::int32_t next = 0;
  FailureNumber nextFailure = None;

  bool operator==(const StatementResult&) const = default;
};

void PrintTo(const StatementResult& result, std::ostream* out) {
  *out << "values " << ::testing::PrintToString(result.values) << ", failure "
       << static_cast<int>(result.failure) << ", next " << result.next
       << ", next failure " << static_cast<int>(result.nextFailure);
}

constexpr FieldList NextRecord = "I9";

// Reads as many values as `destinations` holds (each starting at -1) from
// a file holding `bytes`, then the next statement if the first succeeded.
StatementResult ReadStatement(const std::string& bytes, const FieldList& list,
                              std::size_t destinations) {
  MemoryChannel file(bytes);
  TextUnit unit(UnitKind::File, "Tyraji.txt", file, file);
  StatementResult result;
  result.values.assign(destinations, -1);
  result.failure =
      RecordReader::TryRead(unit, list, std::span<std::int32_t>(result.values));
  if (result.failure == None) {
    result.nextFailure = RecordReader::TryRead(unit, NextRecord, result.next);
  }
  return result;
}

// Integer fields and record examples, each as one statement over the
// file's first records.
TEST(RecordReader, ReadsFieldsAndRecordsByTheirColumns) {
  const FailureNumber eof = FailureNumber::EndOfFile;
  const FailureNumber invalid = FailureNumber::InvalidNumber;
  const FailureNumber overflow = FailureNumber::Overflow;
  const FailureNumber base = FailureNumber::BaseOutOfRange;
  struct Case {
    std::string file;
    const FieldList* list;
    StatementResult result;  // `values` gives the number of destinations
  };
  // clang-format off
  const Case cases[] = {
      // Integer fields.
      {" 45\r\n", &I3, {{45}, None, 0, eof}},
      {"4 5\r\n", &I3, {{45}, None, 0, eof}},
      {"45 \r\n", &I3, {{45}, None, 0, eof}},
      {"   \r\n", &I3, {{0}, None, 0, eof}},
      {"-\t7\r\n", &I3, {{-7}, None, 0, eof}},
      {"- 7\r\n", &I3, {{-7}, None, 0, eof}},
      {"007\r\n", &I3, {{7}, None, 0, eof}},
      {"000\r\n", &I3, {{0}, None, 0, eof}},
      {" + \r\n", &I3, {{0}, None, 0, eof}},
      {"-0 \r\n", &I3, {{0}, None, 0, eof}},
      {"+12\r\n", &I3, {{12}, None, 0, eof}},
      {"12a\r\n", &I3, {{-1}, invalid}},
      {"1.5\r\n", &I3, {{-1}, invalid}},
      {"5- \r\n", &I3, {{-1}, invalid}},
      {"--5\r\n", &I3, {{-1}, invalid}},
      {"1\xA0\r\n", &I3, {{-1}, invalid}},  // a Cyrillic letter
      {"16#F\r\n", &I4, {{15}, None, 0, eof}},
      {"#1f \r\n", &I4, {{31}, None, 0, eof}},
      {"-#F \r\n", &I4, {{-15}, None, 0, eof}},
      {"2#11\r\n", &I4, {{3}, None, 0, eof}},
      {"16# \r\n", &I4, {{0}, None, 0, eof}},
      {"0#F \r\n", &I4, {{15}, None, 0, eof}},  // the leading zero is dropped
      {"2#12\r\n", &I4, {{-1}, invalid}},
      {"1#1 \r\n", &I4, {{-1}, base}},
      {"37#1\r\n", &I4, {{-1}, base}},
      {"#1#2\r\n", &I4, {{-1}, FailureNumber::SecondBaseMark}},
      {"1A#F\r\n", &I4, {{-1}, invalid}},
      {" 2147483647\r\n", &I11, {{2147483647}, None, 0, eof}},
      {"-2147483647\r\n", &I11, {{-2147483647}, None, 0, eof}},
      {" 2147483648\r\n", &I11, {{-1}, overflow}},
      {"-2147483648\r\n", &I11, {{-1}, overflow}},
      {"99999999999\r\n", &I11, {{-1}, overflow}},
      {"16#80000000\r\n", &I11, {{-1}, overflow}},
      {"16#7FFFFFFF\r\n", &I11, {{2147483647}, None, 0, eof}},
      {"99999999#11\r\n", &I11, {{-1}, base}},
      // A comma ends a field early.
      {"6,45,100\r\n", &Header, {{6, 45, 100}, None, 0, eof}},
      // A field beyond the end of the record reads 0.
      {" 645\r\n", &Header, {{6, 45, 0}, None, 0, eof}},
      // An empty record gives zeros and is consumed.
      {"\r\n 7\r\n", &Header, {{0, 0, 0}, None, 7, None}},
      // Characters after the last field are never looked at.
      {" 6 49 120 and 1.5 more\r\n 7\r\n", &Header, {{6, 49, 120}, None, 7, None}},
      // A last line without a line end, or followed by Ctrl-Z, is complete.
      {" 6 49 120", &Header, {{6, 49, 120}, None, 0, eof}},
      {" 6 49 120\r\n\x1A", &Header, {{6, 49, 120}, None, 0, eof}},
      {" 6 49 120\x1A\x1A\0\x1A"s, &Header, {{6, 49, 120}, None, 0, eof}},
      // Ctrl-Z and NUL before the end are ordinary characters.
      {"\x1A" "5\r\n", &OneField, {{-1}, invalid}},
      {"1\0" "2\r\n"s, &I3, {{-1}, invalid}},
      {"\0\0 7\r\n 8\r\n"s, &SkipThenField, {{7}, None, 8, None}},
      // A CR ends the data of its record; LF alone ends a record as well.
      {"12\r34\r\n", &TwoFields, {{12, 0}, None, 0, eof}},
      {"1\r2345\n 9\n", &TwoFields, {{1, 0}, None, 9, None}},
      {"\t5\r\n", &OneField, {{5}, None, 0, eof}},
      // A skip stops at the end of the record.
      {"12\r\n", &FiveSkipThenField, {{0}, None, 0, eof}},
      {"ab 7\r\n", &SkipThenField, {{7}, None, 0, eof}},
      // "/" moves to the next record; after the last destination the walk
      // still performs it, and then skips the record it moved to.
      {" 1\r\n 2\r\n 3\r\n", &BreakBetween, {{1, 2}, None, 3, None}},
      {" 1\r\n 2\r\n 3\r\n", &BreakAfter, {{1}, None, 3, None}},
      // Destinations left at the end of the list: the list starts again on
      // the next record.
      {" 1\r\n 2\r\n 3\r\n 4\r\n", &OneField, {{1, 2, 3}, None, 4, None}},
      // No destinations: one record is still consumed.
      {" 1\r\n 2\r\n", &OneField, {{}, None, 2, None}},
      {"", &OneField, {{}, eof}},
      // The file ends before the statement is done; the value read stays.
      {" 5\r\n", &OneField, {{5, -1}, eof}},
      {"\x1A\0\x1A"s, &OneField, {{-1}, eof}},
      // Draw records: only the fields given destinations are read, and
      // blank-separated numbers are cut by the columns.
      {"   1   31722304148\r\n", &DrawRecord, {{1, 3, 17, 22, 30, 41, 48}, None, 0, eof}},
      {"   1   3 17 22 30 41 48\r\n", &DrawRecord, {{1, 3, 1, 7, 22, 3, 0}, None, 0, eof}},
      {"12345  1 2\r\n", &DrawRecord, {{1234, 1, 2}, None, 0, eof}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(ReadStatement(c.file, *c.list, c.result.values.size()), c.result)
        << ::testing::PrintToString(c.file);
  }
}

// The bytes of a file: `lead` record bytes, then the rest.
std::string Padded(std::size_t lead, const std::string& rest) {
  return "1" + std::string(lead - 3, ' ') + "\r\n" + rest;
}

TEST(RecordReader, TellsTrailingPadFromPadAcrossBlocks) {
  struct Case {
    std::string file;
    FailureNumber failure;  // of reading the second record with 10X, I2
    std::int32_t value;
  };
  const std::string pad = std::string(5, '\0') + std::string(5, '\x1A');
  const std::string longPad(3 * FileBlockSize, '\x1A');
  const Case cases[] = {
      // A run from offset 1020 across the first block's end, then data.
      {Padded(1020, pad + " 7\r\n"), None, 7},
      {Padded(1020, longPad + "x\r\n"), FailureNumber::InvalidNumber, 0},
      // The same runs at the very end of the file are not input.
      {Padded(1020, pad), FailureNumber::EndOfFile, 0},
      {Padded(1020, longPad), FailureNumber::EndOfFile, 0},
      // A last line without LF before a trailing run still ends with one.
      {Padded(1020, " 5" + longPad), None, 0},
  };
  for (const Case& c : cases) {
    MemoryChannel file(c.file);
    TextUnit unit(UnitKind::File, "Tyraji.txt", file, file);
    std::int32_t first = 0;
    ASSERT_EQ(RecordReader::TryRead(unit, OneField, first), None);
    EXPECT_EQ(first, 1);
    std::int32_t second = 0;
    EXPECT_EQ(RecordReader::TryRead(unit, TenSkipThenField, second), c.failure);
    EXPECT_EQ(second, c.value);
  }
}

// What a field of `list` reads from `field` after a record of `lead`
// bytes: the failure, the value and, when it succeeded, the value of the
// record after it, which holds 4.
struct FieldRead {
  FailureNumber failure = None;
  std::int32_t value = 0;
  std::int32_t next = 0;
  bool operator==(const FieldRead&) const = default;
};

void PrintTo(const FieldRead& read, std::ostream* out) {
  *out << "failure " << static_cast<int>(read.failure) << ", value "
       << read.value << ", next " << read.next;
}

FieldRead ReadFieldAfter(std::size_t lead, const std::string& field,
                         const FieldList& list) {
  MemoryChannel file(Padded(lead, field + "\r\n 4\r\n"));
  TextUnit unit(UnitKind::File, "Tyraji.txt", file, file);
  std::int32_t first = 0;
  if (RecordReader::TryRead(unit, OneField, first) != None) return {};
  FieldRead read;
  read.failure = RecordReader::TryRead(unit, list, read.value);
  if (read.failure == None) {
    read.failure = RecordReader::TryRead(unit, OneField, read.next);
  }
  return read;
}

// A field of digits and blanks reads alike whole in the block, where it is
// read in one go, and across the block's end, where it is read byte by
// byte; so do the fields beside them that the one go leaves to the rest.
TEST(RecordReader, ReadsAFieldAlikeWholeInTheBlockOrAcrossItsEnd) {
  static constexpr FieldList Widths[] = {"I1", "I2", "I3", "I4", "I5",
                                         "I6", "I7", "I8", "I9", "I10"};
  struct Case {
    std::string field;  // one column per character
    FieldRead read;
  };
  const Case cases[] = {
      {"7", {None, 7, 4}},
      {" ", {None, 0, 4}},
      {"10", {None, 10, 4}},
      {"1 2 3", {None, 123, 4}},
      {"\t1\t2 ", {None, 12, 4}},
      {"000000001", {None, 1, 4}},
      {"999999999", {None, 999999999, 4}},
      {"         ", {None, 0, 4}},
      {"0 0 0 0 5", {None, 5, 4}},
      {"2147483647", {None, 2147483647, 4}},
      {"2147483648", {FailureNumber::Overflow, 0, 0}},
      {"-12345", {None, -12345, 4}},
      {"+9", {None, 9, 4}},
      {"12a", {FailureNumber::InvalidNumber, 0, 0}},
      {"1\xA0", {FailureNumber::InvalidNumber, 0, 0}},
  };
  for (const Case& c : cases) {
    const FieldList& list = Widths[c.field.size() - 1];
    // Whole in the block, then starting at each place where it crosses.
    EXPECT_EQ(ReadFieldAfter(10, c.field, list), c.read)
        << ::testing::PrintToString(c.field);
    for (std::size_t cut = 1; cut < c.field.size(); ++cut) {
      EXPECT_EQ(ReadFieldAfter(FileBlockSize - cut, c.field, list), c.read)
          << ::testing::PrintToString(c.field) << " cut after " << cut;
    }
  }
}

constexpr FieldList ThreeFields = "I3, I3, I3";

// What six statements read from `bytes`: each one's failure number, then
// the values it stored; the last one's failure alone.
std::vector<std::int32_t> ReadSixStatements(const std::string& bytes) {
  MemoryChannel file(bytes);
  TextUnit unit(UnitKind::File, "Tyraji.txt", file, file);
  std::vector<std::int32_t> read;
  std::int32_t v[3] = {};
  const auto note = [&](FailureNumber failure, int stored) {
    read.push_back(static_cast<std::int32_t>(failure));
    read.insert(read.end(), v, v + stored);
  };
  note(RecordReader::TryRead(unit, OneField, v[0]), 1);
  note(RecordReader::TryRead(unit, ThreeFields, v[0], v[1], v[2]), 3);
  note(RecordReader::TryRead(unit, FiveSkipThenField, v[0]), 1);
  note(RecordReader::TryRead(unit, OneField, v[0]), 1);
  note(RecordReader::TryRead(unit, I3, v[0]), 1);
  note(RecordReader::TryRead(unit, I3, v[0]), 0);
  return read;
}

// Fields, skips and record ends read alike wherever a block of the file
// ends: inside a field, between CR and LF, inside a run of ordinary pad
// bytes, and inside a record longer than two blocks.
TEST(RecordReader, ReadsAlikeWhereverABlockEnds) {
  const std::string rest = " 12 34 56\r\n" + std::string(5, '\x1A') + " 7\r\n" +
                           "1" + std::string(2500, ' ') + "9\r\n 78\r\n";
  const auto eof = static_cast<std::int32_t>(FailureNumber::EndOfFile);
  const std::vector<std::int32_t> expected = {0, 1, 0, 12, 34, 56, 0,
                                              7, 0, 1, 0,  78, eof};
  for (std::size_t lead = FileBlockSize - 30; lead <= FileBlockSize + 3;
       ++lead) {
    EXPECT_EQ(ReadSixStatements(Padded(lead, rest)), expected) << lead;
  }
}

TEST(RecordReader, FirstWriteCutsWhereReadingStopped) {
  constexpr FieldList written = R"("X")";
  struct Case {
    std::string file;
    int records;  // read before the write
    std::string after;
  };
  const Case cases[] = {
      {" 1\r\n 2\r\n 3\r\n", 1, " 1\r\nX\r\n"},
      {" 1\r\n 2\r\n 3\r\n", 0, "X\r\n"},
      // The pad run was read ahead and the file read again from its start.
      {Padded(1020, std::string(10, '\0') + " 7\r\n 8\r\n"), 2,
       Padded(1020, std::string(10, '\0') + " 7\r\nX\r\n")},
  };
  for (const Case& c : cases) {
    MemoryChannel file(c.file);
    TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
    for (int i = 0; i < c.records; ++i) {
      ASSERT_EQ(RecordReader::TryRead(unit, OneField), None);
    }
    RecordWriter::Write(unit, written);
    unit.Close();
    EXPECT_EQ(file.Bytes(), c.after);
  }
}

// A file whose first read hands out `bytes` and whose second fails; after
// that the file ends.
class FailingOnceChannel final : public ByteChannel {
 public:
  explicit FailingOnceChannel(std::string bytes) : bytes_(std::move(bytes)) {}

  Status Read(char* data, std::size_t capacity, std::size_t& count) override {
    ++reads_;
    count = 0;
    if (reads_ == 1) {
      count = std::min(capacity, bytes_.size());
      std::copy_n(bytes_.data(), count, data);
      return {};
    }
    if (reads_ == 2) return Status(Fault::SystemOther);
    return {};
  }
  Status Write(const char* /*data*/, std::size_t /*size*/) override {
    return Status(Fault::AccessDenied);
  }
  Status Seek(std::int64_t /*offset*/) override { return {}; }
  Status CutAt(std::int64_t /*offset*/) override { return {}; }
  void Close() override {}

 private:
  std::string bytes_;
  int reads_ = 0;
};

// A record break that fails as the list's last item ends the statement with
// its failure: the walk does not start the list again and lose it to what a
// later read finds.
TEST(RecordReader, KeepsTheFailureOfTheListsLastItem) {
  FailingOnceChannel file("12");
  TextUnit unit(UnitKind::File, "Tyraji.txt", file, file);
  std::int32_t v[2] = {-1, -1};
  EXPECT_EQ(RecordReader::TryRead(unit, BreakAfter, v[0], v[1]),
            FailureNumber::ReadError);
  EXPECT_EQ(v[0], 12);
  EXPECT_EQ(v[1], -1);
}

// The console's free-form read, from what the operator typed.
TEST(RecordReader, ReadsTheConsoleAnswerFreeForm) {
  struct Case {
    std::string typed;
    std::int32_t value;  // the destination starts at 99
    FailureNumber failure;
  };
  const Case cases[] = {
      {"  12  \r\n", 12, None},
      {"12 13\r\n", 12, None},
      {"\r\n7\r\n", 7, None},
      {" \t\r\n\n\t\t8\t\n", 8, None},
      {"12\r\n", 12, None},
      {"12", 12, None},
      {"12\r", 12, None},
      {"5,6\n", 5, None},
      {"5/6\n", 5, None},
      {"-17\n", -17, None},
      {"+\n", 0, None},
      {"007\n", 7, None},
      {"16#ff\n", 255, None},
      {"-#F\n", -15, None},
      {"2147483647\n", 2147483647, None},
      {"3*7\n", 7, None},
      {"1*-7\n", -7, None},
      // No value: the destination keeps what it held.
      {",\n", 99, None},
      {"  , 5\n", 99, None},
      {"/\n", 99, None},
      {"3*\n", 99, None},
      // Nothing after a CR is data.
      {"\r5\n6\n", 6, None},
      {"abc\n", 99, FailureNumber::InvalidNumber},
      {"1.5\n", 99, FailureNumber::InvalidNumber},
      {"5-\n", 99, FailureNumber::InvalidNumber},
      {"2147483648\n", 99, FailureNumber::Overflow},
      {"-2147483648\n", 99, FailureNumber::Overflow},
      {"0#F\n", 99, FailureNumber::BaseOutOfRange},
      {"37#1\n", 99, FailureNumber::BaseOutOfRange},
      {"16#F#1\n", 99, FailureNumber::SecondBaseMark},
      {"0*5\n", 99, FailureNumber::RepeatCountBelowOne},
      {"*5\n", 99, FailureNumber::RepeatCountBelowOne},
      {"-2*5\n", 99, FailureNumber::RepeatCountBelowOne},
      {"2*3*4\n", 99, FailureNumber::SecondRepeatCount},
      {"'5'\n", 99, FailureNumber::WrongKindOfValue},
      {"\"5\"\n", 99, FailureNumber::WrongKindOfValue},
      {"(5)\n", 99, FailureNumber::WrongKindOfValue},
      {"2*(5)\n", 99, FailureNumber::WrongKindOfValue},
      // The end of the input, or a line that ends in Ctrl-Z.
      {"", 99, FailureNumber::EndOfFile},
      {"\r\n  \r\n", 99, FailureNumber::EndOfFile},
      {"5\x1A\n", 99, FailureNumber::EndOfFile},
      {"5\x1A\r\n", 99, FailureNumber::EndOfFile},
      {"\n\x1A", 99, FailureNumber::EndOfFile},
      // Ctrl-Z inside a line is an ordinary character.
      {"5\x1A"
       "5\n",
       99, FailureNumber::InvalidNumber},
      // A line longer than one console block.
      {std::string(300, ' ') + "42" + std::string(300, ' ') + "\n", 42, None},
      {std::string(200, '0') + "42\n", 42, None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    MemoryChannel input(c.typed);
    MemoryChannel output;
    TextUnit console(UnitKind::Console, "CON", input, output);
    std::int32_t value = 99;
    EXPECT_EQ(RecordReader::TryReadFreeForm(console, value), c.failure);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(output.Bytes(), "");
  }
}

TEST(RecordReader, FreeFormReadEndsTheOpenConsoleLineFirst) {
  constexpr FieldList prompt = R"(/, 5X, "N:")";
  MemoryChannel input("3\r\n");
  MemoryChannel output;
  TextUnit console(UnitKind::Console, "CON", input, output);
  RecordWriter::Write(console, prompt);
  ASSERT_TRUE(console.ConsoleLineOpen());
  std::int32_t value = 0;
  EXPECT_EQ(RecordReader::TryReadFreeForm(console, value), None);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(output.Bytes(), "\r\n    N:\r\n");
  EXPECT_FALSE(console.ConsoleLineOpen());
}

}  // namespace
}  // namespace prognoz
