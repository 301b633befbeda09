/*
 * Fills a table from the bytes an InputFile already holds, and words a read that stopped as a
 * refusal. The TryRead functions hand back the bare outcome; the Read functions pass that outcome
 * and the shape of the table through ReadAccepted, which collects the messages and picks the
 * status.
 */
#include "files/base/input_files.h"

#include <algorithm>

#include "files/base/input_records.h"
#include "files/base/refusal.h"
#include "input/readers.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// Reads the bytes of `file` into `table` with `read`, a reader of units.
template <class Table>
InputOutcome ReadBytes(const InputFile& file, Table& table,
                       InputOutcome (*read)(TextUnit&, Table&)) {
  // The unit runs over the held bytes, so the file itself is not opened again.
  MemoryChannel channel(file.bytes, MemoryChannel::Mode::ReadOnly);
  TextUnit unit(UnitKind::File, file.name, channel, channel);
  return read(unit, table);
}

// Reads `file` into `table` with `read`, refusing the files where prognoz
// would stop, with the refusal placed by the file's shape (`shapeOf` the
// table read).
template <class Table>
Status ReadAccepted(const InputFile& file, Table& table,
                    InputOutcome (*read)(const InputFile&, Table&),
                    ReadShape (*shapeOf)(const Table&)) {
  MessageList refusals;
  InputRecords records(file, refusals);
  if (!records.Opened()) return WithMessages(Fault::FilesRefused, refusals);
  const InputOutcome outcome = read(file, table);
  // Taken only after the read, since the shape comes from what the read left in the table; a
  // refusal does not restore the table.
  const ReadShape shape = shapeOf(table);
  // Counts over capacity are told by a named quantity, not by a failure number, so this is asked
  // first.
  if (!outcome.quantity.empty()) {
    records.ReportOverCapacity(shape.layout.header, shape.numbersPerRow,
                               outcome);
    return WithMessages(Fault::FilesRefused, refusals);
  }
  if (outcome.failure != FailureNumber::None) {
    records.ReportFailure(outcome.failure, records.FailedRecord(shape.layout),
                          shape.layout, shape.announced);
    return WithMessages(Fault::FilesRefused, refusals);
  }
  return WithMessages(Fault::None, refusals);
}

}  // namespace

int RecordsOfWholeRead(const InputOutcome& outcome, std::int32_t count) {
  // A count of 250 gives 251 records; a zero or negative count gives 1, the header alone.
  return outcome.quantity.empty() ? 1 + std::max(count, 0) : 1;
}

InputOutcome TryReadHistoryFile(const InputFile& file, DrawHistory& history) {
  return ReadBytes(file, history, TryReadDrawHistory);
}

InputOutcome TryReadForecastFile(const InputFile& file, ForecastSet& forecast) {
  return ReadBytes(file, forecast, TryReadForecastSet);
}

Status ReadHistoryFile(const InputFile& file, DrawHistory& history) {
  return ReadAccepted(file, history, TryReadHistoryFile, HistoryShape);
}

Status ReadForecastFile(const InputFile& file, ForecastSet& forecast) {
  return ReadAccepted(file, forecast, TryReadForecastFile, ForecastShape);
}

}  // namespace prognoz
