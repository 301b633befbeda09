// MessageText: the English text of a message, checked by the compiler
// against the arguments of its call: every placeholder (files/base/
// placeholder.h) has its argument, each %s a text and each %d an integer,
// and every argument has its placeholder. The check runs in a consteval
// constructor, which reaches a function that is deliberately not
// constexpr on a mismatch, so a message that does not fit its arguments
// does not compile and the function's name says why. A translation keeps
// the placeholders of its English (msgfmt --check), so it fits them too.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/base/message_format.h"
#include "files/base/placeholder.h"

namespace prognoz {

// What a placeholder shows.
enum class ArgumentKind : std::uint8_t { Text, Integer };

// A value a message takes: a text, or an integer as FormatArgument takes.
template <class T>
concept MessageArgument = std::constructible_from<FormatArgument, const T&>;

// The placeholder a value fills: %d for an integer, %s for a text.
template <MessageArgument T>
inline constexpr ArgumentKind KindOfArgument =
    std::integral<T> ? ArgumentKind::Integer : ArgumentKind::Text;

namespace message_check {

// Called only by the check below, each when a message does not fit its
// arguments; none is constexpr, so reaching one stops the compilation.
void PlaceholderIsMalformed();
void NumberedAndUnnumberedPlaceholdersAreMixed();
void PlaceholderHasNoArgument();
void PlaceholderTakesAnotherKindOfArgument();
void ArgumentHasNoPlaceholder();
void MoreArgumentsThanAMessageTakes();

// The most arguments a message takes.
inline constexpr std::size_t MaxArguments = 16;

// Checks `text` against arguments of `kinds`; `everyArgument`: each
// argument must have a placeholder (the singular form of a counted message
// may leave the count out).
template <std::size_t Count>
consteval void Check(std::string_view text,
                     const std::array<ArgumentKind, Count>& kinds,
                     bool everyArgument) {
  if (Count > MaxArguments) MoreArgumentsThanAMessageTakes();
  bool used[MaxArguments] = {};
  bool numbered = false;
  bool unnumbered = false;
  std::size_t next = 0;  // the argument of the next unnumbered placeholder
  for (std::size_t at = text.find('%'); at != std::string_view::npos;) {
    const Placeholder placeholder = ReadPlaceholder(text, at);
    if (!placeholder.valid) PlaceholderIsMalformed();
    at = text.find('%', at + placeholder.length);
    if (placeholder.percentSign) continue;
    (placeholder.number == 0 ? unnumbered : numbered) = true;
    if (numbered && unnumbered) NumberedAndUnnumberedPlaceholdersAreMixed();
    const std::size_t index =
        placeholder.number == 0 ? next++ : placeholder.number - 1;
    if (index >= Count) {
      PlaceholderHasNoArgument();
      continue;
    }
    const ArgumentKind shown = placeholder.conversion == 'd'
                                   ? ArgumentKind::Integer
                                   : ArgumentKind::Text;
    if (shown != kinds[index]) PlaceholderTakesAnotherKindOfArgument();
    used[index] = true;
  }
  for (std::size_t i = 0; i < Count && everyArgument; ++i) {
    if (!used[i]) ArgumentHasNoPlaceholder();
  }
}

}  // namespace message_check

// The English text of a message whose arguments are of `Kinds`, checked
// as `EveryArgument` says: each argument must have its placeholder, or (the
// singular form of a counted message, "one draw" beside "%d draws") it may
// be left out. Made from a string literal, or a constant that points to
// one; it only points to it.
template <bool EveryArgument, ArgumentKind... Kinds>
class CheckedText {
 public:
  // Refuses to compile unless `english` fits the arguments.
  consteval CheckedText(const char* english) : english_(english) {
    message_check::Check(english,
                         std::array<ArgumentKind, sizeof...(Kinds)>{Kinds...},
                         EveryArgument);
  }

  const char* English() const { return english_; }

 private:
  const char* english_;
};

// A message: every argument shown.
template <ArgumentKind... Kinds>
using MessageText = CheckedText<true, Kinds...>;

// The singular form of a counted message.
template <ArgumentKind... Kinds>
using SingularText = CheckedText<false, Kinds...>;

}  // namespace prognoz
