// Text saved in UTF-16 or UTF-32, which the companion reads as neither, so
// that it is refused by its name rather than read as bytes: told by its
// byte order mark or, without one, by the NUL bytes that ASCII characters
// have beside them in the first KiB.
#pragma once

#include <cstddef>
#include <string_view>

namespace prognoz {

// The bytes of an input's start that tell UTF-16 or UTF-32 without a mark.
inline constexpr std::size_t WideTextSample = 1024;

enum class WideText {
  None,   // neither: UTF-8, a code page, or anything else
  Utf16,  // a mark FF FE or FE FF, or every other byte NUL
  Utf32,  // a mark FF FE 00 00 or 00 00 FE FF, or two NUL bytes in every
          // four, as every character of the first 65,536 has
};

// What `bytes`, the start of an input or all of it, are.
WideText WideTextOf(std::string_view bytes);

}  // namespace prognoz
