// Input/output failure numbers and their messages.
#pragma once

#include <cstddef>
#include <string_view>

namespace prognoz {

// The number printed after "F" in a failure report; None when all went well.
enum class FailureNumber : int {
  None = 0,
  OpenRefused = 6400,  // a refusal of another kind than the three below
  AccessDenied = 6414,
  FileNotFound = 6416,
  TooManyFiles = 6417,
  InvalidNumber = 6101,
  Overflow = 6100,
  SecondBaseMark = 6302,
  BaseOutOfRange = 6303,
  ReadError = 6500,
  EndOfFile = 6501,
  RepeatCountBelowOne = 6502,
  SecondRepeatCount = 6503,
  WrongKindOfValue = 6504,
  WriteDenied = 6421,
  DiskFull = 6422,
};

// The statement word of a failure report.
enum class Statement { Open, Read, Write };

// The one-line message printed after "- ". Its text is a literal marked
// for the catalog, so Tr(FailureMessage(n).data()) gives it in the user's
// language.
std::string_view FailureMessage(FailureNumber number);

// How every report names a failure: "run-time error F6416".
class FailureName {
 public:
  explicit FailureName(FailureNumber number);
  std::string_view Text() const { return {text_, length_}; }

 private:
  char text_[24] = {};  // the name, `length_` bytes of it
  std::size_t length_ = 0;
};

// ": OPEN(", ": READ(" or ": WRITE(".
std::string_view StatementFrame(Statement statement);

}  // namespace prognoz
