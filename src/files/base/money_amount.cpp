#include "files/base/money_amount.h"

#include <algorithm>
#include <vector>

#include "files/base/character_class.h"
#include "files/base/decimal_number.h"
#include "files/base/translation.h"
#include "platform/utf16.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// What a character of a money cell is.
enum class Kind {
  Digit,
  Blank,       // a space, a tab, a no-break, figure or thin space
  Apostrophe,  // ' or ’, between groups as the Swiss write them
  Comma,
  Point,
  Minus,  // -, − or –
  Sign,   // a currency sign: $, €, £, ₽, ...
  Letter,
  Other,
};

struct Character {
  Kind kind = Kind::Other;
  std::size_t at = 0;  // its first byte
};

bool IsCurrencySign(char32_t c) {
  return c == U'$' || (c >= 0xA2 && c <= 0xA5) || c == 0x058F || c == 0x060B ||
         c == 0x09F2 || c == 0x09F3 || c == 0x0E3F || c == 0x17DB ||
         (c >= 0x20A0 && c <= 0x20C0) || c == 0xFDFC || c == 0xFE69 ||
         c == 0xFF04 || c == 0xFFE0 || c == 0xFFE1 || c == 0xFFE5 ||
         c == 0xFFE6;
}

Kind KindOf(char32_t c) {
  if (c < 0x80 && IsDigit(static_cast<char>(c))) return Kind::Digit;
  switch (c) {
    case U' ':
    case U'\t':
    case 0x00A0:  // no-break space
    case 0x2007:  // figure space
    case 0x2008:  // punctuation space
    case 0x2009:  // thin space
    case 0x200A:  // hair space
    case 0x202F:  // narrow no-break space
      return Kind::Blank;
    case U'\'':
    case 0x2019:  // right single quotation mark
    case 0x02BC:  // modifier letter apostrophe
      return Kind::Apostrophe;
    case U',':
      return Kind::Comma;
    case U'.':
      return Kind::Point;
    case U'-':
    case 0x2212:  // minus sign
    case 0x2013:  // en dash
      return Kind::Minus;
    default:
      break;
  }
  if (IsCurrencySign(c)) return Kind::Sign;
  // A letter of any script, as codes are written (zł, Kč, Ft, руб., 円); a
  // digit that is no ASCII digit (٣, ９, ²) is no part of an amount.
  return ClassOf(c) == CharacterClass::Letter ? Kind::Letter : Kind::Other;
}

bool IsSeparator(Kind kind) {
  return kind == Kind::Blank || kind == Kind::Apostrophe ||
         kind == Kind::Comma || kind == Kind::Point;
}

MoneyCell Refusal(std::size_t at, std::string why) {
  MoneyCell cell;
  cell.kind = MoneyCell::Kind::Refused;
  cell.faultAt = at;
  cell.fault = std::move(why);
  return cell;
}

// What characters [first, last), a word beside the digits, are.
enum class Mark { Currency, TwoSigns, None };

// One currency sign or code is letters and at most one sign, and a point
// after letters ("руб.").
Mark MarkOf(const std::vector<Character>& chars, std::size_t first,
            std::size_t last) {
  int signs = 0;
  for (std::size_t i = first; i < last; ++i) {
    const Kind kind = chars[i].kind;
    if (kind == Kind::Sign) {
      ++signs;
    } else if (kind == Kind::Letter) {
      continue;
    } else if (!(kind == Kind::Point && i + 1 == last && i > first &&
                 chars[i - 1].kind == Kind::Letter)) {
      return Mark::None;
    }
  }
  return signs > 1 ? Mark::TwoSigns : Mark::Currency;
}

// The characters [first, last) before the digits or after them, split at
// blanks: each word must be a currency sign or code, and there is one at
// most on both sides together. Counts the words into `marks`; the refusal,
// if any.
std::optional<MoneyCell> CheckSide(const std::vector<Character>& chars,
                                   std::size_t first, std::size_t last,
                                   bool before, int& marks) {
  const auto twoMarks = [&](std::size_t i) {
    return Refusal(chars[i].at, Message("it has two currency signs or codes"));
  };
  std::size_t i = first;
  while (i < last) {
    if (chars[i].kind == Kind::Blank) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < last && chars[end].kind != Kind::Blank) ++end;
    for (std::size_t j = i; before && j < end; ++j) {
      if (chars[j].kind == Kind::Minus)
        return Refusal(chars[j].at, Message("an amount is never below 0"));
    }
    const Mark mark = MarkOf(chars, i, end);
    if (mark == Mark::None)
      return Refusal(chars[i].at,
                     Message("what stands beside its digits is no currency "
                             "sign or code"));
    if (mark == Mark::TwoSigns || ++marks > 1) return twoMarks(i);
    i = end;
  }
  return std::nullopt;
}

