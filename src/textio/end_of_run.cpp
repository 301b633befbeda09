#include "textio/end_of_run.h"

#include <algorithm>
#include <charconv>

#include "textio/platform.h"
#include "textio/text_format.h"
#include "textio/units.h"

namespace prognoz {
namespace {

constexpr std::string_view StopLine = "Stop - Program terminated.\r\n";

class ReportText {
 public:
  explicit ReportText(char* out) : out_(out) {}
  void Add(std::string_view text) {
    const std::size_t take =
        std::min(text.size(), FailureReportCapacity - length_);
    text.copy(out_ + length_, take);
    length_ += take;
  }
  std::size_t Length() const { return length_; }

 private:
  char* out_;
  std::size_t length_ = 0;
};

}  // namespace

void EndOfRun() {
  // The owed line end is written, but the line counts as open until the
  // console is closed, which writes one more line end.
  if (Units().Console().ConsoleLineOpen()) {
    (void)platform::Write(platform::StandardOutput(), RecordEnd,
                          RecordEndLength);
  }
  (void)platform::Write(platform::StandardOutput(), StopLine.data(),
                        StopLine.size());
  Units().CloseAll();
  platform::ExitProcess(0);
}

std::size_t FormatFailureReport(FailureNumber number, Statement statement,
                                std::string_view unitName, char* out) {
  ReportText report(out);
  char digits[12] = {};
  const auto converted =
      std::to_chars(digits, digits + sizeof digits, static_cast<int>(number));
  report.Add("\r\nrun-time error F");
  report.Add(std::string_view(digits, converted.ptr - digits));
  report.Add(StatementFrame(statement));
  report.Add(unitName);
  report.Add(")\r\n- ");
  report.Add(FailureMessage(number));
  report.Add("\r\n");
  return report.Length();
}

void FailRun(FailureNumber number, Statement statement,
             std::string_view unitName) {
  char report[FailureReportCapacity];
  const std::size_t length =
      FormatFailureReport(number, statement, unitName, report);
  (void)platform::Write(platform::StandardError(), report, length);
  Units().CloseAll();
  platform::ExitProcess(1);
}

}  // namespace prognoz
