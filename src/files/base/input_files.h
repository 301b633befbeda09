// Tyraji.txt and Prognoz.txt read into their tables as prognoz reads them,
// and refused in the words of `prognoz-files check` where prognoz would
// stop: with the failure number and the place, or the header's count over
// what the tables hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "files/base/line_tally.h"
#include "input/read_outcome.h"
#include "platform/status.h"
#include "platform/system.h"
#include "textio/io_failure.h"

namespace prognoz {

struct DrawHistory;
struct ForecastSet;

// One input file as prognoz would find it.
struct InputFile {
  std::string name;                                 // for messages
  FailureNumber openFailure = FailureNumber::None;  // binding it failed
  FailureNumber readFailure = FailureNumber::None;  // the system's read failed
  // What prognoz reads of it, and at most a block more; what could be read
  // when a read failed. A file made in memory is all there.
  std::string bytes;
  // What stands at its name: a FIFO, a device or a socket is not read.
  platform::FileKind kind = platform::FileKind::Regular;
  // The lines of the whole file, counted from the first after those
  // prognoz reads as it was read to its end; none when it was read no
  // further than prognoz reads it, or made in memory.
  std::optional<LineCounts> lines = std::nullopt;
};

// The records a read that ended well took, the header's included: the
// header and the `count` it announces, or the header alone when its counts
// are refused.
int RecordsOfWholeRead(const InputOutcome& outcome, std::int32_t count);

// Reads the bytes of `file` into `history` as prognoz reads Tyraji.txt; the
// outcome says what stopped the reading, if anything.
InputOutcome TryReadHistoryFile(const InputFile& file, DrawHistory& history);

// The same for the forecast and Prognoz.txt.
InputOutcome TryReadForecastFile(const InputFile& file, ForecastSet& forecast);

// Reads the draw history of `file` into `history`. Refuses the files, with
// the refusal as its message, when prognoz would not read it whole.
Status ReadHistoryFile(const InputFile& file, DrawHistory& history);

// The same for the forecast.
Status ReadForecastFile(const InputFile& file, ForecastSet& forecast);

}  // namespace prognoz