// A run of digits between separators.
struct DigitRun {
  std::size_t at = 0;      // its first byte
  std::size_t length = 0;  // its digits
};

// The digits of an amount: runs of them, each after the first behind a
// separator; the last run may be the decimals.
struct AmountDigits {
  std::vector<DigitRun> runs;
  std::vector<const Character*> separators;  // the one before each later run
  std::size_t wholeRuns = 0;                 // the runs before the decimals
  std::optional<Kind> decimalMark;           // none: no decimals
};

std::vector<Character> CharactersOf(std::string_view text) {
  std::vector<Character> chars;
  for (std::size_t at = 0; at < text.size();) {
    // An ill-formed byte is a character of its own, U+FFFD: no amount.
    const Utf8Character c = DecodeUtf8At(text, at);
    chars.push_back({KindOf(c.codePoint), at});
    at += c.length;
  }
  return chars;
}

// Whether the digits of `run` in `text` are all 0.
bool IsZeroRun(std::string_view text, const DigitRun& run) {
  const std::string_view digits = text.substr(run.at, run.length);
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// Cuts characters [first, last] of `text`, digits at both ends, into runs
// of digits and the decimals; the refusal, if any.
std::optional<MoneyCell> SplitDigits(std::string_view text,
                                     const std::vector<Character>& chars,
                                     std::size_t first, std::size_t last,
                                     AmountDigits& digits) {
  for (std::size_t i = first; i <= last; ++i) {
    const Character& c = chars[i];
    if (c.kind == Kind::Digit) {
      if (i == first || chars[i - 1].kind != Kind::Digit)
        digits.runs.push_back({c.at, 0});
      ++digits.runs.back().length;
      continue;
    }
    if (!IsSeparator(c.kind))
      return Refusal(c.at, Message("a letter or sign between its digits"));
    if (chars[i - 1].kind != Kind::Digit)
      return Refusal(c.at, Message("two separators in a row"));
    digits.separators.push_back(&c);
  }
  // The decimals: one or two digits after a last comma or point, or three
  // after a whole part of 0, which no group of thousands starts with
  // ("0.500" is a half, never five hundred).
  digits.wholeRuns = digits.runs.size();
  if (digits.separators.empty()) return std::nullopt;
  const Kind mark = digits.separators.back()->kind;
  const std::size_t places = digits.runs.back().length;
  const bool zeroWhole =
      digits.runs.size() == 2 && IsZeroRun(text, digits.runs.front());
  if ((mark == Kind::Comma || mark == Kind::Point) &&
      (places <= 2 || (places == 3 && zeroWhole))) {
    digits.decimalMark = mark;
    --digits.wholeRuns;
  }
  return std::nullopt;
}

// The groups of the whole part: cut by one separator, other than the
// decimal mark, three digits after each, one to three before the first,
// which is not 0.
std::optional<MoneyCell> CheckGroups(std::string_view text,
                                     const AmountDigits& digits) {
  const std::vector<DigitRun>& runs = digits.runs;
  for (std::size_t r = 1; r < digits.wholeRuns; ++r) {
    const Character& separator = *digits.separators[r - 1];
    if (separator.kind != digits.separators.front()->kind)
      return Refusal(separator.at,
                     Message("its digit groups are cut in two ways"));
    if (digits.decimalMark && separator.kind == *digits.decimalMark)
      return Refusal(separator.at,
                     Message("the same mark cuts its digit groups and its "
                             "decimals"));
    if (runs[r].length != 3)
      return Refusal(
          runs[r].at,
          PluralMessage("%d digit after a separator, where a group has "
                        "three and decimals one or two",
                        "%d digits after a separator, where a group has "
                        "three and decimals one or two",
                        static_cast<std::int64_t>(runs[r].length),
                        runs[r].length));
  }
  if (digits.wholeRuns > 1 && runs.front().length > 3)
    return Refusal(
        runs.front().at,
        Message("%d digits before a group separator, where a group has "
                "three at most",
                runs.front().length));
  if (digits.wholeRuns > 1 && IsZeroRun(text, runs.front()))
    return Refusal(runs.front().at,
                   Message("its first digit group is 0, which no amount "
                           "written in groups starts with"));
  return std::nullopt;
}

// The value of the digits of `text`, held within MaxAmount.
MoneyCell ValueOf(std::string_view text, const AmountDigits& digits) {
  const auto runText = [text](const DigitRun& run) {
    return text.substr(run.at, run.length);
  };
  const std::vector<DigitRun>& runs = digits.runs;
  MinorUnits cents = 0;
  if (digits.decimalMark) {
    // One decimal is tenths: "1,5" is a unit and 50 hundredths; a third
    // must be 0, as an amount is held in hundredths.
    const DigitRun& decimals = runs.back();
    if (decimals.length == 3 && text[decimals.at + 2] != '0')
      return Refusal(decimals.at + 2,
                     Message("a third decimal that is not 0, where an amount "
                             "is counted in hundredths"));
    const std::string_view places =
        runText(decimals).substr(0, std::min<std::size_t>(decimals.length, 2));
    cents = ReadDecimal<MinorUnits>(places).value_or(0) *
            (decimals.length == 1 ? 10 : 1);
  }
  // The whole part's digits without their group separators, one number.
  std::string wholeDigits;
  for (std::size_t r = 0; r < digits.wholeRuns; ++r)
    wholeDigits += runText(runs[r]);
  const std::optional<MinorUnits> whole = ReadDecimal<MinorUnits>(wholeDigits);
  if (!whole || *whole > (MaxAmount - cents) / MinorPerUnit)
    return Refusal(runs.front().at,
                   Message("more than %s, the most an amount may be",
                           PlainAmountText(MaxAmount)));
  MoneyCell cell;
  cell.kind = MoneyCell::Kind::Amount;
  cell.amount = *whole * MinorPerUnit + cents;
  return cell;
}

}  // namespace

