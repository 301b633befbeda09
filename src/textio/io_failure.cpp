#include "textio/io_failure.h"

#include <charconv>

namespace prognoz {
namespace {

struct FailureText {
  FailureNumber number;
  std::string_view message;
};

constexpr FailureText FailureTexts[] = {
    {FailureNumber::OpenRefused, "the file cannot be opened"},
    {FailureNumber::AccessDenied, "access to the file is denied"},
    {FailureNumber::FileNotFound, "file not found"},
    {FailureNumber::TooManyFiles, "too many open files"},
    {FailureNumber::InvalidNumber, "invalid integer"},
    {FailureNumber::Overflow, "integer overflow"},
    {FailureNumber::SecondBaseMark, "a second '#' in an integer"},
    {FailureNumber::BaseOutOfRange, "the base of an integer is not 2 to 36"},
    {FailureNumber::ReadError, "the system reports a read error"},
    {FailureNumber::EndOfFile, "end of file reached"},
    {FailureNumber::RepeatCountBelowOne, "repeat count below 1"},
    {FailureNumber::SecondRepeatCount, "a second repeat count"},
    {FailureNumber::WrongKindOfValue,
     "a quoted or bracketed value where an integer is expected"},
    {FailureNumber::WriteDenied, "writing to the file is denied"},
    {FailureNumber::DiskFull, "no space left on the device"},
};

}  // namespace

std::string_view FailureMessage(FailureNumber number) {
  for (const FailureText& text : FailureTexts) {
    if (text.number == number) return text.message;
  }
  return "input/output failure";
}

FailureName::FailureName(FailureNumber number) {
  constexpr std::string_view Lead = "run-time error F";
  Lead.copy(text_, Lead.size());
  const auto converted = std::to_chars(
      text_ + Lead.size(), text_ + sizeof text_, static_cast<int>(number));
  length_ = static_cast<std::size_t>(converted.ptr - text_);
}

std::string_view StatementFrame(Statement statement) {
  switch (statement) {
    case Statement::Open:
      return ": OPEN(";
    case Statement::Read:
      return ": READ(";
    case Statement::Write:
      return ": WRITE(";
  }
  return ": (";
}

}  // namespace prognoz
