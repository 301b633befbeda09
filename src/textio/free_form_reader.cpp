// The console's free-form read of one integer.
#include "textio/integer_builder.h"
#include "textio/record_reader.h"

namespace prognoz {
namespace {

// A token of the console line: an integer in any form that a field takes,
// or r*v (v repeated r times, which for one destination is v), converted
// character by character as the token is read.
class ConsoleToken {
 public:
  void Add(char c) {
    if (failure_ != FailureNumber::None) return;
    if (valueStarts_ && (c == '\'' || c == '"' || c == '(')) {
      failure_ = FailureNumber::WrongKindOfValue;  // text or a complex value
      return;
    }
    valueStarts_ = false;
    if (c != '*') {
      builder_.Add(c);
      return;
    }
    if (repeated_) {
      failure_ = FailureNumber::SecondRepeatCount;
      return;
    }
    repeated_ = true;
    std::int32_t count = 0;
    failure_ = builder_.Finish(count);
    if (failure_ == FailureNumber::None && count < 1) {
      failure_ = FailureNumber::RepeatCountBelowOne;
    }
    builder_ = IntegerBuilder();
    valueStarts_ = true;
  }

  // The token's value; `hasValue` is false for "r*" with nothing after it,
  // which, like a lone comma, gives no value.
  FailureNumber Finish(std::int32_t& value, bool& hasValue) const {
    if (failure_ != FailureNumber::None) return failure_;
    hasValue = !(repeated_ && builder_.Empty());
    return hasValue ? builder_.Finish(value) : FailureNumber::None;
  }

 private:
  IntegerBuilder builder_;
  FailureNumber failure_ = FailureNumber::None;
  bool valueStarts_ = true;  // the next character is a value's first
  bool repeated_ = false;    // a "*" has been met
};

enum class LinePart { Leading, Token, Rest };

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void RecordReader::ReadFreeForm(TextUnit& console, std::int32_t& destination) {
  const FailureNumber failure = TryReadFreeForm(console, destination);
  if (failure != FailureNumber::None) {
    FailRun(failure, Statement::Read, console.Name());
  }
}

// Reads line by line until a line holds something other than blanks. Each
// line is read to its end before its first item counts, because a line that
// ends in Ctrl-Z is the end of the input, whatever stands before it.
FailureNumber RecordReader::TryReadFreeForm(TextUnit& console,
                                            std::int32_t& destination) {
  console.EndConsoleLine();
  for (;;) {
    LinePart part = LinePart::Leading;
    bool noValue = false;  // the first item is a lone comma or slash
    bool afterCr = false;  // nothing after a CR is data
    char lastData = 0;     // the line's last data byte
    ConsoleToken token;
    for (;;) {
      char c = 0;
      if (const FailureNumber failure = console.Peek(c);
          failure != FailureNumber::None)
        return failure;
      console.Take();
      if (c == '\n') break;
      if (c == '\r') afterCr = true;
      if (afterCr) continue;
      lastData = c;
      if (part == LinePart::Leading) {
        if (IsBlank(c)) continue;
        noValue = c == ',' || c == '/';
        part = noValue ? LinePart::Rest : LinePart::Token;
        if (!noValue) token.Add(c);
      } else if (part == LinePart::Token) {
        if (IsBlank(c) || c == ',' || c == '/') {
          part = LinePart::Rest;
        } else {
          token.Add(c);
        }
      }
    }
    if (lastData == '\x1A') return FailureNumber::EndOfFile;
    if (part == LinePart::Leading) continue;  // an empty line
    if (noValue) return FailureNumber::None;
    std::int32_t value = 0;
    bool hasValue = false;
    const FailureNumber failure = token.Finish(value, hasValue);
    if (failure == FailureNumber::None && hasValue) destination = value;
    return failure;
  }
}

}  // namespace prognoz
