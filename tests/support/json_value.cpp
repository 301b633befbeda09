/*
 * Parses JSON text by recursive descent and answers lookups in the resulting tree. One cursor,
 * at_, moves forward through the text as Value calls itself for nested members and elements, and
 * any mismatch throws with the cursor's offset. Scalars are kept as text, so numbers are converted
 * only when Integer or Number is called.
 */
#include "support/json_value.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace prognoz::tests {

class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : text_(text) {}

  JsonValue Document() {
    JsonValue value = Value();
    SkipBlanks();
    if (at_ != text_.size()) Fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("JSON at offset " + std::to_string(at_) + ": " +
                             what);
  }

  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                  text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }

  // Blanks before `c` are consumed even when `c` is not there, so a failed Take may still move the
  // cursor up to the next token.
  bool Take(char c) {
    SkipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  void Expect(char c) {
    if (!Take(c)) Fail(std::string("'") + c + "' expected");
  }

  // Skips no blanks, unlike Take. Near the end of the text substr gives a shorter piece, which
  // simply compares unequal.
  bool TakeWord(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  // The four hex digits of a u escape (a backslash, u and the digits), from
  // `at_`.
  unsigned HexEscape() {
    unsigned code = 0;
    const auto [end, error] = std::from_chars(
        text_.data() + at_, text_.data() + std::min(at_ + 4, text_.size()),
        code, 16);
    // from_chars stops at the first character that is no hex digit, so "12zz" converts without an
    // error but ends two characters early; only the check of `end` rejects it.
    if (error != std::errc() || end != text_.data() + at_ + 4)
      Fail("four hex digits expected");
    at_ += 4;
    return code;
  }

  // The code point of a u escape whose backslash and u are read, a
  // surrogate pair taken whole.
  unsigned EscapedCodePoint() {
    const unsigned code = HexEscape();
    if (code < 0xD800 || code > 0xDBFF) return code;
    if (!TakeWord("\\u")) Fail("a low surrogate expected");
    const unsigned low = HexEscape();
    if (low < 0xDC00 || low > 0xDFFF) Fail("a low surrogate expected");
    // Each half carries ten bits above the first 0x10000 code points: D83D and DE00 give 0x10000 +
    // 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }

  // Puts the high bits in the lead byte and six bits in each byte after it: 0x416 becomes 0xD0
  // 0x96.
  static void AppendUtf8(unsigned code, std::string& text) {
    const auto byte = [](unsigned bits) { return static_cast<char>(bits); };
    if (code < 0x80) {
      text += byte(code);
    } else if (code < 0x800) {
      text += byte(0xC0 | (code >> 6));
      text += byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += byte(0xE0 | (code >> 12));
      text += byte(0x80 | ((code >> 6) & 0x3F));
      text += byte(0x80 | (code & 0x3F));
    } else {
      text += byte(0xF0 | (code >> 18));
      text += byte(0x80 | ((code >> 12) & 0x3F));
      text += byte(0x80 | ((code >> 6) & 0x3F));
      text += byte(0x80 | (code & 0x3F));
    }
  }

  std::string String() {
    Expect('"');
    std::string value;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (c == '\\') {
        // A backslash that ends the text leaves the loop, and the Expect after it then reports the
        // missing quote.
        if (at_ >= text_.size()) break;
        const char escaped = text_[at_++];
        switch (escaped) {
          case 'n':
            c = '\n';
            break;
          case 't':
            c = '\t';
            break;
          case 'r':
            c = '\r';
            break;
          case 'b':
            c = '\b';
            break;
          case 'f':
            c = '\f';
            break;
          case 'u':
            AppendUtf8(EscapedCodePoint(), value);
            // The code point's bytes are already in `value`, so the append of `c` below must be
            // skipped.
            continue;
          // An escaped quote, backslash or slash stands for itself, and so does any other
          // character not listed above.
          default:
            c = escaped;
        }
      }
      value += c;
    }
    Expect('"');
    return value;
  }

  JsonValue Value() {
    SkipBlanks();
    if (at_ >= text_.size()) Fail("a value expected");
    JsonValue value;
    const char c = text_[at_];
    if (c == '{') {
      value.kind_ = JsonValue::Kind::Object;
      ++at_;
      // The empty object is settled here because the loop below demands a member first; this also
      // makes a comma before the closing brace an error.
      if (Take('}')) return value;
      do {
        SkipBlanks();
        std::string name = String();
        Expect(':');
        // Members stay in the order of the text and repeated names are all kept; lookups by name
        // return the first.
        value.members_.emplace_back(std::move(name), Value());
      } while (Take(','));
      Expect('}');
    } else if (c == '[') {
      value.kind_ = JsonValue::Kind::Array;
      ++at_;
      if (Take(']')) return value;
      do {
        value.elements_.push_back(Value());
      } while (Take(','));
      Expect(']');
    } else if (c == '"') {
      value.kind_ = JsonValue::Kind::String;
      value.text_ = String();
    } else if (TakeWord("true") || TakeWord("false")) {
      value.kind_ = JsonValue::Kind::Boolean;
      // `c` is still the word's first letter, though TakeWord has moved the cursor past it.
      value.text_ = c == 't' ? "true" : "false";
    } else if (TakeWord("null")) {
      value.kind_ = JsonValue::Kind::Null;
    } else {
      // Only gathers the characters a number may have. Whether they form one is decided by Integer
      // and Number, so "1-2" passes here and throws there.
      const std::size_t start = at_;
      while (at_ < text_.size() &&
             std::string_view("+-.eE0123456789").find(text_[at_]) !=
                 std::string_view::npos)
        ++at_;
      if (at_ == start) Fail("a value expected");
      value.kind_ = JsonValue::Kind::Number;
      value.text_ = std::string(text_.substr(start, at_ - start));
    }
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;  // the next character to read
};

JsonValue JsonValue::Parse(std::string_view text) {
  return JsonParser(text).Document();
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
  for (const auto& [memberName, value] : members_)
    if (memberName == name) return value;
  throw std::runtime_error("no JSON member '" + std::string(name) + "'");
}

const JsonValue* JsonValue::Find(std::string_view name) const {
  for (const auto& [memberName, value] : members_)
    if (memberName == name) return &value;
  return nullptr;
}

const JsonValue& JsonValue::operator[](std::size_t index) const {
  if (index >= elements_.size())
    throw std::runtime_error("no JSON element " + std::to_string(index));
  return elements_[index];
}

std::size_t JsonValue::Size() const {
  // Null, booleans, numbers and strings have no elements, so their size is 0.
  return kind_ == Kind::Object ? members_.size() : elements_.size();
}

std::int64_t JsonValue::Integer() const {
  std::int64_t value = 0;
  const auto [end, error] =
      std::from_chars(text_.data(), text_.data() + text_.size(), value);
  // The whole text must be used up: for "1.5" or "1e3" from_chars stops after the 1, and the value
  // is refused instead of being cut to 1.
  if (kind_ != Kind::Number || error != std::errc() ||
      end != text_.data() + text_.size())
    throw std::runtime_error("not a JSON integer: '" + text_ + "'");
  return value;
}

double JsonValue::Number() const {
  double value = 0;
  const auto [end, error] =
      std::from_chars(text_.data(), text_.data() + text_.size(), value);
  if (kind_ != Kind::Number || error != std::errc() ||
      end != text_.data() + text_.size())
    throw std::runtime_error("not a JSON number: '" + text_ + "'");
  return value;
}

}  // namespace prognoz::tests
