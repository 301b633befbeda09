/*
 * Checks the exact text that integer and fixed-point fields produce. Each table row passes through
 * Rendered, which writes one value as one record to a fresh in-memory file and hands back the
 * characters before the line end. Blanks count in the comparison, so the rows pin down right
 * alignment and width as well as digits.
 */
#include "textio/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "textio/memory_channel.h"
#include "textio/record_writer.h"

namespace prognoz {
namespace {

constexpr FieldList I2 = "I2";
constexpr FieldList I3 = "I3";
constexpr FieldList I5 = "I5";
constexpr FieldList I11 = "I11";
constexpr FieldList F7_2 = "F7.2";
constexpr FieldList F5_0 = "F5.0";
constexpr FieldList F12_4 = "F12.4";

// The record that one field with one value renders, without its CR LF.
template <class Value>
std::string Rendered(const FieldList& list, Value value) {
  MemoryChannel file;
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  RecordWriter::Write(unit, list, value);
  unit.Close();
  // Counts on the record ending in CR LF: I5 with 0 leaves seven bytes, and the first five are
  // returned.
  return file.Bytes().substr(0, file.Bytes().size() - 2);
}

struct IntegerCase {
  const FieldList* list;
  std::int32_t value;
  const char* rendered;
};

TEST(FieldRendering, IntegerFields) {
  // The minus sign takes a column of its own, so -9 fills I2 while -100 needs four and overflows
  // I3.
  const IntegerCase cases[] = {
      {&I5, 0, "    0"},
      {&I3, -7, " -7"},
      {&I2, 100, "**"},
      {&I3, -100, "***"},
      {&I2, 99, "99"},
      {&I2, -9, "-9"},
      {&I5, 12345, "12345"},
      {&I11, std::numeric_limits<std::int32_t>::min(), "-2147483648"},
      {&I11, std::numeric_limits<std::int32_t>::max(), " 2147483647"},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(Rendered(*c.list, c.value), c.rendered) << c.value;
  }
}

struct FixedCase {
  const FieldList* list;
  float value;
  const char* rendered;
};

TEST(FieldRendering, FixedPointFields) {
  // F7.2 leaves four columns before the point, sign included: 9999.99 fits, 10000.00 does not.
  // Exact ties round away from zero (.125 gives .13), and a negative value that rounds to zero
  // loses its sign. The zero before the point is dropped, except in F5.0, where no other digit
  // would remain.
  const FixedCase cases[] = {
      {&F7_2, 0.0f, "    .00"},
      {&F7_2, 0.25f, "    .25"},
      {&F7_2, 0.125f, "    .13"},
      {&F7_2, 0.004f, "    .00"},
      {&F7_2, 0.0625f, "    .06"},
      {&F7_2, 0.375f, "    .38"},
      {&F7_2, 0.005f, "    .00"},  // stored as 0.00499999988...
      {&F7_2, -0.004f, "    .00"},
      {&F7_2, -0.5f, "   -.50"},
      {&F7_2, 9.995f, "   9.99"},  // stored as 9.99499988...
      {&F7_2, 11.0f, "  11.00"},
      {&F7_2, 9999.99f, "9999.99"},
      {&F7_2, 10000.0f, "*******"},
      {&F7_2, 2.675f, "   2.67"},  // stored as 2.67499995...
      {&F7_2, 0.5f, "    .50"},
      {&F7_2, 3000.0f, "3000.00"},
      {&F7_2, 0.006f, "    .01"},  // rounds up into a first digit
      {&F7_2, 0.995f, "   1.00"},  // carry out of the first digit
      {&F7_2, -0.0f, "    .00"},
      {&F7_2, -999.99f, "-999.99"},
      {&F7_2, -1000.0f, "*******"},
      {&F5_0, 0.3f, "   0."},
      {&F5_0, 0.5f, "   1."},
      {&F5_0, 12.0f, "  12."},
      {&F12_4, 123456.789f, " 123456.8000"},  // 7 significant digits
      {&F12_4, 1.0e-5f, "       .0000"},
      {&F12_4, 6.0e-5f, "       .0001"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(Rendered(*c.list, c.value), c.rendered) << c.value;
  }
}

// NaN and infinity fill the whole width, just as a number too wide for its field does.
TEST(FieldRendering, ValueThatIsNotFiniteShowsAsterisks) {
  EXPECT_EQ(Rendered(F7_2, std::numeric_limits<float>::quiet_NaN()), "*******");
  EXPECT_EQ(Rendered(F7_2, std::numeric_limits<float>::infinity()), "*******");
}

}  // namespace
}  // namespace prognoz
