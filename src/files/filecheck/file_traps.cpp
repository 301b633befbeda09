#include "files/filecheck/file_traps.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/draw_number_gaps.h"
#include "files/base/input_files.h"
#include "files/base/number_rules.h"
#include "files/base/translation.h"
#include "files/filecheck/line_end_traps.h"
#include "files/filecheck/record_traps.h"
#include "input/layouts.h"
#include "input/tables.h"

namespace prognoz {
namespace {

// Numbers outside 1..`highest` and numbers repeated within one record;
// `numbers` stand in the fields from `firstField` on.
void CheckRecordNumbers(const LinePlace& place, const RecordColumns& columns,
                        int firstField, std::span<const std::int32_t> numbers,
                        int highest, RangeOrigin origin, GroupKind group,
                        MessageList& findings) {
  PlacedNumber placed[MaxNumbers];
  const std::size_t count = std::min(numbers.size(), std::size(placed));
  for (std::size_t j = 0; j < count; ++j) {
    placed[j] = {
        .value = numbers[j],
        .text = {},
        .column = columns.fields[firstField + static_cast<int>(j)].first};
  }
  CheckGroupNumbers(std::span<const PlacedNumber>(placed, count), highest,
                    origin, group, place, findings);
}

// A header value prognoz takes although it leaves nothing to read: one
// below `low`, which `below` says.
void CheckHeaderMinimum(const LinePlace& place, const RecordColumns& columns,
                        int field, std::int32_t value, std::int32_t low,
                        const std::string& below, MessageList& findings) {
  if (value >= low) return;
  findings.Add(place.file, place.line, columns.fields[field].first, below);
}

// How many records the reader took whole: the header and every record it
// announces, only the header when its counts are refused, or those before
// the record a read failure stopped on. When that is none, the failure on
// the header is reported.
int RecordsTaken(const InputOutcome& outcome, CheckedRecords& records,
                 const ReadShape& shape, std::int32_t count) {
  if (outcome.failure == FailureNumber::None) {
    return RecordsOfWholeRead(outcome, count);
  }
  const int taken = records.FailedRecord(shape.layout);
  if (taken == 0) records.ReportFailure(outcome.failure, 0, shape.layout, {});
  return taken;
}

// The counts of the lines of `file`, the records counted from record
// `from` on: as they were counted while the file was read to its end, or,
// for a file made in memory, counted now.
LineCounts LinesOf(const InputFile& file, int from) {
  return file.lines ? *file.lines : CountLines(file.bytes, from);
}

// The widest values the report's three-column fields show: the number of
// draws checked and the draw numbers of the checked range's line.
constexpr std::int32_t MaxThreeColumns = 999;

// Notes what Rezult.txt will show as asterisks for a history read whole:
// the count of checked draws beyond three columns, and draw numbers beyond
// the three columns the line of the checked range gives them.
void NoteAsterisks(const std::string& file, const RecordColumns& header,
                   const DrawHistory& history, MessageList& notes) {
  const std::int32_t count = history.drawCount;
  if (count > MaxThreeColumns) {
    // TRANSLATORS: "С N ... до N ..." below is a line of Rezult.txt, as
    // prognoz writes it in Russian.
    notes.Add(file, 1, header.fields[2].first,
              PluralMessage("note: %1$d draw record: Rezult.txt has three "
                            "columns for the number of draws checked and "
                            "shows *** there when more than %2$d are "
                            "checked (from a row before %3$d)",
                            "note: %1$d draw records: Rezult.txt has three "
                            "columns for the number of draws checked and "
                            "shows *** there when more than %2$d are "
                            "checked (from a row before %3$d)",
                            count, count, MaxThreeColumns,
                            count - MaxThreeColumns + 1));
  }
  int above = 0;
  int firstRow = 0;
  for (int row = 0; row < count; ++row) {
    if (history.drawNumber[row] <= MaxThreeColumns) continue;
    if (above++ == 0) firstRow = row;
  }
  if (above == 0) return;
  notes.Add(file, firstRow + 2, 1,
            PluralMessage("note: %1$d draw number is above %2$d, the first "
                          "on this line: the line of the checked range in "
                          "Rezult.txt (\"С N ... до N ...\") has three "
                          "columns for the first and the last draw number "
                          "checked and shows *** for such a number",
                          "note: %1$d draw numbers are above %2$d, the first "
                          "on this line: the line of the checked range in "
                          "Rezult.txt (\"С N ... до N ...\") has three "
                          "columns for the first and the last draw number "
                          "checked and shows *** for such a number",
                          above, above, MaxThreeColumns));
}

// What the forecast is checked against, once the history's header is read.
struct HistoryFacts {
  bool headerRead = false;
  std::int32_t numberRange = 0;
};

HistoryFacts CheckHistory(const InputFile& file, MessageList& findings,
                          MessageList* notes, int& recordsRead) {
  CheckedRecords records(file, findings);
  if (!records.Opened()) return {};
  const auto history = std::make_unique<DrawHistory>();
  const InputOutcome outcome = TryReadHistoryFile(file, *history);
  const ReadShape shape = HistoryShape(*history);
  const int taken = RecordsTaken(outcome, records, shape, history->drawCount);
  recordsRead = taken;
  if (taken == 0) return {};
  const std::int32_t header[] = {history->numbersPerDraw, history->numberRange,
                                 history->drawCount};
  const RecordColumns headerColumns =
      records.FindTraps(0, HistoryHeaderLine, header);
  const LinePlace headerPlace{file.name, 1};
  CheckHeaderMinimum(
      headerPlace, headerColumns, 0, history->numbersPerDraw, 1,
      Message(
          "numbers per draw %1$d is below %2$d; prognoz reads no drawn numbers",
          history->numbersPerDraw, 1),
      findings);
  CheckHeaderMinimum(
      headerPlace, headerColumns, 2, history->drawCount, 0,
      Message("draw count %1$d is below %2$d; prognoz reads no draw records",
              history->drawCount, 0),
      findings);
  const HistoryFacts facts{true, history->numberRange};
  if (!outcome.quantity.empty()) {
    records.ReportOverCapacity(shape.layout.header, shape.numbersPerRow,
                               outcome);
    return facts;
  }

  std::vector<NumberedDraw> numbered;
  for (int row = 0; row + 1 < taken; ++row) {
    std::int32_t values[MaxRecordFields] = {history->drawNumber[row]};
    std::copy_n(history->drawnNumbers[row], shape.numberFields, values + 1);
    const std::span<const std::int32_t> fields(
        values, static_cast<std::size_t>(1 + shape.numberFields));
    const RecordColumns columns =
        records.FindTraps(row + 1, DrawRecordLine, fields);
    const LinePlace place{file.name, row + 2};
    numbered.push_back(
        {history->drawNumber[row], place.line, columns.fields[0].first});
    CheckRecordNumbers(place, columns, 1, fields.subspan(1),
                       history->numberRange, RangeOrigin::Given,
                       GroupKind::Draw, findings);
    if (row > 0 && history->drawNumber[row] <= history->drawNumber[row - 1]) {
      findings.Add(
          file.name, place.line, columns.fields[0].first,
          Message("draw number %1$d does not increase (line %2$d has %3$d)",
                  history->drawNumber[row], row + 1,
                  history->drawNumber[row - 1]));
    }
  }
  if (outcome.failure != FailureNumber::None) {
    records.ReportFailure(outcome.failure, taken, shape.layout,
                          shape.announced);
  } else {
    records.FindExtraRecords(LinesOf(file, taken), history->drawCount);
    if (notes != nullptr) {
      NoteAsterisks(file.name, headerColumns, *history, *notes);
      NoteDrawNumberGaps(file.name, numbered, *notes);
    }
  }
  return facts;
}

void CheckForecast(const InputFile& file, const HistoryFacts& history,
                   MessageList& findings, int& recordsRead) {
  CheckedRecords records(file, findings);
  if (!records.Opened()) return;
  const auto forecast = std::make_unique<ForecastSet>();
  const InputOutcome outcome = TryReadForecastFile(file, *forecast);
  const ReadShape shape = ForecastShape(*forecast);
  const int taken =
      RecordsTaken(outcome, records, shape, forecast->combinationCount);
  recordsRead = taken;
  if (taken == 0) return;
  const std::int32_t header[] = {forecast->numbersPerCombination,
                                 forecast->ignoredHeaderValue,
                                 forecast->combinationCount};
  const RecordColumns headerColumns =
      records.FindTraps(0, ForecastHeaderLine, header);
  const LinePlace headerPlace{file.name, 1};
  CheckHeaderMinimum(headerPlace, headerColumns, 0,
                     forecast->numbersPerCombination, 1,
                     Message("numbers per combination %1$d is below %2$d; "
                             "prognoz reads no numbers of a combination",
                             forecast->numbersPerCombination, 1),
                     findings);
  CheckHeaderMinimum(headerPlace, headerColumns, 2, forecast->combinationCount,
                     0,
                     Message("combination count %1$d is below %2$d; prognoz "
                             "reads no combination records",
                             forecast->combinationCount, 0),
                     findings);
  if (!outcome.quantity.empty()) {
    records.ReportOverCapacity(shape.layout.header, shape.numbersPerRow,
                               outcome);
    return;
  }

  // Without the history's range, only what no two-column field holds is
  // out of range.
  const int highest = history.headerRead ? history.numberRange : MaxFieldNumber;
  const RangeOrigin origin =
      history.headerRead ? RangeOrigin::History : RangeOrigin::Given;
  for (int row = 0; row + 1 < taken; ++row) {
    const std::span<const std::int32_t> fields(
        forecast->combinations[row],
        static_cast<std::size_t>(shape.numberFields));
    const RecordColumns columns =
        records.FindTraps(row + 1, CombinationRecordLine, fields);
    CheckRecordNumbers({file.name, row + 2}, columns, 0, fields, highest,
                       origin, GroupKind::Combination, findings);
  }
  if (outcome.failure != FailureNumber::None) {
    records.ReportFailure(outcome.failure, taken, shape.layout,
                          shape.announced);
  } else {
    records.FindExtraRecords(LinesOf(file, taken), forecast->combinationCount);
  }
}

}  // namespace

Status CheckInputFiles(const InputFile& history, const InputFile& forecast,
                       RecordsRead* read, MessageList* notes) {
  RecordsRead counted;
  MessageList findings;
  const HistoryFacts facts =
      CheckHistory(history, findings, notes, counted.history);
  FindLoneCarriageReturns(history.name, LinesOf(history, 0), findings);
  CheckForecast(forecast, facts, findings, counted.forecast);
  FindLoneCarriageReturns(forecast.name, LinesOf(forecast, 0), findings);
  if (read != nullptr) *read = counted;
  return WithMessages(findings.Count() > 0 ? Fault::FilesRefused : Fault::None,
                      findings);
}

}  // namespace prognoz
