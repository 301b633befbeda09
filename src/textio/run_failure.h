// The one failure type of a run. Below the edge of the run a failure is
// raised as a RunFailure and travels up to the edge, which reports it and
// ends the run: nothing below the edge ends the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textio/io_failure.h"

namespace prognoz {

// An input/output failure, or an input file announcing more than the tables
// hold, on its way to the edge of the run.
class RunFailure {
 public:
  // The failure of a statement on the unit `unitName`.
  RunFailure(FailureNumber number, Statement statement,
             std::string_view unitName);
  // The refusal of an input file whose header announces more than the
  // tables hold: the file, the quantity, the value and the limit.
  static RunFailure OverCapacity(std::string_view fileName,
                                 std::string_view quantity,
                                 std::int32_t announced, std::int32_t limit);

  // The failure number; None for an input over the tables' capacity.
  FailureNumber Number() const { return number_; }
  // The bytes that go to the error output.
  std::string_view Report() const { return {report_, length_}; }

 private:
  static constexpr std::size_t ReportCapacity = 256;

  explicit RunFailure(FailureNumber number) : number_(number) {}

  FailureNumber number_;
  char report_[ReportCapacity] = {};  // the report, `length_` bytes of it
  std::size_t length_ = 0;
};

// Raises an input/output failure of a statement on the unit `unitName`.
[[noreturn]] void FailRun(FailureNumber number, Statement statement,
                          std::string_view unitName);

// Raises RunFailure::OverCapacity.
[[noreturn]] void StopOverCapacity(std::string_view fileName,
                                   std::string_view quantity,
                                   std::int32_t announced, std::int32_t limit);

}  // namespace prognoz
