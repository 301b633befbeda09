// The console's free-form read of one integer.
#include "textio/integer_builder.h"
#include "textio/record_reader.h"
#include "textio/text_chars.h"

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

// One console line, byte by byte up to its LF: its first item, and whether
// its data ends in Ctrl-Z.
class ConsoleLine {
 public:
  void Add(char c) {
    if (c == '\r') afterCr_ = true;
    if (afterCr_) return;  // nothing after a CR is data
    lastData_ = c;
    if (part_ == Part::Leading) {
      StartItem(c);
    } else if (part_ == Part::Token) {
      if (IsBlank(c) || IsSeparator(c)) {
        part_ = Part::Rest;
      } else {
        token_.Add(c);
      }
    }
  }

  // Whether the line holds nothing but blanks.
  bool Empty() const { return part_ == Part::Leading; }
  // Whether the line's last data byte is Ctrl-Z: the end of the input.
  bool EndsInCtrlZ() const { return lastData_ == '\x1A'; }

  // Stores the first item's value, if it has one, or returns its failure.
  FailureNumber Store(std::int32_t& destination) const {
    if (noValue_) return FailureNumber::None;
    std::int32_t value = 0;
    bool hasValue = false;
    const FailureNumber failure = token_.Finish(value, hasValue);
    if (failure == FailureNumber::None && hasValue) destination = value;
    return failure;
  }

 private:
  enum class Part { Leading, Token, Rest };

  static bool IsSeparator(char c) { return c == ',' || c == '/'; }

  void StartItem(char c) {
    if (IsBlank(c)) return;
    noValue_ = IsSeparator(c);  // a lone comma or slash: no value
    part_ = noValue_ ? Part::Rest : Part::Token;
    if (!noValue_) token_.Add(c);
  }

  Part part_ = Part::Leading;
  bool afterCr_ = false;
  bool noValue_ = false;
  char lastData_ = 0;
  ConsoleToken token_;
};

// Reads the rest of the current console line, LF included, into `line`.
FailureNumber ReadLine(TextUnit& console, ConsoleLine& line) {
  for (;;) {
    char c = 0;
    if (const FailureNumber failure = console.Peek(c);
        failure != FailureNumber::None)
      return failure;
    console.Take();
    if (c == '\n') return FailureNumber::None;
    line.Add(c);
  }
}

}  // namespace

// Reads line by line until a line holds something other than blanks. Each
// line is read to its end before its first item counts, because a line that
// ends in Ctrl-Z is the end of the input, whatever stands before it.
FailureNumber RecordReader::TryReadFreeForm(TextUnit& console,
                                            std::int32_t& destination) {
  console.EndConsoleLine();
  for (;;) {
    ConsoleLine line;
    if (const FailureNumber failure = ReadLine(console, line);
        failure != FailureNumber::None)
      return failure;
    if (line.EndsInCtrlZ()) return FailureNumber::EndOfFile;
    if (!line.Empty()) return line.Store(destination);
  }
}

}  // namespace prognoz
