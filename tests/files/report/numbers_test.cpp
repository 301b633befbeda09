// The number texts of the report: the cases that tell the rules apart.
#include "files/report/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace prognoz {
namespace {

// A value and the text expected for it; the tests of ExactText and FigureText share it.
struct NumberCase {
  double value;
  std::string text;
};

// As many digits as reading back needs and no more: 17 for 0.1 + 0.2, two decimals for 6.75. NaN
// and infinity become null, since JSON has no number for them.
TEST(ReportNumbers, ExactTextReadsBackExactly) {
  const NumberCase cases[] = {
      {0, "0"},
      {6.75, "6.75"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.3333333333333333"},
      {2.7536241186063314e-89, "2.7536241186063314e-89"},
      {-0.5, "-0.5"},
      {1e21, "1e+21"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(ExactText(c.value), c.text);
}

// Large values keep one decimal even beyond four digits, and trailing zeros stay, as in 1.010.
TEST(ReportNumbers, FigureTextKeepsFourSignificantDigits) {
  const NumberCase cases[] = {
      {0, "0.0"},
      {2731.52, "2731.5"},
      {8999999.0, "8999999.0"},
      {273.15, "273.1"},  // 273.15 is just below the half in binary
      {27.315, "27.32"},
      {1.0099, "1.010"},
      {0.10714285714285714, "0.1071"},
      {0.000858, "0.0008580"},
      {-1.25, "-1.250"},
      {3.14159e-9, "3.142e-09"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(FigureText(c.value), c.text);
}

// The sign goes when rounding leaves just zeros: -0.001 gives 0.00, but -0.005001 gives -0.01.
TEST(ReportNumbers, FixedTextNeverShowsNegativeZero) {
  EXPECT_EQ(FixedText(-0.001, 2), "0.00");
  EXPECT_EQ(FixedText(-0.0, 1), "0.0");
  EXPECT_EQ(FixedText(-0.005001, 2), "-0.01");
  EXPECT_EQ(FixedText(0.149071198499986, 2), "0.15");
  EXPECT_EQ(FixedText(-12.345, 0), "-12");
}

// The bound is decided on the value before rounding: 0.000999 would round to 0.001 and is still
// given as below it.
TEST(ReportNumbers, PValueTextHasThreeDecimalsOrABound) {
  EXPECT_EQ(PValueText(1), "1.000");
  EXPECT_EQ(PValueText(0.44074872609550675), "0.441");
  EXPECT_EQ(PValueText(0.0495), "0.050");  // still below 0.05 for the verdict
  EXPECT_EQ(PValueText(0.001), "0.001");
  EXPECT_EQ(PValueText(0.000999), "< 0.001");
  EXPECT_EQ(PValueText(0), "< 0.001");
}

}  // namespace
}  // namespace prognoz
