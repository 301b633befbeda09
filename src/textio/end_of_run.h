// How a run ends. Below the edge of the run a failure is raised as a
// RunFailure and travels up; the edge (main) ends a complete run with
// EndOfRun and a failed one with EndFailedRun. Both close every unit the
// same way and return the exit status: nothing below the edge ends the
// process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textio/io_failure.h"

namespace prognoz {

class UnitTable;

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

// Ends a complete run: "Stop - Program terminated." on the console, then
// every unit closed. Returns 0, or 1 when a unit's last write-out failed
// (its failure report then follows on the error output).
int EndOfRun(UnitTable& units);

// Ends a run that only showed the usage or the version: every unit closed,
// no stop line. Returns 0.
int EndAfterInformation(UnitTable& units);

// Ends a run that `failure` stopped: its report on the error output, then
// every unit closed as at a complete run, no stop line. Returns 1.
int EndFailedRun(UnitTable& units, const RunFailure& failure);

}  // namespace prognoz
