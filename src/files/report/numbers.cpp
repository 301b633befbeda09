/*
 * Turns integers and doubles into report text through std::to_chars, which ignores the locale. The
 * double functions give "null" for infinities and NaN.
 */
#include "files/report/numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace prognoz {
namespace {

std::string Chars(double value, std::chars_format format, int precision) {
  char text[400];
  // 400 characters hold the largest double in fixed form, 309 digits before the point, with room
  // for some 89 decimals; a longer text ends as "null".
  const std::to_chars_result result =
      std::to_chars(text, text + sizeof text, value, format, precision);
  if (result.ec != std::errc{}) return "null";
  return {text, result.ptr};
}

}  // namespace

std::string IntegerText(std::int64_t value) {
  char text[24];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string ExactText(double value) {
  if (!std::isfinite(value)) return "null";
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return "null";
  std::string text = Chars(value, std::chars_format::fixed, decimals);
  // A small negative value can round to nothing: -0.004 with two decimals gives "-0.00", which
  // loses its sign here.
  if (text.front() == '-' &&
      text.find_first_not_of("0.", 1) == std::string::npos)
    text.erase(0, 1);
  return text;
}

std::string FigureText(double value) {
  if (!std::isfinite(value)) return "null";
  if (value == 0) return "0.0";
  const double magnitude = std::fabs(value);
  if (magnitude < 1e-6) return Chars(value, std::chars_format::scientific, 3);
  // Digits before the point, less one.
  const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  // 27.32 has exponent 1, so two decimals; 0.0008581 has -4, so seven.
  const int decimals = exponent >= 2 ? 1 : 3 - exponent;
  return FixedText(value, decimals);
}

std::string PValueText(double p) {
  if (p < 0.001) return "< 0.001";
  return FixedText(p, 3);
}

}  // namespace prognoz
