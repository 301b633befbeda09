// The two ways a run ends: complete, or stopped by an input/output failure.
// Both close every unit in the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textio/io_failure.h"

namespace prognoz {

// Ends a complete run: "Stop - Program terminated." on the console, every
// unit closed, exit status 0.
[[noreturn]] void EndOfRun();

// Ends the run after an input/output failure: the failure report on the
// error output, every unit closed, exit status 1.
[[noreturn]] void FailRun(FailureNumber number, Statement statement,
                          std::string_view unitName);

// Ends the run when an input file's header announces more than the tables
// hold: a message naming the file, the quantity, the value and the limit on
// the error output, then every unit closed as FailRun does, exit status 1.
[[noreturn]] void StopOverCapacity(std::string_view fileName,
                                   std::string_view quantity,
                                   std::int32_t announced, std::int32_t limit);

// The failure report's bytes, as FailRun writes them to the error output.
// Returns the length; `out` must hold FailureReportCapacity bytes.
inline constexpr std::size_t FailureReportCapacity = 256;
std::size_t FormatFailureReport(FailureNumber number, Statement statement,
                                std::string_view unitName, char* out);

// The capacity message's bytes, as StopOverCapacity writes them. Returns the
// length; `out` must hold FailureReportCapacity bytes.
std::size_t FormatCapacityReport(std::string_view fileName,
                                 std::string_view quantity,
                                 std::int32_t announced, std::int32_t limit,
                                 char* out);

}  // namespace prognoz