MoneyCell ReadMoneyCell(std::string_view text) {
  const std::vector<Character> chars = CharactersOf(text);
  const auto isDigit = [](const Character& c) { return c.kind == Kind::Digit; };
  const auto first = std::find_if(chars.begin(), chars.end(), isDigit);
  if (first == chars.end()) return {};
  const auto firstDigit = static_cast<std::size_t>(first - chars.begin());
  const auto lastDigit = static_cast<std::size_t>(
      std::find_if(chars.rbegin(), chars.rend(), isDigit).base() -
      chars.begin() - 1);
  int marks = 0;
  if (auto refused = CheckSide(chars, 0, firstDigit, true, marks))
    return *refused;
  if (auto refused =
          CheckSide(chars, lastDigit + 1, chars.size(), false, marks))
    return *refused;
  AmountDigits digits;
  if (auto refused = SplitDigits(text, chars, firstDigit, lastDigit, digits))
    return *refused;
  if (auto refused = CheckGroups(text, digits)) return *refused;
  return ValueOf(text, digits);
}

std::optional<MinorUnits> AmountSum(MinorUnits a, MinorUnits b) {
  if (b > 0 ? a > MaxAmount - b : a < -MaxAmount - b) return std::nullopt;
  return a + b;
}

std::optional<MinorUnits> AmountTimes(MinorUnits amount, std::int64_t times) {
  if (times == 0 || amount == 0) return 0;
  const MinorUnits magnitude = amount < 0 ? -amount : amount;
  if (times < 0 || magnitude > MaxAmount / times) return std::nullopt;
  return amount * times;
}

std::string PlainAmountText(MinorUnits amount) {
  const bool negative = amount < 0;
  // Amounts lie within -MaxAmount..MaxAmount, so the magnitude is one too.
  const MinorUnits magnitude = negative ? -amount : amount;
  const MinorUnits cents = magnitude % MinorPerUnit;
  return (negative ? "-" : "") + std::to_string(magnitude / MinorPerUnit) +
         "." + static_cast<char>('0' + cents / 10) +
         static_cast<char>('0' + cents % 10);
}

std::string ShortAmountText(MinorUnits amount) {
  std::string text = PlainAmountText(amount);
  if (text.ends_with(".00")) text.resize(text.size() - 3);
  return text;
}

}  // namespace prognoz
