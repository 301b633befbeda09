// Fuzz target: the whole run, in this process, over memory files.
//
// The input holds up to four parts separated by "~~~~": the bytes of
// Tyraji.txt, of Prognoz.txt, what the operator types, and a setup of two
// bytes: the first one's bits make Rezult.txt read-only (1) or take away
// Rezult.txt (2), Prognoz.txt (4) or Tyraji.txt (8); the second, when not 0,
// is the free room on the disk for the report in units of 32 bytes. A part
// that is left out is empty. Rezult.txt holds an old report of its own.
//
// Every run must end with status 0 or 1, at the edge of the run as the
// program's main ends it, and close every file. Rezult.txt is the old report
// until the lottery-type line replaces it. A complete run leaves the stop lines
// on the console, no error output and a whole report; a failed run leaves a
// report on the error output, the old Rezult.txt when reading an input failed,
// and the stop line only when the report's last write-out failed after it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "memory_platform.h"
#include "run/end_of_run.h"
#include "run/program_run.h"
#include "textio/units.h"

namespace prognoz::fuzzing {
namespace {

constexpr std::string_view PartSeparator = "~~~~";
constexpr std::string_view OldReport = "an old report\r\nof two lines\r\n";
constexpr std::string_view StopText = "Stop - Program terminated.";
constexpr std::string_view StopLines = "Stop - Program terminated.\r\n\r\n";
constexpr std::string_view ReportEnd = "* * * * * * * * * * * * * * *\r\n";
// The lottery-type line's start, "ЛОТЕРЕЯ ТИПА \"" in code page 866.
constexpr std::string_view LotteryTypeStart =
    "\r\n     \x8B\x8E\x92\x85\x90\x85\x9F \x92\x88\x8F\x80 \"";
constexpr std::size_t DiskRoomUnit = 32;

enum SetupBit : unsigned char {
  ReadOnlyReport = 1,
  NoReport = 2,
  NoForecast = 4,
  NoHistory = 8,
};

struct Input {
  std::string_view history;
  std::string_view forecast;
  std::string_view typed;
  unsigned char files = 0;  // SetupBit flags
  std::size_t reportRoom = ~std::size_t{0};
};

// The text up to the next separator, taken off `rest`.
std::string_view NextPart(std::string_view& rest) {
  const std::size_t end = rest.find(PartSeparator);
  const std::string_view part = rest.substr(0, end);
  rest = end == std::string_view::npos
             ? std::string_view()
             : rest.substr(end + PartSeparator.size());
  return part;
}

Input Split(std::string_view bytes) {
  Input input;
  input.history = NextPart(bytes);
  input.forecast = NextPart(bytes);
  input.typed = NextPart(bytes);
  const std::string_view setup = NextPart(bytes);
  if (!setup.empty()) input.files = static_cast<unsigned char>(setup[0]);
  if (setup.size() > 1 && setup[1] != 0) {
    input.reportRoom = DiskRoomUnit * static_cast<unsigned char>(setup[1]);
  }
  return input;
}

// Runs the program as a new process would: fresh memory files, fresh units.
int Run(const Input& input) {
  ResetMemorySystem(input.typed);
  if ((input.files & NoHistory) == 0) {
    AddFile("Tyraji.txt", input.history, FileAccess::ReadWrite,
            ~std::size_t{0});
  }
  if ((input.files & NoForecast) == 0) {
    AddFile("Prognoz.txt", input.forecast, FileAccess::ReadWrite,
            ~std::size_t{0});
  }
  if ((input.files & NoReport) == 0) {
    AddFile("Rezult.txt", OldReport,
            (input.files & ReadOnlyReport) != 0 ? FileAccess::ReadOnly
                                                : FileAccess::ReadWrite,
            input.reportRoom);
  }
  // As the program's main does.
  UnitTable units;
  try {
    RunProgram(units);
  } catch (const RunFailure& failure) {
    return EndFailedRun(units, failure);
  }
  return EndOfRun(units);
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         text.substr(text.size() - end.size()) == end;
}

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Whether the run ended as every run must; see the top of the file.
bool EndedWell(int status) {
  const std::string_view output = StandardOutputBytes();
  const std::string_view error = StandardErrorBytes();
  const std::string_view report = FileBytes("Rezult.txt");
  if (OpenFileHandles() != 0) return false;
  // The first report line cuts the old report; a full disk may then refuse
  // the first block of the new one.
  if (report != OldReport && !report.empty() &&
      !StartsWith(report, LotteryTypeStart)) {
    return false;
  }
  if (status == 0) {
    return error.empty() && EndsWith(output, StopLines) &&
           StartsWith(report, LotteryTypeStart) &&
           (report.size() < FileSize("Rezult.txt") ||
            EndsWith(report, ReportEnd));
  }
  if (status != 1 || !EndsWith(error, "\r\n")) return false;
  // A failure while the inputs are read leaves the old report.
  const bool inputFailed = Holds(error, "READ(Tyraji.txt)") ||
                           Holds(error, "READ(Prognoz.txt)") ||
                           Holds(error, "input too large");
  if (inputFailed && FileSize("Rezult.txt") != 0 && report != OldReport) {
    return false;
  }
  // Only the write-out of the report at the very end can fail after the
  // stop line.
  const std::size_t stop = output.find(StopText);
  return stop == std::string_view::npos ||
         (output.substr(stop) == StopLines && Holds(error, ": WRITE("));
}

}  // namespace
}  // namespace prognoz::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace prognoz::fuzzing;
  const int status =
      Run(Split(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (!EndedWell(status)) __builtin_trap();
  return 0;
}
