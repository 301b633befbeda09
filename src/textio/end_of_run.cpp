#include "textio/end_of_run.h"

#include <algorithm>
#include <charconv>

#include "textio/platform.h"
#include "textio/text_format.h"
#include "textio/units.h"

namespace prognoz {
namespace {

constexpr std::string_view StopLine = "Stop - Program terminated.\r\n";
constexpr int FailedStatus = 1;

// Text added piece by piece into a fixed buffer, cut at its end.
class ReportText {
 public:
  ReportText(char* out, std::size_t capacity)
      : out_(out), capacity_(capacity) {}
  void Add(std::string_view text) {
    const std::size_t take = std::min(text.size(), capacity_ - length_);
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
  std::size_t capacity_;
  std::size_t length_ = 0;
};

void WriteToErrorOutput(std::string_view bytes) {
  (void)platform::Write(platform::StandardError(), bytes.data(), bytes.size());
}

// Closes the file units in binding order, then the console. A unit whose
// last write-out fails gets its failure report, and the others are closed
// all the same. Returns whether every unit closed well.
bool CloseUnits(UnitTable& units) {
  bool closedWell = true;
  units.CloseAll([&closedWell](const TextUnit& unit, FailureNumber failure) {
    WriteToErrorOutput(
        RunFailure(failure, Statement::Write, unit.Name()).Report());
    closedWell = false;
  });
  return closedWell;
}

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

int EndOfRun(UnitTable& units) {
  // The owed line end is written, but the line counts as open until the
  // console is closed, which writes one more line end.
  if (units.Console().ConsoleLineOpen()) {
    (void)platform::Write(platform::StandardOutput(), RecordEnd,
                          RecordEndLength);
  }
  (void)platform::Write(platform::StandardOutput(), StopLine.data(),
                        StopLine.size());
  return CloseUnits(units) ? 0 : FailedStatus;
}

int EndAfterInformation(UnitTable& units) {
  CloseUnits(units);
  return 0;
}

int EndFailedRun(UnitTable& units, const RunFailure& failure) {
  WriteToErrorOutput(failure.Report());
  CloseUnits(units);
  return FailedStatus;
}

}  // namespace prognoz
