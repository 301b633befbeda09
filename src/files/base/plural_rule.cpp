#include "files/base/plural_rule.h"

#include <cstddef>
#include <optional>

#include "files/base/decimal_number.h"

namespace prognoz {
namespace {

// The most forms a rule may state; languages have six at most.
constexpr int MaxFormCount = 16;
// The deepest nesting of parentheses, choices and negations read: deeper
// ones are refused before they use up the stack.
constexpr int MaxDepth = 64;
// The most digits of a constant; rules hold small ones.
constexpr std::size_t MaxConstantDigits = 18;

// Reads the expression and, where `active`, computes it, by recursive
// descent in C's order of precedence. The branch of a ?: or the right side
// of && and || that C would not evaluate is read but not computed, so that
// a division by zero there is no fault. Each reading function returns 0
// when it is inactive or the expression has failed.
class Evaluator {
 public:
  Evaluator(std::string_view text, std::uint64_t count)
      : text_(text), count_(count) {}

  // The value of the whole text; none when it is malformed or, computed,
  // divides by zero.
  std::optional<std::uint64_t> Evaluate(bool active) {
    const std::uint64_t value = Choice(active);
    SkipBlanks();
    if (failed_ || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                  text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  // Takes `token` when the text goes on with it.
  bool Take(std::string_view token) {
    SkipBlanks();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }

  // Takes the one-character operator `op` unless it begins `longer`, such
  // as '<' of "<=" or '!' of "!=".
  bool TakeAlone(char op, char longer) {
    SkipBlanks();
    if (at_ >= text_.size() || text_[at_] != op) return false;
    if (at_ + 1 < text_.size() && text_[at_ + 1] == longer) return false;
    ++at_;
    return true;
  }

  std::uint64_t Fail() {
    failed_ = true;
    return 0;
  }

  // condition ? value : value, right to left.
  std::uint64_t Choice(bool active) {
    if (++depth_ > MaxDepth) return Fail();
    const std::uint64_t condition = Or(active);
    std::uint64_t value = condition;
    if (Take("?")) {
      const std::uint64_t whenTrue = Choice(active && condition != 0);
      if (!Take(":")) return Fail();
      const std::uint64_t whenFalse = Choice(active && condition == 0);
      value = condition != 0 ? whenTrue : whenFalse;
    }
    --depth_;
    return failed_ ? 0 : value;
  }

  std::uint64_t Or(bool active) {
    std::uint64_t value = And(active);
    while (Take("||")) {
      const bool known = value != 0;
      const std::uint64_t right = And(active && !known);
      value = (known || right != 0) ? 1 : 0;
    }
    return value;
  }

  std::uint64_t And(bool active) {
    std::uint64_t value = Equality(active);
    while (Take("&&")) {
      const bool known = value == 0;
      const std::uint64_t right = Equality(active && !known);
      value = (!known && right != 0) ? 1 : 0;
    }
    return value;
  }

  std::uint64_t Equality(bool active) {
    std::uint64_t value = Relation(active);
    for (;;) {
      if (Take("==")) {
        value = value == Relation(active) ? 1 : 0;
      } else if (Take("!=")) {
        value = value != Relation(active) ? 1 : 0;
      } else {
        return value;
      }
    }
  }

  std::uint64_t Relation(bool active) {
    std::uint64_t value = Sum(active);
    for (;;) {
      if (Take("<=")) {
        value = value <= Sum(active) ? 1 : 0;
      } else if (Take(">=")) {
        value = value >= Sum(active) ? 1 : 0;
      } else if (TakeAlone('<', '=')) {
        value = value < Sum(active) ? 1 : 0;
      } else if (TakeAlone('>', '=')) {
        value = value > Sum(active) ? 1 : 0;
      } else {
        return value;
      }
    }
  }

  // Arithmetic is unsigned, as the count is: it wraps, never overflows.
  std::uint64_t Sum(bool active) {
    std::uint64_t value = Product(active);
    for (;;) {
      if (Take("+")) {
        value += Product(active);
      } else if (Take("-")) {
        value -= Product(active);
      } else {
        return value;
      }
    }
  }

  std::uint64_t Product(bool active) {
    std::uint64_t value = Unary(active);
    for (;;) {
      if (Take("*")) {
        value *= Unary(active);
      } else if (Take("/") || Take("%")) {
        const bool remainder = text_[at_ - 1] == '%';
        const std::uint64_t divisor = Unary(active);
        if (!active || failed_) {
          value = 0;
        } else if (divisor == 0) {
          return Fail();
        } else {
          value = remainder ? value % divisor : value / divisor;
        }
      } else {
        return value;
      }
    }
  }

  std::uint64_t Unary(bool active) {
    if (TakeAlone('!', '=')) {
      if (++depth_ > MaxDepth) return Fail();
      const std::uint64_t value = Unary(active) == 0 ? 1 : 0;
      --depth_;
      return active && !failed_ ? value : 0;
    }
    return Primary(active);
  }

  std::uint64_t Primary(bool active) {
    if (Take("(")) {
      const std::uint64_t value = Choice(active);
      if (!Take(")")) return Fail();
      return value;
    }
    SkipBlanks();
    if (at_ < text_.size() && text_[at_] == 'n') {
      ++at_;
      return active ? count_ : 0;
    }
    const DecimalDigits<std::uint64_t> digits =
        ReadDecimalDigits<std::uint64_t>(text_.substr(at_));
    if (digits.length == 0 || digits.length > MaxConstantDigits) return Fail();
    at_ += digits.length;
    return active ? *digits.value : 0;
  }

  std::string_view text_;
  std::uint64_t count_;
  std::size_t at_ = 0;  // the next character to read
  int depth_ = 0;       // the nesting at `at_`
  bool failed_ = false;
};

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The count of forms "nplurals=" states, in one or two digits; none unless
// 1 to MaxFormCount.
std::optional<int> FormCountOf(std::string_view value) {
  const std::optional<int> count =
      value.size() <= 2 ? ReadDecimal<int>(value) : std::nullopt;
  if (!count || *count < 1 || *count > MaxFormCount) return std::nullopt;
  return count;
}

}  // namespace

PluralRule PluralRule::FromHeader(std::string_view header) {
  constexpr std::string_view Field = "Plural-Forms:";
  std::size_t lineStart = 0;
  while (lineStart < header.size()) {
    std::size_t lineEnd = header.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = header.size();
    const std::string_view line = header.substr(lineStart, lineEnd - lineStart);
    if (line.starts_with(Field)) return FromForms(line.substr(Field.size()));
    lineStart = lineEnd + 1;
  }
  return {};
}

PluralRule PluralRule::FromForms(std::string_view forms) {
  std::optional<int> formCount;
  std::string_view expression;
  while (!forms.empty()) {
    const std::size_t end = forms.find(';');
    const std::string_view part = Trimmed(forms.substr(0, end));
    forms = end == std::string_view::npos ? std::string_view()
                                          : forms.substr(end + 1);
    const std::size_t equals = part.find('=');
    if (part.empty()) continue;
    if (equals == std::string_view::npos) return {};
    const std::string_view key = Trimmed(part.substr(0, equals));
    const std::string_view value = Trimmed(part.substr(equals + 1));
    if (key == "nplurals") {
      formCount = FormCountOf(value);
      if (!formCount) return {};
    } else if (key == "plural") {
      expression = value;
    } else {
      return {};
    }
  }
  // Read once without computing: a rule that is not C is refused here.
  if (!formCount || expression.empty() ||
      !Evaluator(expression, 0).Evaluate(false)) {
    return {};
  }
  PluralRule rule;
  rule.formCount_ = *formCount;
  rule.expression_ = expression;
  return rule;
}

int PluralRule::FormOf(std::uint64_t count) const {
  std::optional<std::uint64_t> form;
  if (!expression_.empty()) form = Evaluator(expression_, count).Evaluate(true);
  if (!form) form = count == 1 ? 0 : 1;
  // As gettext does, a form the rule does not have is the first one.
  return *form < static_cast<std::uint64_t>(formCount_)
             ? static_cast<int>(*form)
             : 0;
}

}  // namespace prognoz
