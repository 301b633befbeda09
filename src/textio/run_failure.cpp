/*
 * Builds a failure's report as bytes inside the exception object itself, so the names passed in
 * need to live only until the constructor or factory returns. Both kinds of report are put
 * together piece by piece through a bounded writer over that buffer. The writer keeps its own
 * count, which has to be copied into the failure at the end, because Report() shows just that many
 * bytes.
 */
#include "textio/run_failure.h"

#include <algorithm>
#include <charconv>

#include "textio/text_format.h"

namespace prognoz {
namespace {

// Text added piece by piece into a fixed buffer, cut at its end.
class ReportText {
 public:
  ReportText(char* out, std::size_t capacity)
      : out_(out), capacity_(capacity) {}
  void Add(std::string_view text) {
    // length_ never passes capacity_, so the subtraction cannot wrap. With 250 of 256 bytes used,
    // a piece of 10 adds its first 6, and later pieces add nothing.
    const std::size_t take = std::min(text.size(), capacity_ - length_);
    text.copy(out_ + length_, take);
    length_ += take;
  }
  void Add(std::int32_t number) {
    // The longest int32 text, -2147483648, takes 11 characters, so the conversion always fits and
    // its error code needs no check.
    char digits[12] = {};
    const auto converted =
        std::to_chars(digits, digits + sizeof digits, number);
    Add(std::string_view(digits, converted.ptr - digits));
  }
  std::size_t Length() const { return length_; }

 private:
  char* out_;
  std::size_t capacity_;
  std::size_t length_ = 0;
};

}  // namespace

RunFailure::RunFailure(FailureNumber number, Statement statement,
                       std::string_view unitName)
    : number_(number) {
  ReportText report(report_, ReportCapacity);
  report.Add(RecordEnd);
  report.Add(FailureName(number).Text());
  report.Add(StatementFrame(statement));
  report.Add(unitName);
  report.Add(")\r\n- ");
  report.Add(FailureMessage(number));
  report.Add(RecordEnd);
  length_ = report.Length();
}

RunFailure RunFailure::OverCapacity(std::string_view fileName,
                                    std::string_view quantity,
                                    std::int32_t announced,
                                    std::int32_t limit) {
  RunFailure failure(FailureNumber::None);
  ReportText report(failure.report_, ReportCapacity);
  report.Add("\r\ninput too large: ");
  report.Add(fileName);
  report.Add(" announces ");
  report.Add(announced);
  report.Add(" ");
  report.Add(quantity);
  report.Add(", but at most ");
  report.Add(limit);
  report.Add(" can be held\r\n");
  failure.length_ = report.Length();
  return failure;
}

void FailRun(FailureNumber number, Statement statement,
             std::string_view unitName) {
  throw RunFailure(number, statement, unitName);
}

void StopOverCapacity(std::string_view fileName, std::string_view quantity,
                      std::int32_t announced, std::int32_t limit) {
  throw RunFailure::OverCapacity(fileName, quantity, announced, limit);
}

}  // namespace prognoz
