// Format: a message's C placeholders filled with typed values. A
// translation may put the values in another order ("%2$s ... %1$d"), so
// the arguments are a list of values, each of a known kind, never C
// varargs: a placeholder the list does not fill stays in the text as it was
// written, and nothing is read that was not given.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace prognoz {

// One value for a placeholder: a text (%s) or an integer (%d). The text is
// borrowed and must outlive the call to Format.
class FormatArgument {
 public:
  FormatArgument(std::string_view text) : text_(text) {}
  FormatArgument(const char* text) : text_(text) {}
  FormatArgument(const std::string& text) : text_(text) {}
  // Every integer type but bool and the character types.
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char> &&
           !std::same_as<Integer, char8_t> &&
           !std::same_as<Integer, char16_t> &&
           !std::same_as<Integer, char32_t> && !std::same_as<Integer, wchar_t>)
      FormatArgument(Integer value)
      : isInteger_(true) {
    if constexpr (std::is_signed_v<Integer>) {
      negative_ = value < 0;
      // The magnitude of the lowest value too, without overflow.
      magnitude_ = negative_ ? 0 - static_cast<std::uint64_t>(value)
                             : static_cast<std::uint64_t>(value);
    } else {
      magnitude_ = value;
    }
  }

  // Appends the value to `out`: the text, or the integer's decimal digits.
  void AppendTo(std::string& out) const;

 private:
  std::string_view text_;        // the text, when it is one
  bool isInteger_ = false;       // an integer rather than a text
  bool negative_ = false;        // the integer is below zero
  std::uint64_t magnitude_ = 0;  // the integer without its sign
};

// `format` with its placeholders replaced: %s and %d take the next
// argument, %1$s and %2$d the one they number (from 1), %% is a percent
// sign. Either kind of placeholder shows either kind of value. A
// placeholder without its argument, or one of another form (%x, %5d, a
// lone % at the end), is kept as written; arguments left over are ignored.
std::string Format(std::string_view format,
                   std::initializer_list<FormatArgument> arguments);

}  // namespace prognoz
