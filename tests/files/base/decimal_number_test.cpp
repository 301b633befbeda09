// The decimal reader: digits alone, all of a run, leading zeros, each
// type's limit and one past it, and every sign, blank or other character
// that is no digit.
#include "files/base/decimal_number.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace prognoz {
namespace {

TEST(DecimalNumber, ReadsAllOfATextOfDigitsWithinItsType) {
  struct Case {
    std::string_view text;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"7", 7},
      {"49", 49},
      {"007", 7},
      {"0000000000000000000000000001", 1},  // more zeros than int32 digits
      {"2147483647", 2'147'483'647},        // the largest int32
      {"02147483647", 2'147'483'647},
      {"2147483648", std::nullopt},  // one past it
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},  // a sign, where the type could hold it
      {"-0", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1 2", std::nullopt},
      {"12a", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"\xD9\xA1", std::nullopt},      // ١, an Arabic-Indic digit one
      {"\xEF\xBC\x91", std::nullopt},  // １, a full-width digit one
      {std::string_view("1\0", 2), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadDecimal<std::int32_t>(c.text), c.value);
  }
}

TEST(DecimalNumber, HoldsEachTypeUpToItsLimit) {
  EXPECT_EQ(ReadDecimal<std::int64_t>("9223372036854775807"),
            INT64_C(9223372036854775807));
  EXPECT_EQ(ReadDecimal<std::int64_t>("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ReadDecimal<std::uint64_t>("18446744073709551615"),
            UINT64_C(18446744073709551615));
  EXPECT_EQ(ReadDecimal<std::uint64_t>("18446744073709551616"), std::nullopt);
  EXPECT_EQ(ReadDecimal<std::uint64_t>("-1"), std::nullopt);
  EXPECT_EQ(ReadDecimal<std::size_t>("4"), std::size_t{4});
  EXPECT_EQ(ReadDecimal<std::uint8_t>("255"), std::uint8_t{255});
  EXPECT_EQ(ReadDecimal<std::uint8_t>("256"), std::nullopt);
}

TEST(DecimalNumber, ReadsTheWholeRunOfDigitsAtTheStart) {
  struct Case {
    std::string_view text;
    std::size_t length;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"12a", 2, 12},
      {"2024-01-31", 4, 2024},
      {"1$s", 1, 1},
      {"0x10", 1, 0},
      {"00012 3", 5, 12},
      {"2147483647)", 10, 2'147'483'647},
      // Past the type: every digit is passed over, and no value.
      {"2147483648)", 10, std::nullopt},
      {"123456789012345678901234567890 and", 30, std::nullopt},
      {"", 0, std::nullopt},
      {"x1", 0, std::nullopt},
      {"-5", 0, std::nullopt},
      {"+5", 0, std::nullopt},
      {" 5", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DecimalDigits<std::int32_t> digits =
        ReadDecimalDigits<std::int32_t>(c.text);
    EXPECT_EQ(digits.length, c.length);
    EXPECT_EQ(digits.value, c.value);
  }
}

// The compiler reads the numbers of the messages it checks with the same
// reader: what it reads is what the program reads.
constexpr std::string_view CompiledTexts[] = {
    "12a",         "007", "1$s", "2147483647)", "2147483648)", "4294967296",
    "99999999999", "",    "x1",  "-5",          " 5"};
constexpr std::size_t CompiledCount = std::size(CompiledTexts);

consteval std::array<DecimalDigits<std::int32_t>, CompiledCount>
ReadWhileCompiling() {
  std::array<DecimalDigits<std::int32_t>, CompiledCount> read{};
  for (std::size_t i = 0; i < CompiledCount; ++i)
    read[i] = ReadDecimalDigits<std::int32_t>(CompiledTexts[i]);
  return read;
}

TEST(DecimalNumber, ReadsAsTheProgramDoesWhileCompiling) {
  constexpr std::array<DecimalDigits<std::int32_t>, CompiledCount> compiled =
      ReadWhileCompiling();
  static_assert(compiled[0].length == 2 && compiled[0].value == 12);
  for (std::size_t i = 0; i < CompiledCount; ++i) {
    SCOPED_TRACE(CompiledTexts[i]);
    const DecimalDigits<std::int32_t> run =
        ReadDecimalDigits<std::int32_t>(CompiledTexts[i]);
    EXPECT_EQ(compiled[i].length, run.length);
    EXPECT_EQ(compiled[i].value, run.value);
  }
}

}  // namespace
}  // namespace prognoz
