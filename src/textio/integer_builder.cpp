/*
 * Converts an integer one character at a time, keeping only the value so far and a few flags. A
 * "#" turns the digits gathered so far into the base and starts the value again, with the sign
 * kept: "-2#11" gives -3.
 */
#include "textio/integer_builder.h"

#include "textio/text_chars.h"

namespace prognoz {
namespace {

// The value of a digit character in bases up to 36, or -1.
int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

}  // namespace

void IntegerBuilder::AddAnyCharacter(char c) {
  if (failure_ != FailureNumber::None) return;
  const bool first = empty_;
  // Cleared even for a sign, so a second sign is an invalid digit.
  empty_ = false;
  if (first && (c == '+' || c == '-')) {
    negative_ = c == '-';
    return;
  }
  if (c == '#') {
    if (baseForm_) {
      failure_ = FailureNumber::SecondBaseMark;
      return;
    }
    baseForm_ = true;
    if (!digits_) {
      base_ = 16;
    } else if (tooLarge_ || magnitude_ < 2 || magnitude_ > 36) {
      failure_ = FailureNumber::BaseOutOfRange;
      return;
    } else {
      base_ = magnitude_;
    }
    digits_ = false;
    magnitude_ = 0;
    return;
  }
  const int digit = DigitValue(c);
  if (digit < 0 || digit >= base_) {
    failure_ = FailureNumber::InvalidNumber;
    return;
  }
  digits_ = true;
  if (tooLarge_) return;
  // magnitude * base + digit must stay within MaxMagnitude.
  if (magnitude_ > (MaxMagnitude - digit) / base_) {
    tooLarge_ = true;
    return;
  }
  magnitude_ = magnitude_ * base_ + digit;
}

FailureNumber IntegerBuilder::Finish(std::int32_t& value) const {
  if (failure_ != FailureNumber::None) return failure_;
  if (tooLarge_) return FailureNumber::Overflow;
  value = negative_ ? -magnitude_ : magnitude_;
  return FailureNumber::None;
}

}  // namespace prognoz
