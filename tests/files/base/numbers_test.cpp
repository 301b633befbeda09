// The number texts of the report: the cases that tell the rules apart.
#include "files/base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace prognoz {
namespace {

// Pairs a number with the exact text expected for it, for the tests whose cases need nothing more.
// Each test runs a table through one or two text functions, and most pass a style that sets the
// decimal mark and the grouping of thousands. The tables sit around the points where a rule
// changes: a rounding that reaches the next decade, a switch to a power of ten, or a sign that
// rounding leaves without digits.
struct NumberCase {
  double value;
  std::string text;
};

// The second argument is the number of significant digits, and trailing zeros are dropped:
// 0.0099996 with 2 digits rounds to 0.010 and is written "0.01". A whole number gets ".0" unless
// an exponent already marks it as real, as in "1e+21". NaN and infinity become "null".
TEST(ReportNumbers, RealTextKeepsTheVouchedDigitsAndReadsAsReal) {
  struct RealCase {
    double value;
    int significant;
    std::string text;
  };
  const RealCase cases[] = {
      {0, 12, "0.0"},
      {1, 6, "1.0"},  // a capped p, never the integer 1
      {6612244.9, 12, "6612244.9"},
      {13983816, 12, "13983816.0"},
      {6.75, 12, "6.75"},
      {0.1 + 0.2, 12, "0.3"},
      {1.0 / 3, 12, "0.333333333333"},
      {0.44074872609550675, 6, "0.440749"},
      {2.7536241186063314e-89, 6, "2.75362e-89"},
      {0.0058, 2, "0.0058"},
      {0.0099996, 2, "0.01"},
      {-0.5, 12, "-0.5"},
      {1e21, 12, "1e+21"},
      {std::numeric_limits<double>::quiet_NaN(), 12, "null"},
      {std::numeric_limits<double>::infinity(), 6, "null"},
  };
  for (const RealCase& c : cases)
    EXPECT_EQ(RealText(c.value, c.significant), c.text) << c.value;
}

// A no-break space, as the Russian style groups thousands with it and as
// a power of ten holds its dot.
#define NBSP "\u00A0"

// At least one decimal stays, so large values show more than four digits: 2731.52 gives "2731.5".
// The decimals follow the rounded value: 9.99996 becomes "10.00", where its decade before rounding
// would have given "10.000".
TEST(ReportNumbers, FigureTextKeepsFourSignificantDigits) {
  const NumberCase cases[] = {
      {0, "0"},
      {2731.52, "2731.5"},
      {8999999.0, "8999999.0"},
      {273.15, "273.1"},  // 273.15 is just below the half in binary
      {27.315, "27.32"},
      {1.0099, "1.010"},
      {9.99996, "10.00"},  // rounded up into the next decade
      {999.96, "1000.0"},
      {0.04, "0.04000"},
      {0.10714285714285714, "0.1071"},
      {0.000858, "0.0008580"},
      {-1.25, "-1.250"},
      {3.14159e-9, "3.142" NBSP "·" NBSP "10⁻⁹"},
      {-2.5e-12, "-2.500" NBSP "·" NBSP "10⁻¹²"},
  };
  for (const NumberCase& c : cases)
    EXPECT_EQ(FigureText(c.value, PlainNumbers), c.text) << c.value;
}

// The style changes only the marks, not the rounding. Groups are counted from the decimal comma
// leftwards and the minus is no digit, so 999,4 has no space and -1234.5 has one after the 1.
TEST(ReportNumbers, RussianStyleHasADecimalCommaAndGroupedThousands) {
  const NumberCase figures[] = {
      {13078.9, "13" NBSP "078,9"},
      {12450.0, "12" NBSP "450,0"},
      {8999999.0, "8" NBSP "999" NBSP "999,0"},
      {1470.4, "1" NBSP "470,4"},
      {999.4, "999,4"},
      {57.17, "57,17"},
      {-1234.5, "-1" NBSP "234,5"},
      {3.14159e-9, "3,142" NBSP "·" NBSP "10⁻⁹"},
  };
  for (const NumberCase& c : figures)
    EXPECT_EQ(FigureText(c.value, RussianNumbers), c.text) << c.value;
  EXPECT_EQ(FixedText(0.149, 2, RussianNumbers), "0,15");
  EXPECT_EQ(FixedText(-12345.5, 1, RussianNumbers), "-12" NBSP "345,5");
}

TEST(ReportNumbers, CountsAreExactAndGroupedInRussian) {
  struct CountCase {
    std::int64_t value;
    std::string russian;
  };
  const CountCase counts[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1" NBSP "000"},
      {12463, "12" NBSP "463"},
      {-4980, "-4" NBSP "980"},
      {3000000, "3" NBSP "000" NBSP "000"},
  };
  for (const CountCase& c : counts) {
    EXPECT_EQ(CountText(c.value, RussianNumbers), c.russian);
    // The plain style adds no grouping, so its text must equal that of IntegerText.
    EXPECT_EQ(CountText(c.value, PlainNumbers), IntegerText(c.value));
  }
}

// The sign is decided after rounding: -0.001 rounds to zero and loses it, while -0.005001 rounds
// to -0.01 and keeps it.
TEST(ReportNumbers, FixedTextNeverShowsNegativeZero) {
  EXPECT_EQ(FixedText(-0.001, 2), "0.00");
  EXPECT_EQ(FixedText(-0.0, 1), "0.0");
  EXPECT_EQ(FixedText(-0.005001, 2), "-0.01");
  EXPECT_EQ(FixedText(0.149071198499986, 2), "0.15");
  EXPECT_EQ(FixedText(-12.345, 0), "-12");
}

// From 0.01 up there are three decimals, below that two significant digits, and below 0.0001 a
// power of ten. The mantissa can carry: 9.96e-5 rounds to 10.0 and is written as 1.0 with the
// exponent -4. Values under 1e-300, 0 among them, show only the bound.
TEST(ReportNumbers, PValueTextShrinksToAPowerOfTenAndABound) {
  const NumberCase cases[] = {
      {1, "1.000"},
      {0.44074872609550675, "0.441"},
      {0.0495, "0.050"},  // still below 0.05 for the verdict
      {0.01, "0.010"},
      {0.0099, "0.0099"},
      {0.005234, "0.0052"},
      {0.000999, "0.0010"},
      {0.0001, "0.00010"},
      {9.96e-5, "1.0" NBSP "·" NBSP "10⁻⁴"},
      {1.4302e-12, "1.4" NBSP "·" NBSP "10⁻¹²"},
      {1e-300, "1.0" NBSP "·" NBSP "10⁻³⁰⁰"},
      {9e-301, "< 10⁻³⁰⁰"},
      {0, "< 10⁻³⁰⁰"},
  };
  for (const NumberCase& c : cases)
    EXPECT_EQ(PValueText(c.value, PlainNumbers), c.text) << c.value;
  EXPECT_EQ(PValueText(0.446, RussianNumbers), "0,446");
  EXPECT_EQ(PValueText(1.4302e-12, RussianNumbers),
            "1,4" NBSP "·" NBSP "10⁻¹²");
}

// Only the exponents 0 to 3 are written out; a negative one is a power from -1 on. The styles
// differ just at 1000, the one written-out power with a group to cut.
TEST(ReportNumbers, PowersOfTenAreWrittenOutUpToAThousand) {
  struct Case {
    int k;
    std::string plain;
    std::string russian;
  };
  const Case cases[] = {
      {0, "1", "1"},     {2, "100", "100"},    {3, "1000", "1" NBSP "000"},
      {4, "10⁴", "10⁴"}, {-1, "10⁻¹", "10⁻¹"}, {-12, "10⁻¹²", "10⁻¹²"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PowerOfTenText(c.k, PlainNumbers), c.plain);
    EXPECT_EQ(PowerOfTenText(c.k, RussianNumbers), c.russian);
  }
}

// MaxAmount has to keep its last hundredth, which a conversion to double on the way would lose.
TEST(ReportNumbers, AmountsAsEachReaderWritesThem) {
  struct Case {
    MinorUnits amount;
    std::string english;
    std::string russian;
  };
  const Case cases[] = {
      {275366500, "2,753,665.00", "2" NBSP "753" NBSP "665,00"},
      {100050, "1,000.50", "1" NBSP "000,50"},
      {99999, "999.99", "999,99"},
      {5, "0.05", "0,05"},
      {0, "0.00", "0,00"},
      {-177000, "-1,770.00", "-1" NBSP "770,00"},
      {MaxAmount, "92,233,720,368,547,758.07",
       "92" NBSP "233" NBSP "720" NBSP "368" NBSP "547" NBSP "758,07"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AmountText(c.amount, EnglishAmounts), c.english);
    EXPECT_EQ(AmountText(c.amount, RussianNumbers), c.russian);
  }
}

// The values are minor units with a fraction: 2063.5714 rounds to 2064 and reads "20.64". Halves
// go away from zero, so 0.5 gives "0.01" and -0.5 gives "-0.01". 1e19 does not fit MinorUnits, so
// its text cannot come from a plain cast.
TEST(ReportNumbers, ExpectedAmountsAreRoundedToTheMinorUnit) {
  const NumberCase cases[] = {
      {2063.5714, "20.64"},
      {0.5, "0.01"},
      {0.4999, "0.00"},
      {-0.5, "-0.01"},
      {-144.64, "-1.45"},
      {123456789.4, "1234567.89"},
      {1e19, "100000000000000000.00"},  // past the range of MinorUnits
  };
  for (const NumberCase& c : cases)
    EXPECT_EQ(RoundedAmountText(c.value, PlainNumbers), c.text) << c.value;
  EXPECT_EQ(RoundedAmountText(2063.5714, EnglishAmounts), "20.64");
  EXPECT_EQ(RoundedAmountText(123456789.4, RussianNumbers),
            "1" NBSP "234" NBSP "567,89");
}

}  // namespace
}  // namespace prognoz
