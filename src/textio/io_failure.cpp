/*
 * Supplies the fixed wording of a failure report: a message found by failure number, a name built
 * from that number, and the words that frame a statement. Messages and frames are views of
 * literals and stay valid for the whole run. A name lives inside its FailureName object, so its
 * text must not outlive that object.
 */
#include "textio/io_failure.h"

#include <charconv>

#include "textio/catalog_mark.h"

namespace prognoz {
namespace {

// The messages are marked for the catalog: the companion quotes them in
// the user's language, prognoz always as they stand here.
struct FailureText {
  FailureNumber number;
  const char* message;
};

constexpr FailureText FailureTexts[] = {
    {FailureNumber::OpenRefused, TrMark("the file cannot be opened")},
    {FailureNumber::AccessDenied, TrMark("access to the file is denied")},
    {FailureNumber::FileNotFound, TrMark("file not found")},
    {FailureNumber::TooManyFiles, TrMark("too many open files")},
    {FailureNumber::InvalidNumber, TrMark("invalid integer")},
    {FailureNumber::Overflow, TrMark("integer overflow")},
    {FailureNumber::SecondBaseMark, TrMark("a second '#' in an integer")},
    {FailureNumber::BaseOutOfRange,
     TrMark("the base of an integer is not 2 to 36")},
    {FailureNumber::ReadError, TrMark("the system reports a read error")},
    {FailureNumber::EndOfFile, TrMark("end of file reached")},
    {FailureNumber::RepeatCountBelowOne, TrMark("repeat count below 1")},
    {FailureNumber::SecondRepeatCount, TrMark("a second repeat count")},
    {FailureNumber::WrongKindOfValue,
     TrMark("a quoted or bracketed value where an integer is expected")},
    {FailureNumber::WriteDenied, TrMark("writing to the file is denied")},
    {FailureNumber::DiskFull, TrMark("no space left on the device")},
};

}  // namespace

std::string_view FailureMessage(FailureNumber number) {
  for (const FailureText& text : FailureTexts) {
    if (text.number == number) return text.message;
  }
  // A number without a row in the table, None among them, ends here, so the message is never
  // empty.
  return TrMark("input/output failure");
}

FailureName::FailureName(FailureNumber number) {
  constexpr std::string_view Lead = "run-time error F";
  Lead.copy(text_, Lead.size());
  // The lead takes 16 of the 24 bytes and leaves 8 for the digits: 6416 fills 4 of them, and
  // length_ becomes 20.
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
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new Statement lacks its case.
  return ": (";
}

}  // namespace prognoz
