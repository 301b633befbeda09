// PluralRule: which plural form of a message a count takes, as a catalog's
// header states it: "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);".
// The expression is C over the count n: ?:, ||, &&, ==, !=, <, <=, >, >=,
// +, -, *, /, %, !, parentheses and decimal integers. A rule that is
// missing or malformed, or that divides by zero, gives English's two forms:
// 0 for one, 1 for every other count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace prognoz {

class PluralRule {
 public:
  // English's rule: nplurals=2; plural=(n != 1).
  PluralRule() = default;

  // The rule of a catalog header's "Plural-Forms:" line; English's when the
  // header has none or it is malformed.
  static PluralRule FromHeader(std::string_view header);
  // The rule of a Plural-Forms value such as "nplurals=2; plural=n != 1;";
  // English's when it is malformed.
  static PluralRule FromForms(std::string_view forms);

  // The form `count` takes, from 0 to FormCount() - 1.
  int FormOf(std::uint64_t count) const;
  // How many forms each plural message has.
  int FormCount() const { return formCount_; }
  // Whether the rule is the one the text gave, not English's in its place.
  bool Parsed() const { return !expression_.empty(); }

 private:
  int formCount_ = 2;       // nplurals
  std::string expression_;  // the plural= expression; empty for English's
};

}  // namespace prognoz
