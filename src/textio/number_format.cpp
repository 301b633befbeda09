#include "textio/number_format.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace prognoz {
namespace {

// Significant digits of a value's exact decimal form that are examined.
constexpr int ExaminedDigits = 16;
// Significant digits that are kept after rounding.
constexpr int KeptDigits = 7;

// The value as 0.D1D2... x 10^exponent, trailing zeros dropped.
struct DecimalForm {
  char digits[ExaminedDigits + 1] = {};
  int count = 0;
  int exponent = 0;
};

DecimalForm ToDecimalForm(float value) {
  DecimalForm form;
  const double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude == 0.0) {
    form.digits[0] = '0';
    form.count = 1;
    return form;
  }
  // A double holds the float exactly; its 16 significant digits, correctly
  // rounded, in the form d.ddddddddddddddde+XX.
  char text[40];
  const auto result =
      std::to_chars(text, text + sizeof text, magnitude,
                    std::chars_format::scientific, ExaminedDigits - 1);
  const char* at = text;
  form.digits[form.count++] = *at++;
  if (*at == '.') ++at;
  while (*at != 'e') form.digits[form.count++] = *at++;
  int exponent = 0;
  std::from_chars(at + 1 + (at[1] == '+' ? 1 : 0), result.ptr, exponent);
  form.exponent = exponent + 1;
  while (form.count > 1 && form.digits[form.count - 1] == '0') --form.count;
  return form;
}

// Rounds the first `count` digits of `form` half up by the digit after
// them. Returns true when the carry ran out of the first digit, which leaves
// "1" and `count` zeros: one digit more.
bool RoundAt(DecimalForm& form, int count) {
  if (count >= form.count || form.digits[count] < '5') return false;
  int at = count - 1;
  while (at >= 0 && form.digits[at] == '9') form.digits[at--] = '0';
  if (at >= 0) {
    ++form.digits[at];
    return false;
  }
  form.digits[0] = '1';
  for (int i = 1; i <= count; ++i) form.digits[i] = '0';
  return true;
}

}  // namespace

std::size_t FixedText(float value, int decimals, char* out) {
  if (!std::isfinite(value)) return 0;
  DecimalForm form = ToDecimalForm(value);
  int integerDigits = form.exponent;
  const int kept = decimals + form.exponent;
  int count = 0;  // digits of form.digits that remain
  if (kept < 0) {
    integerDigits = -decimals;
  } else {
    count = kept < KeptDigits ? kept : KeptDigits;
    if (count > form.count) count = form.count;
    if (RoundAt(form, count)) {
      ++count;
      ++integerDigits;
    }
  }

  bool nonZero = false;
  for (int i = 0; i < count; ++i) nonZero = nonZero || form.digits[i] != '0';

  std::size_t length = 0;
  if (std::signbit(value) && nonZero) out[length++] = '-';
  int next = 0;  // next digit of the string to write
  const auto Digit = [&]() { return next < count ? form.digits[next++] : '0'; };
  if (integerDigits >= 1) {
    for (int i = 0; i < integerDigits; ++i) out[length++] = Digit();
  } else if (integerDigits == 0 && count == 0 && decimals == 0) {
    out[length++] = '0';
  }
  out[length++] = '.';
  int written = 0;
  for (; written < -integerDigits && written < decimals; ++written) {
    out[length++] = '0';
  }
  for (; written < decimals; ++written) out[length++] = Digit();
  return length;
}

}  // namespace prognoz
