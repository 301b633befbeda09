// The column-level findings of check: what the reader's column cuts make of
// a raw record.
#include "files/filecheck/field_traps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/layouts.h"

namespace prognoz {
namespace {

// Columns count from 1, and both ends of a pair belong to the field. In "6,45,100" the comma in
// column 2 is still the last column of the first field, so the next one starts at 3.
TEST(RecordColumns, FieldsAreCutLikeTheReaderCutsThem) {
  struct Case {
    const char* record;
    // An empty field has its last column one before its first: " 645" ends at column 4, so the
    // third field is {5, 4}.
    std::vector<std::pair<int, int>> fields;  // first and last column
    int fieldCount;
    // Stays at the last column that a non-empty field reached, 2 when a CR in column 3 ends the
    // record.
    int lastRead;
  };
  const Case cases[] = {
      {" 6 49 120", {{1, 2}, {3, 5}, {6, 9}}, 3, 9},
      // A comma ends its field early and the next field starts after it.
      {"6,45,100", {{1, 2}, {3, 5}, {6, 8}}, 3, 8},
      // Fields beyond the record's end are empty; a CR ends the record.
      {" 645", {{1, 2}, {3, 4}, {5, 4}}, 3, 4},
      {" 6\r49 120", {{1, 2}, {3, 2}, {3, 2}}, 3, 2},
  };
  for (const Case& c : cases) {
    const RecordColumns columns =
        WalkRecordColumns(HistoryHeaderLine, c.record, c.fieldCount);
    std::vector<std::pair<int, int>> fields;
    fields.reserve(static_cast<std::size_t>(columns.fieldCount));
    // Fields past the record's end still count, so the empty pairs are compared too.
    for (int k = 0; k < columns.fieldCount; ++k) {
      fields.emplace_back(columns.fields[k].first, columns.fields[k].last);
    }
    EXPECT_EQ(fields, c.fields) << c.record;
    EXPECT_EQ(columns.lastRead, c.lastRead) << c.record;
  }
}

TEST(RecordColumns, RecordsAreLinesWithoutTheTrailingCtrlZ) {
  // Only the LF is taken off; the CR stays in the record. The Ctrl-Z run at the end adds no record
  // of its own.
  EXPECT_EQ(SplitRecords(" 6 49   1\r\n   1\r\n\x1a\x1a"),
            (std::vector<std::string_view>{" 6 49   1\r", "   1\r"}));
  // An empty line in the middle stays a record, so later records keep their line numbers, and a
  // last line without LF counts too.
  EXPECT_EQ(SplitRecords("a\n\nb"),
            (std::vector<std::string_view>{"a", "", "b"}));
  // A Ctrl-Z with an LF after it is not trailing and stays in its record.
  EXPECT_EQ(SplitRecords("a\x1a\n"), (std::vector<std::string_view>{"a\x1a"}));
}

struct TrapCase {
  const char* what;
  const FieldList& list;
  std::string record;
  // Written out by hand, since the test doesn't run the reader. The size also sets how many fields
  // are walked.
  std::vector<std::int32_t> values;  // what the reader stored
  std::string findings;
};

// Digits that touch are no finding when the numbers fill their fields, as in "1722". With blanks
// between them, " 17 22" from column 9 is cut into " 1", "7 " and "22", which gives 1, 7 and 22.
// In " 14 5 13" the second field holds "4 5" and reads as 45.
TEST(ColumnTraps, FindsNumbersCutOrJoinedByTheColumns) {
  const TrapCase cases[] = {
      {"numbers side by side",
       DrawRecordLine,
       "   1   31722304148",
       {1, 3, 17, 22, 30, 41, 48},
       ""},
      {"twenty numbers",
       DrawRecordLine,
       "9999   1 2 3 4 5 6 7 8 91011121314151617181980",
       {9999, 1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
        11,   12, 13, 14, 15, 16, 17, 18, 19, 80},
       ""},
      {"comma-separated header",
       HistoryHeaderLine,
       "6,45,100",
       {6, 45, 100},
       ""},
      {"left-aligned values read as they look",
       HistoryHeaderLine,
       "6 49 120",
       {6, 49, 120},
       ""},
      {"numbers set one blank apart",
       DrawRecordLine,
       "   1   3 17 22 30 41 48\r",
       {1, 3, 1, 7, 22, 3, 0},
       "T:2:10: \"17\" in columns 10-11 runs across the field end after "
       "column 10; prognoz reads it in parts\n"
       "T:2:16: \"30\" in columns 16-17 runs across the field end after "
       "column 16; prognoz reads it in parts\n"
       "T:2:19: text after column 18, the last column read; prognoz ignores "
       "it\n"},
      {"a short line set one blank apart",
       DrawRecordLine,
       "   1   3 17 22 30",
       {1, 3, 1, 7, 22, 3, 0},
       "T:2:10: \"17\" in columns 10-11 runs across the field end after "
       "column 10; prognoz reads it in parts\n"
       "T:2:16: \"30\" in columns 16-17 runs across the field end after "
       "column 16; prognoz reads it in parts\n"},
      {"a blank inside a field",
       CombinationRecordLine,
       " 14 5 13",
       {1, 45, 13},
       "T:2:3: blank between digits in columns 3-5; prognoz reads 45\n"
       "T:2:2: \"14\" in columns 2-3 runs across the field end after column "
       "2; prognoz reads it in parts\n"},
      {"a draw number of five digits",
       DrawRecordLine,
       "12345  31722304148",
       {1234, 3, 17, 22, 30, 41, 48},
       "T:2:1: \"12345\" in columns 1-5 runs across the field end after "
       "column 4; prognoz reads it in parts\n"},
      {"text after the header",
       HistoryHeaderLine,
       " 6 49 120  6 of 49",
       {6, 49, 120},
       "T:2:12: text after column 9, the last column read; prognoz ignores "
       "it\n"},
      {"text after a lone CR",
       DrawRecordLine,
       "   1   31722304148\rold",
       {1, 3, 17, 22, 30, 41, 48},
       "T:2:20: text after column 18, the last column read; prognoz ignores "
       "it\n"},
  };
  for (const TrapCase& c : cases) {
    const RecordColumns columns =
        WalkRecordColumns(c.list, c.record, static_cast<int>(c.values.size()));
    MessageList findings;
    // The 2 is the record's line number and comes before the column in each expected finding, as
    // in "T:2:10".
    FindColumnTraps(c.record, columns, c.values, {"T", 2}, findings);
    // The whole text is compared, so the order of findings counts: the blank at column 3 comes
    // before the cut at column 2.
    EXPECT_EQ(findings.Text(), c.findings) << c.what;
  }
}

}  // namespace
}  // namespace prognoz
