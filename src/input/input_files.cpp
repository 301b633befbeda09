#include "input/input_files.h"

#include <algorithm>
#include <string>

#include "input/draw_history_reader.h"
#include "input/forecast_reader.h"
#include "input/input_layouts.h"
#include "input/input_records.h"
#include "input/input_tables.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// What a file's reading needs besides its table: the layout its records
// are read by, the numbers per row as read, and what the header's count
// counts.
struct ReadShape {
  FileLayout layout;
  std::int32_t numbersPerRow = 0;
  std::string announced;
};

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

Outcome ReadHistoryFile(const InputFile& file, DrawHistory& history) {
  Outcome read;
  InputRecords records(file, read.messages);
  if (!records.Opened()) {
    read.refused = Refused::Files;
    return read;
  }
  MemoryChannel channel(file.bytes, MemoryChannel::Mode::ReadOnly);
  TextUnit unit(UnitKind::File, file.name, channel, channel);
  const InputOutcome outcome = TryReadDrawHistory(unit, history);
  const int numberFields = std::clamp(history.numbersPerDraw, 0, MaxNumbers);
  if (!AcceptOrRefuse(records, outcome,
                      {{HistoryHeaderLine, DrawRecordLine, 1 + numberFields},
                       history.numbersPerDraw,
                       std::to_string(history.drawCount) + " draw records"})) {
    read.refused = Refused::Files;
  }
  return read;
}

Outcome ReadForecastFile(const InputFile& file, ForecastSet& forecast) {
  Outcome read;
  InputRecords records(file, read.messages);
  if (!records.Opened()) {
    read.refused = Refused::Files;
    return read;
  }
  MemoryChannel channel(file.bytes, MemoryChannel::Mode::ReadOnly);
  TextUnit unit(UnitKind::File, file.name, channel, channel);
  const InputOutcome outcome = TryReadForecastSet(unit, forecast);
  const int numberFields =
      std::clamp(forecast.numbersPerCombination, 0, MaxNumbers);
  if (!AcceptOrRefuse(
          records, outcome,
          {{ForecastHeaderLine, CombinationRecordLine, numberFields},
           forecast.numbersPerCombination,
           std::to_string(forecast.combinationCount) +
               " combination records"})) {
    read.refused = Refused::Files;
  }
  return read;
}

}  // namespace prognoz
