// Table sections (spans of integers) written by RecordWriter: they follow
// the same walk as scalar values, value for value, whatever the layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "textio/memory_channel.h"
#include "textio/record_writer.h"

namespace prognoz {
namespace {

using Section = std::span<const std::int32_t>;

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// The report bytes of one statement.
template <class... Values>
std::string Written(const FieldList& list, const Values&... values) {
  MemoryChannel file;
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  RecordWriter::Write(unit, list, values...);
  unit.Close();
  return file.Bytes();
}

std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

constexpr FieldList ThreeI1 = "3I1";
constexpr FieldList ThreeI2 = "3I2";
constexpr FieldList ThreeI5 = "3I5";
constexpr FieldList ThreeI9 = "3I9";
constexpr FieldList ThreeI10 = "3I10";
constexpr FieldList ThreeI11 = "3I11";
constexpr FieldList ThreeI12 = "3I12";
constexpr FieldList ThreeI20 = "3I20";

// One value fills a field alike as a scalar, as a section of one, and three
// times over as a section of three.
TEST(RecordWriterSections, FieldWidthLimitsMatchScalarFields) {
  struct Case {
    const FieldList* list;
    std::int32_t value;
    std::string field;
  };
  const Case cases[] = {
      {&ThreeI1, 0, "0"},
      {&ThreeI1, 9, "9"},
      {&ThreeI1, 10, "*"},
      {&ThreeI1, -1, "*"},
      {&ThreeI2, -9, "-9"},
      {&ThreeI2, -10, "**"},
      {&ThreeI2, 99, "99"},
      {&ThreeI2, 100, "**"},
      {&ThreeI5, 0, "    0"},
      {&ThreeI5, 7, "    7"},
      {&ThreeI5, 10, "   10"},
      {&ThreeI5, 100, "  100"},
      {&ThreeI5, 3000, " 3000"},
      {&ThreeI5, 99999, "99999"},
      {&ThreeI5, 100000, "*****"},
      {&ThreeI5, -9999, "-9999"},
      {&ThreeI5, -10000, "*****"},
      {&ThreeI9, 999999999, "999999999"},
      {&ThreeI9, 1000000000, "*********"},
      {&ThreeI9, -99999999, "-99999999"},
      {&ThreeI9, -100000000, "*********"},
      {&ThreeI10, Max32, "2147483647"},
      {&ThreeI10, -999999999, "-999999999"},
      {&ThreeI10, -1000000000, "**********"},
      {&ThreeI10, Min32, "**********"},
      {&ThreeI11, Min32, "-2147483648"},
      {&ThreeI11, Max32, " 2147483647"},
      {&ThreeI12, Min32, " -2147483648"},
      {&ThreeI20, -5, Blanks(18) + "-5"},
  };
  for (const Case& c : cases) {
    const std::int32_t one[] = {c.value};
    const std::int32_t three[] = {c.value, c.value, c.value};
    EXPECT_EQ(Written(*c.list, c.value), c.field + "\r\n") << c.value;
    EXPECT_EQ(Written(*c.list, Section(one)), c.field + "\r\n") << c.value;
    EXPECT_EQ(Written(*c.list, Section(three)),
              c.field + c.field + c.field + "\r\n")
        << c.value;
  }
}

TEST(RecordWriterSections, LongSectionRestartsTheListWithItsPlainItems) {
  constexpr FieldList list = R"(5X, "N", 3I4, " end")";
  const std::int32_t values[] = {1, 2, 3, 4, 5, 6, 7};
  struct Case {
    std::size_t count;
    std::string records;
  };
  const Case cases[] = {
      {0, "     N\r\n"},
      {2, "     N   1   2\r\n"},
      {3, "     N   1   2   3 end\r\n"},
      {4, "     N   1   2   3 end\r\n     N   4\r\n"},
      {7, "     N   1   2   3 end\r\n     N   4   5   6 end\r\n     N   7\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Written(list, Section(values, c.count)), c.records)
        << c.count << " values";
  }
}

TEST(RecordWriterSections, SectionEndingAtTheListEnd) {
  constexpr FieldList fields = "3I4";
  constexpr FieldList fieldsThenBreak = "3I4, /";
  const std::int32_t values[] = {1, 2, 3, 4, 5, 6};
  const Section three(values, 3);
  const Section six(values);
  EXPECT_EQ(Written(fields, three), "   1   2   3\r\n");
  EXPECT_EQ(Written(fields, six), "   1   2   3\r\n   4   5   6\r\n");
  // The break ends the full record; the restart then ends the empty record
  // that follows it, and the statement's end the last one.
  EXPECT_EQ(Written(fieldsThenBreak, three), "   1   2   3\r\n\r\n");
  EXPECT_EQ(Written(fieldsThenBreak, six),
            "   1   2   3\r\n\r\n   4   5   6\r\n\r\n");
}

TEST(RecordWriterSections, ScalarsAndSectionsShareOneWalk) {
  constexpr FieldList list = "I2, 3I3, 2I4";
  const std::int32_t twoThree[] = {2, 3};
  const std::int32_t fiveToSeven[] = {5, 6, 7};
  EXPECT_EQ(Written(list, 1, Section(twoThree), 4, Section(),
                    Section(fiveToSeven), 8),
            " 1  2  3  4   5   6\r\n 7  8\r\n");

  // One section across items of different widths and the restart.
  constexpr FieldList mixedWidths = "2I3, 2I5, I2";
  const std::int32_t oneToSix[] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(Written(mixedWidths, Section(oneToSix)),
            "  1  2    3    4 5\r\n  6\r\n");
}

TEST(RecordWriterSections, SectionReachingFixedPointField) {
  constexpr FieldList list = "2I3, F6.1";
  const std::int32_t values[] = {1, 2, 3};
  EXPECT_EQ(Written(list, Section(values)), "  1  2   3.0\r\n");
}

TEST(RecordWriterSections, SkipsBeforeAndBetweenFieldGroups) {
  constexpr FieldList list = "3X, 2I3, 4X, 2I3, 2X";
  const std::int32_t values[] = {1, 2, 3, 4, 5};
  const std::string full =
      Blanks(3) + "  1  2" + Blanks(4) + "  3  4";  // the last 2X is dropped
  EXPECT_EQ(Written(list, Section(values, 2)), Blanks(3) + "  1  2\r\n");
  EXPECT_EQ(Written(list, Section(values, 4)), full + "\r\n");
  EXPECT_EQ(Written(list, Section(values, 5)),
            full + "\r\n" + Blanks(3) + "  5\r\n");

  // Blanks owed before a field that overflows are still written.
  constexpr FieldList skipThenNarrow = "3X, 2I2";
  const std::int32_t wide[] = {100, 5};
  EXPECT_EQ(Written(skipThenNarrow, Section(wide)), "   ** 5\r\n");
}

TEST(RecordWriterSections, NegativeValuesAndOverflowInOneSection) {
  constexpr FieldList list = "4I3";
  const std::int32_t values[] = {-1, -10, -99, -100, 0, Min32};
  EXPECT_EQ(Written(list, Section(values)), " -1-10-99***\r\n  0***\r\n");
}

// Every value with up to five columns of text, against its decimal text
// right-aligned by the standard library.
TEST(RecordWriterSections, EveryValueOfFiveColumnsMatchesItsDecimalText) {
  constexpr FieldList hitList = "15I5";
  std::vector<std::int32_t> values;
  std::string expected;
  std::string record;
  for (std::int32_t value = -9999; value <= 99999; ++value) {
    values.push_back(value);
    const std::string text = std::to_string(value);
    record += Blanks(5 - static_cast<int>(text.size())) + text;
    if (values.size() % 15 == 0) {
      expected += record + "\r\n";
      record.clear();
    }
  }
  if (!record.empty()) expected += record + "\r\n";
  EXPECT_EQ(Written(hitList, Section(values)), expected);
}

// `value` in `width` columns by the definition: its decimal text
// right-aligned, asterisks when that is wider.
std::string Field(std::int32_t value, int width) {
  const std::string text = std::to_string(value);
  const auto columns = static_cast<std::size_t>(width);
  if (text.size() > columns) return std::string(columns, '*');
  return std::string(columns - text.size(), ' ') + text;
}

// The records of `values` through a list of `prefix`, four fields of
// `width` and `suffix`, restarting every four values.
std::string FourPerRecord(const std::vector<std::int32_t>& values, int width,
                          const std::string& prefix,
                          const std::string& suffix) {
  std::string records;
  for (std::size_t i = 0; i < values.size(); i += 4) {
    records += prefix;
    for (std::size_t j = i; j < i + 4 && j < values.size(); ++j) {
      records += Field(values[j], width);
    }
    records += (i + 4 <= values.size() ? suffix : "") + "\r\n";
  }
  return records;
}

constexpr FieldList FourI3 = "4I3";
constexpr FieldList FourI4 = "4I4";
constexpr FieldList FourI5 = "4I5";
constexpr FieldList FourI6 = "4I6";
constexpr FieldList FourI7 = "4I7";
constexpr FieldList FourI8 = "4I8";
constexpr FieldList FourI9 = "4I9";
constexpr FieldList SkipFourI3Bar = R"(2X, 4I3, "|")";
constexpr FieldList SkipFourI4Bar = R"(2X, 4I4, "|")";
constexpr FieldList SkipFourI5Bar = R"(2X, 4I5, "|")";
constexpr FieldList SkipFourI6Bar = R"(2X, 4I6, "|")";
constexpr FieldList SkipFourI7Bar = R"(2X, 4I7, "|")";
constexpr FieldList SkipFourI8Bar = R"(2X, 4I8, "|")";
constexpr FieldList SkipFourI9Bar = R"(2X, 4I9, "|")";

struct WidthCase {
  int width;
  const FieldList* fields;       // the four fields alone
  const FieldList* amongOthers;  // after 2X, before a literal
};

// `values` through both lists of `c`.
void ExpectFourPerRecord(const WidthCase& c,
                         const std::vector<std::int32_t>& values,
                         const std::string& what) {
  EXPECT_EQ(Written(*c.fields, Section(values)),
            FourPerRecord(values, c.width, "", ""))
      << "width " << c.width << ", " << what;
  EXPECT_EQ(Written(*c.amongOthers, Section(values)),
            FourPerRecord(values, c.width, "  ", "|"))
      << "width " << c.width << ", " << what << " among others";
}

// Small values take a table's texts with the blanks around them, others
// are worked out digit by digit: around the bounds of both, at each width
// the table serves (4 to 8) and the one either side, in whole records of a
// list of one field and among other items, each value repeated and all of
// them mixed.
TEST(RecordWriterSections, EveryWidthRendersValuesAroundTheTableBounds) {
  const WidthCase cases[] = {
      {3, &FourI3, &SkipFourI3Bar}, {4, &FourI4, &SkipFourI4Bar},
      {5, &FourI5, &SkipFourI5Bar}, {6, &FourI6, &SkipFourI6Bar},
      {7, &FourI7, &SkipFourI7Bar}, {8, &FourI8, &SkipFourI8Bar},
      {9, &FourI9, &SkipFourI9Bar},
  };
  const std::vector<std::int32_t> values = {
      0,     7,     10, 99,   100,   999,      1000,  8191,  8192,     9999,
      10000, 99999, -1, -999, -1000, 99999999, Max32, Min32, 12345678, 3000};
  for (const WidthCase& c : cases) {
    for (const std::int32_t value : values) {
      ExpectFourPerRecord(c, std::vector<std::int32_t>(9, value),
                          "value " + std::to_string(value));
    }
    ExpectFourPerRecord(c, values, "all values");
  }
}

TEST(RecordWriterSections, HitListOfManyRecords) {
  constexpr FieldList hitList = "15I5";
  std::vector<std::int32_t> values;
  for (std::int32_t i = 2986; i <= 3000; ++i) values.push_back(i);
  values.insert(values.end(), values.begin(), values.end());
  values.push_back(1);
  const std::string fifteen =
      " 2986 2987 2988 2989 2990 2991 2992 2993 2994 2995 2996 2997 2998 "
      "2999 3000\r\n";
  EXPECT_EQ(Written(hitList, Section(values)), fifteen + fifteen + "    1\r\n");
}

}  // namespace
}  // namespace prognoz
