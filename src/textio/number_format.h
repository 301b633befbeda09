// The texts of integer and fixed-point fields, before they are placed in
// their columns.
#pragma once

#include <cstddef>
#include <cstdint>

namespace prognoz {

inline constexpr std::size_t IntegerTextCapacity = 12;
inline constexpr std::size_t FixedTextCapacity = 320;

// "-" for a negative value, then the digits without leading zeros.
// `out` holds IntegerTextCapacity bytes; returns the length.
std::size_t IntegerText(std::int32_t value, char* out);

// The fixed-point text of `value` with `decimals` digits after the point:
// the value's exact decimal digits cut to at most 7 significant ones and
// rounded half away from zero, no "0" before the point below 1, no sign on
// a value that rounds to zero. `out` holds FixedTextCapacity bytes; returns
// the length, or 0 when the value is not finite.
std::size_t FixedText(float value, int decimals, char* out);

}  // namespace prognoz
