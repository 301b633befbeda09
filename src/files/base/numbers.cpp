/*
 * Turns integers, reals, amounts and probabilities into text through std::to_chars, which ignores
 * the locale. Digits are first made plain, with a point and no grouping, and Styled then puts in
 * the marks of a NumberStyle. Figures and p-values pick fixed point or a power of ten by their
 * size, and the exponent after rounding sets how many decimals they get.
 */
#include "files/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace prognoz {
namespace {

// In fixed format the largest double has 309 whole digits; with a sign and a point the buffer
// leaves 89 for decimals. A text that does not fit becomes "null". to_chars writes no terminating
// zero, so the end pointer bounds the string.
std::string Chars(double value, std::chars_format format, int precision) {
  char text[400];
  const std::to_chars_result result =
      std::to_chars(text, text + sizeof text, value, format, precision);
  if (result.ec != std::errc{}) return "null";
  return {text, result.ptr};
}

// `plain`, digits with an optional sign and point, in `style`: the point
// made the decimal mark, a whole part of four digits or more grouped.
std::string Styled(const std::string& plain, NumberStyle style) {
  const std::size_t point = plain.find('.');
  const std::size_t wholeEnd =
      point == std::string::npos ? plain.size() : point;
  const std::size_t first = plain.starts_with('-') ? 1 : 0;
  const std::size_t digits = wholeEnd - first;
  std::string text = plain.substr(0, first);
  for (std::size_t i = 0; i < digits; ++i) {
    // Counts the digits still to come: in 13078 three are left at i = 2, which gives 13,
    // separator, 078. The test for i > 0 keeps a separator from leading 123456.
    if (i > 0 && digits >= 4 && (digits - i) % 3 == 0)
      text += style.groupSeparator;
    text += plain[first + i];
  }
  if (point != std::string::npos)
    text += style.decimalMark + plain.substr(point + 1);
  return text;
}

// The exponent `k` in superscript digits: "⁻¹²".
std::string Superscript(int k) {
  static constexpr const char* Digits[] = {"⁰", "¹", "²", "³", "⁴",
                                           "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text = k < 0 ? "⁻" : "";
  for (const char digit : IntegerText(std::abs(k))) text += Digits[digit - '0'];
  return text;
}

// `magnitude` rounded to `significant` digits, as "d.ddd" and its decimal
// exponent: 9.9996 to four is "1.000" and 1.
std::pair<std::string, int> Scientific(double magnitude, int significant) {
  const std::string text =
      Chars(magnitude, std::chars_format::scientific, significant - 1);
  const std::size_t e = text.find('e');
  // "null" from Chars, an infinity and a NaN have no exponent part.
  if (e == std::string::npos) return {text, 0};
  int exponent = 0;
  const char* start = text.data() + e + 1;
  // from_chars accepts a minus but no plus, and to_chars writes "e+01" for positive exponents.
  if (*start == '+') ++start;
  std::from_chars(start, text.data() + text.size(), exponent);
  return {text.substr(0, e), exponent};
}

// Takes the exponent after rounding, since rounding can carry into a new digit. 9.9996 to four
// digits gives 1, so FigureText uses two decimals and shows "10.00"; the unrounded exponent 0
// would give "10.000", a digit too many.
int RoundedExponent(double magnitude, int significant) {
  return Scientific(magnitude, significant).second;
}

// `value` to `significant` digits times a power of ten, the dot between
// them held to its neighbours: "1.4 · 10⁻¹²".
std::string PowerText(double value, int significant, NumberStyle style) {
  const auto [mantissa, exponent] = Scientific(std::fabs(value), significant);
  return (value < 0 ? "-" : "") + Styled(mantissa, style) + "\u00A0·\u00A010" +
         Superscript(exponent);
}

}  // namespace

std::string IntegerText(std::int64_t value) {
  char text[24];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string NumberListText(std::span<const std::int32_t> numbers) {
  std::string text;
  for (const std::int32_t number : numbers) {
    if (!text.empty()) text += ", ";
    text += IntegerText(number);
  }
  return text;
}

std::string CountText(std::int64_t value, NumberStyle style) {
  return Styled(IntegerText(value), style);
}

std::string RealText(double value, int significant) {
  if (!std::isfinite(value)) return "null";
  double rounded = 0;
  // Rounds in decimal and reads the digits back, so that the shortest form below shows no more
  // than these. The precision counts digits after the first, hence the minus one.
  const std::string digits =
      Chars(value, std::chars_format::scientific, significant - 1);
  std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
  char text[32];
  std::string shortest{text,
                       std::to_chars(text, text + sizeof text, rounded).ptr};
  if (shortest.find_first_of(".e") == std::string::npos) shortest += ".0";
  return shortest;
}

std::string FixedText(double value, int decimals, NumberStyle style) {
  if (!std::isfinite(value)) return "null";
  std::string text = Chars(value, std::chars_format::fixed, decimals);
  // A small negative such as -0.004 to two decimals prints as "-0.00"; when only zeros and the
  // point follow the sign, it is dropped.
  if (text.front() == '-' &&
      text.find_first_not_of("0.", 1) == std::string::npos)
    text.erase(0, 1);
  return Styled(text, style);
}

std::string FigureText(double value, NumberStyle style) {
  if (!std::isfinite(value)) return "null";
  // Zero must leave here, or the next branch would write it as a mantissa of zeros times a power
  // of ten.
  if (value == 0) return "0";
  const double magnitude = std::fabs(value);
  if (magnitude < 1e-6) return PowerText(value, 4, style);
  const int exponent = RoundedExponent(magnitude, 4);
  // Exponent 1 (27.32) gives two decimals, exponent -4 (0.0008580) gives seven.
  return FixedText(value, exponent >= 3 ? 1 : 3 - exponent, style);
}

std::string PValueText(double p, NumberStyle style) {
  // NaN fails every comparison below and would fall through to PowerText, so it is sorted out
  // first. A p of 0 ends in the next branch.
  if (std::isnan(p)) return "null";
  if (p < 1e-300) return "< 10" + Superscript(-300);
  if (p >= 0.01) return FixedText(p, 3, style);
  // Two significant digits need 1 - exponent decimals: 0.0052 has exponent -3 and gets four.
  if (p >= 1e-4) return FixedText(p, 1 - RoundedExponent(p, 2), style);
  return PowerText(p, 2, style);
}

std::string AmountText(MinorUnits amount, NumberStyle style) {
  return Styled(PlainAmountText(amount), style);
}

std::string RoundedAmountText(double amount, NumberStyle style) {
  // 2^63 is a double, and the range of MinorUnits ends below it.
  constexpr double End = 9223372036854775808.0;
  if (!std::isfinite(amount)) return "null";
  // llround gives no specified result beyond the range of its type, so the bounds are tested on
  // the double first. Amounts past them are divided into whole units and printed with two
  // decimals.
  if (amount > -End && amount < End) {
    const auto rounded = static_cast<MinorUnits>(std::llround(amount));
    return AmountText(std::max(rounded, -MaxAmount), style);
  }
  return FixedText(amount / static_cast<double>(MinorPerUnit), 2, style);
}

std::string PowerOfTenText(int k, NumberStyle style) {
  if (k >= 0 && k <= 3) {
    std::int64_t power = 1;
    for (int i = 0; i < k; ++i) power *= 10;
    return CountText(power, style);
  }
  return "10" + Superscript(k);
}

}  // namespace prognoz
