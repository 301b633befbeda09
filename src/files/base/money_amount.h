// Amounts of money, the prizes and ticket prices of the companion: whole
// minor units (hundredths: cents, kopecks, fillér) in 64 bits, read from a
// cell as result exports and people write them, summed exactly and refused,
// never wrapped, past the range; and written plainly, as files for scripts
// hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace prognoz {

// An amount in hundredths of its unit.
using MinorUnits = std::int64_t;
inline constexpr MinorUnits MinorPerUnit = 100;
// The largest amount held, and the most negative is its negation.
inline constexpr MinorUnits MaxAmount = std::numeric_limits<MinorUnits>::max();

// What a cell of money holds.
struct MoneyCell {
  enum class Kind {
    Amount,    // an amount, 0 or more
    NoDigits,  // empty, or text without a digit ("", "-", "n/a")
    Refused,   // digits, but not as an amount is written
  };
  Kind kind = Kind::NoDigits;
  MinorUnits amount = 0;    // Amount: the value
  std::size_t faultAt = 0;  // Refused: the byte of the text at fault
  std::string fault;        // Refused: why, as a message ends
};

// Reads `text`, UTF-8, as an amount: digits whose groups of three are cut
// by blanks (no-break and thin spaces too), apostrophes, commas or points,
// all by one of them, the first group one to three digits and not 0; a
// decimal comma or point before one or two digits at the end, or before
// three after a whole part of 0 (so "1,000" is a thousand, "1,5" one and a
// half, "1.000,5" a thousand and a half and "0.500" a half); one currency
// sign or code before or after the digits ("$1,000,000.00", "2 753 665
// Ft", "1 000,50 ₽", "EUR 12.30"). Refused: a minus sign, two signs or
// codes, anything else beside the digits or between them, a group of other
// than three digits after a separator (the Indian "1,00,000"), a first
// group of 0 before more groups ("0 500"), a third decimal other than 0
// ("0.505": amounts are hundredths), a mark that cuts both the groups and
// the decimals ("1.000.00"), and an amount past MaxAmount.
MoneyCell ReadMoneyCell(std::string_view text);

// a + b, or none when the sum would pass MaxAmount either way.
std::optional<MinorUnits> AmountSum(MinorUnits a, MinorUnits b);

// amount * times for times >= 0, or none past MaxAmount either way.
std::optional<MinorUnits> AmountTimes(MinorUnits amount, std::int64_t times);

// The amount with a point and both decimals, without grouping:
// "2753665.00", "-12.30".
std::string PlainAmountText(MinorUnits amount);

// The amount with a point and its decimals only when they are not zero:
// "2753665", "1000.50".
std::string ShortAmountText(MinorUnits amount);

}  // namespace prognoz
