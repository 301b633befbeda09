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
  void Add(std::int32_t number) {
    char digits[12] = {};
    const auto converted =
        std::to_chars(digits, digits + sizeof digits, number);
    Add(std::string_view(digits, converted.ptr - digits));
  }
  std::size_t Length() const { return length_; }

 private:
  char* out_;
  std::size_t length_ = 0;
};

// Every end of a failed run: the units closed as at a complete run, no stop
// line, exit status 1.
[[noreturn]] void EndFailedRun() {
  Units().CloseAll();
  platform::ExitProcess(1);
}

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
  report.Add("\r\nrun-time error F");
  report.Add(static_cast<std::int32_t>(number));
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
  EndFailedRun();
}

std::size_t FormatCapacityReport(std::string_view fileName,
                                 std::string_view quantity,
                                 std::int32_t announced, std::int32_t limit,
                                 char* out) {
  ReportText report(out);
  report.Add("\r\ninput too large: ");
  report.Add(fileName);
  report.Add(" announces ");
  report.Add(announced);
  report.Add(" ");
  report.Add(quantity);
  report.Add(", but at most ");
  report.Add(limit);
  report.Add(" can be held\r\n");
  return report.Length();
}

void StopOverCapacity(std::string_view fileName, std::string_view quantity,
                      std::int32_t announced, std::int32_t limit) {
  char report[FailureReportCapacity];
  const std::size_t length =
      FormatCapacityReport(fileName, quantity, announced, limit, report);
  (void)platform::Write(platform::StandardError(), report, length);
  EndFailedRun();
}

}  // namespace prognoz
