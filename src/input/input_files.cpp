#include "input/input_files.h"

#include "input/draw_history_reader.h"
#include "input/forecast_reader.h"
#include "input/input_records.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// Reports the refusal that `outcome` holds, if any; returns whether there
// was none.
bool AcceptOrRefuse(InputRecords& records, const InputOutcome& outcome,
                    const ReadShape& shape) {
  if (!outcome.quantity.empty()) {
    records.ReportOverCapacity(shape.layout.header, shape.numbersPerRow,
                               outcome);
    return false;
  }
  if (outcome.failure == FailureNumber::None) return true;
  records.ReportFailure(outcome.failure, records.FailedRecord(shape.layout),
                        shape.layout, shape.announced);
  return false;
}

}  // namespace

InputOutcome TryReadHistoryFile(const InputFile& file, DrawHistory& history) {
  MemoryChannel channel(file.bytes, MemoryChannel::Mode::ReadOnly);
  TextUnit unit(UnitKind::File, file.name, channel, channel);
  return TryReadDrawHistory(unit, history);
}

InputOutcome TryReadForecastFile(const InputFile& file, ForecastSet& forecast) {
  MemoryChannel channel(file.bytes, MemoryChannel::Mode::ReadOnly);
  TextUnit unit(UnitKind::File, file.name, channel, channel);
  return TryReadForecastSet(unit, forecast);
}

bool ReadHistoryFile(const InputFile& file, DrawHistory& history,
                     MessageList& messages) {
  InputRecords records(file, messages);
  if (!records.Opened()) return false;
  const InputOutcome outcome = TryReadHistoryFile(file, history);
  return AcceptOrRefuse(records, outcome, HistoryShape(history));
}

bool ReadForecastFile(const InputFile& file, ForecastSet& forecast,
                      MessageList& messages) {
  InputRecords records(file, messages);
  if (!records.Opened()) return false;
  const InputOutcome outcome = TryReadForecastFile(file, forecast);
  return AcceptOrRefuse(records, outcome, ForecastShape(forecast));
}

}  // namespace prognoz
