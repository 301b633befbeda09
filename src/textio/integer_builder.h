// IntegerBuilder: turns the characters of an integer field or token into a
// signed 32-bit value, one character at a time, so that no field or token
// needs a buffer of its own.
//
// The characters form an optional "+" or "-", then decimal digits, or the
// base form b#digits (b a decimal base from 2 to 36, nothing before "#"
// meaning 16; digits "A" to "Z" in either case for 10 to 35). No characters,
// or a sign alone, give 0.
#pragma once

#include <cstdint>

#include "textio/io_failure.h"

namespace prognoz {

class IntegerBuilder {
 public:
  // Adds the next character. Once the characters can no longer form an
  // integer, further ones are ignored and the first failure is kept.
  void Add(char c) {
    // Most characters are decimal digits of a value far from overflow.
    const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c)) -
                       static_cast<unsigned>('0');
    if (digit < 10 && base_ == 10 && failure_ == FailureNumber::None &&
        !tooLarge_ && magnitude_ <= (MaxMagnitude - 9) / 10) {
      empty_ = false;
      digits_ = true;
      magnitude_ = magnitude_ * 10 + static_cast<std::int32_t>(digit);
      return;
    }
    AddAnyCharacter(c);
  }
  // Whether no character has been added yet.
  bool Empty() const { return empty_; }
  // Stores the value of the characters added, or returns why they are no
  // integer. A magnitude of 2147483648 or more is an overflow, reported only
  // when the characters are otherwise an integer.
  FailureNumber Finish(std::int32_t& value) const;

 private:
  static constexpr std::int32_t MaxMagnitude = 2147483647;

  // Add for every character, the digits above included.
  void AddAnyCharacter(char c);

  FailureNumber failure_ = FailureNumber::None;  // the first failure met
  bool empty_ = true;                            // nothing added so far
  bool negative_ = false;                        // a leading "-"
  bool baseForm_ = false;                        // a "#" has been met
  std::int32_t base_ = 10;      // the base of the digits being added
  bool digits_ = false;         // digits since the start or the "#"
  std::int32_t magnitude_ = 0;  // their value while it fits
  bool tooLarge_ = false;       // their value passed MaxMagnitude
};

}  // namespace prognoz
