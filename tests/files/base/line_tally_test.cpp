// The lines of a file counted as they stream past: the records after those
// counted from that are not blank, cut as the record reader cuts them, and
// the carriage returns no line feed follows, whatever pieces the bytes
// come in.
#include "files/base/line_tally.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "files/base/record_columns.h"

namespace prognoz {
namespace {

struct TallyCase {
  const char* what;
  std::string bytes;
  int from;
  LineCounts counts;
};

void ExpectCounts(const LineCounts& counts, const LineCounts& expected) {
  EXPECT_EQ(counts.extraRecords, expected.extraRecords);
  EXPECT_EQ(counts.firstExtraLine, expected.firstExtraLine);
  EXPECT_EQ(counts.loneCarriageReturns, expected.loneCarriageReturns);
  EXPECT_EQ(counts.firstLoneLine, expected.firstLoneLine);
  EXPECT_EQ(counts.firstLoneColumn, expected.firstLoneColumn);
}

// The records from `from` on that are not blank, as the reader's records
// (SplitRecords) give them: what the counts must agree with.
int RecordsNotBlank(const std::string& bytes, int from) {
  const std::vector<std::string_view> records = SplitRecords(bytes);
  int count = 0;
  for (std::size_t at = static_cast<std::size_t>(from); at < records.size();
       ++at) {
    if (records[at].find_first_not_of(" \t\r") != std::string_view::npos) {
      ++count;
    }
  }
  return count;
}

TEST(LineTally, CountsRecordsAfterTheFirstAndLoneCarriageReturns) {
  const TallyCase cases[] = {
      {"nothing", "", 0, {}},
      {"records within those read", "a\r\nb\r\n", 2, {}},
      {"one more, after a blank one", "a\r\nb\r\n  \t\r\nc\r\n", 2,
       {1, 4, 0, 0, 0}},
      {"two more, the last without its LF", "a\nb\nc", 1, {2, 2, 0, 0, 0}},
      {"a Ctrl-Z at the very end is no record", "a\n\x1a", 1, {}},
      {"nor is a run of them and NULs", "a\nb\x1a\x1a", 2, {}},
      {"but the record before it stays", "a\nb\x1a", 1, {1, 2, 0, 0, 0}},
      {"a Ctrl-Z with a line end after it is a record", "a\n\x1a\n", 1,
       {1, 2, 0, 0, 0}},
      {"and with more after it", "a\n\x1a \n", 1, {1, 2, 0, 0, 0}},
      {"blanks before the Ctrl-Z at the end are a blank record", "a\n  \x1a",
       1, {}},
      {"a lone CR at its line and column", "a\nbc\rd\r\n", 0,
       {2, 1, 1, 2, 3}},
      {"a CR at the very end is lone", "a\nb\r", 5, {0, 0, 1, 2, 2}},
      {"every lone CR counted, the first placed", "\r\r\nx\ry\r\x1a", 9,
       {0, 0, 3, 1, 1}},
  };
  for (const TallyCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectCounts(CountLines(c.bytes, c.from), c.counts);
    EXPECT_EQ(c.counts.extraRecords, RecordsNotBlank(c.bytes, c.from));
    // Byte by byte, as a file read in blocks may split anything.
    LineTally tally(c.from);
    for (const char byte : c.bytes) tally.Take(std::string_view(&byte, 1));
    ExpectCounts(tally.Finish(), c.counts);
  }
}

}  // namespace
}  // namespace prognoz
