// The number texts of the report's outputs: the same digits whatever the
// process's locale, a point before the decimals, no digit grouping.
#pragma once

#include <cstdint>
#include <string>

namespace prognoz {

std::string IntegerText(std::int64_t value);

// The shortest text that reads back as exactly `value` (JSON, data values);
// "null" for a value that is not finite, which the figures never hold.
std::string ExactText(double value);

// At least four significant digits and one decimal, for expected counts,
// ratios and averages ("2731.5", "27.32", "0.0008581"); below 1e-6 in
// exponent form ("3.142e-09").
std::string FigureText(double value);

// Fixed point with `decimals` digits, never "-0.00".
std::string FixedText(double value, int decimals);

// A p-value: three decimals, "< 0.001" below that.
std::string PValueText(double p);

}  // namespace prognoz
