/*
 * Reads a file already held in memory into its table, either returning the raw outcome or turning
 * a refusal into a message. The TryRead functions run the ordinary unit readers over the bytes;
 * the other two go through ReadAccepted, which checks that the file opened, reads it, and has
 * InputRecords work out where a failure lies.
 */
#include "input/input_files.h"

#include "input/draw_history_reader.h"
#include "input/forecast_reader.h"
#include "input/input_records.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// Reads the bytes of `file` into `table` with `read`, a reader of units.
template <class Table>
InputOutcome ReadBytes(const InputFile& file, Table& table,
                       InputOutcome (*read)(TextUnit&, Table&)) {
  // The unit reads from the file's own bytes, so the readers work as they would on any other unit.
  MemoryChannel channel(file.bytes, MemoryChannel::Mode::ReadOnly);
  TextUnit unit(UnitKind::File, file.name, channel, channel);
  return read(unit, table);
}

// Reads `file` into `table` with `read` and reports a refusal where the
// file's shape, `shapeOf` the table read, places it; whether there was none.
template <class Table>
bool ReadAccepted(const InputFile& file, Table& table, MessageList& messages,
                  InputOutcome (*read)(const InputFile&, Table&),
                  ReadShape (*shapeOf)(const Table&)) {
  InputRecords records(file, messages);
  if (!records.Opened()) return false;
  const InputOutcome outcome = read(file, table);
  // Taken after the read, because the shape depends on the header values now stored in the table;
  // they are stored even when the header is refused.
  const ReadShape shape = shapeOf(table);
  // This test must come before the one on failure: a refusal over capacity leaves failure at None,
  // and the file would otherwise count as accepted.
  if (!outcome.quantity.empty()) {
    records.ReportOverCapacity(shape.layout.header, shape.numbersPerRow,
                               outcome);
    return false;
  }
  if (outcome.failure == FailureNumber::None) return true;
  // The outcome gives the failure but not its place, so FailedRecord searches the records again
  // for the first that cannot be read.
  records.ReportFailure(outcome.failure, records.FailedRecord(shape.layout),
                        shape.layout, shape.announced);
  return false;
}

}  // namespace

InputOutcome TryReadHistoryFile(const InputFile& file, DrawHistory& history) {
  return ReadBytes(file, history, TryReadDrawHistory);
}

InputOutcome TryReadForecastFile(const InputFile& file, ForecastSet& forecast) {
  return ReadBytes(file, forecast, TryReadForecastSet);
}

bool ReadHistoryFile(const InputFile& file, DrawHistory& history,
                     MessageList& messages) {
  return ReadAccepted(file, history, messages, TryReadHistoryFile,
                      HistoryShape);
}

bool ReadForecastFile(const InputFile& file, ForecastSet& forecast,
                      MessageList& messages) {
  return ReadAccepted(file, forecast, messages, TryReadForecastFile,
                      ForecastShape);
}

}  // namespace prognoz
