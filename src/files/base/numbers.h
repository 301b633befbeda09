// The number texts of the reports' outputs: the same digits whatever the
// process's locale. The JSON and the page's data values take them plain (a
// point before the decimals, no grouping); the text and the page show them
// as the reader writes them, in a NumberStyle.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "files/base/money_amount.h"

namespace prognoz {

// How a reader writes a number: the decimal mark, and what stands between
// the groups of three digits of a whole part of four digits or more.
struct NumberStyle {
  const char* decimalMark;
  const char* groupSeparator;  // "" for none
};

// A point and no grouping: the JSON's form, and the English text's.
inline constexpr NumberStyle PlainNumbers{".", ""};
// A decimal comma and a no-break space between thousands: 13 078,9.
inline constexpr NumberStyle RussianNumbers{",", "\u00A0"};
// A point and a comma between thousands: the English text's amounts,
// 2,753,665.00.
inline constexpr NumberStyle EnglishAmounts{".", ","};

// Plain, for numbers that name (rows, draw numbers) and for data values.
std::string IntegerText(std::int64_t value);

// The numbers of a combination, cut by a comma and a blank: "3, 11, 17".
std::string NumberListText(std::span<const std::int32_t> numbers);

// A count as the reader writes it: exact, its thousands grouped.
std::string CountText(std::int64_t value, NumberStyle style);

// The significant digits the JSON and the page's data values give: of a
// figure from exact counts and the hypergeometric law (expected counts,
// ratios, averages), of a chance computed exactly, and of a chance the
// saddlepoint or a simulation approximates.
inline constexpr int FigureDigits = 12;
inline constexpr int ChanceDigits = 6;
inline constexpr int ApproximateDigits = 2;

// `value` rounded to `significant` digits, written as the shortest text
// that reads back as that rounded value and always as a real number, with
// a point or an exponent: "0.440749", "1.0", "2.3e-42". "null" for a value
// that is not finite, which the figures never hold.
std::string RealText(double value, int significant = FigureDigits);

// Expected counts, ratios and averages: four significant digits ("27.32",
// "0.0008580"), one decimal from 1000 up so that no whole digit is lost
// ("2731.5"), "0" for 0, and below 1e-6 a power of ten ("3.142 · 10⁻⁹").
std::string FigureText(double value, NumberStyle style);

// Fixed point with `decimals` digits, never "-0.00".
std::string FixedText(double value, int decimals,
                      NumberStyle style = PlainNumbers);

// A p-value: three decimals from 0.01 up ("0.070"), two significant
// digits below ("0.0052"), below 0.0001 two significant digits times a
// power of ten ("1.4 · 10⁻¹²"), and "< 10⁻³⁰⁰" below 10^-300.
std::string PValueText(double p, NumberStyle style);

// An amount of minor units with both decimals as the reader writes it:
// "2,753,665.00", "-1 770,00".
std::string AmountText(MinorUnits amount, NumberStyle style);

// An amount of minor units computed in floating point, such as an expected
// prize, rounded to the minor unit and written as AmountText writes it
// (past the range of MinorUnits, rounded from its double); in PlainNumbers,
// the JSON's decimal string.
std::string RoundedAmountText(double amount, NumberStyle style);

// 10^k as a scale's label: "1", "10", "100" and "1000" written out (its
// thousands grouped), the others as a power ("10⁻²", "10⁶").
std::string PowerOfTenText(int k, NumberStyle style);

}  // namespace prognoz
