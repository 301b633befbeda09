#include "files/import_output.h"

#include <cstdint>
#include <vector>

#include "files/base/file_output.h"
#include "files/base/input_writers.h"
#include "files/base/message_format.h"
#include "files/base/prize_file.h"
#include "files/base/translation.h"
#include "files/command_io.h"
#include "input/tables.h"

namespace prognoz {
namespace {

// "1234 lines read, 2 passed over", or "300 objects read" of JSON, as the
// line that says what was written ends.
std::string LinesReadText(const ImportTally& tally) {
  if (tally.objects) {
    return PluralMessage("%d object read", "%d objects read", tally.linesRead,
                         tally.linesRead);
  }
  const std::string read = PluralMessage("%d line read", "%d lines read",
                                         tally.linesRead, tally.linesRead);
  const std::string passedOver =
      PluralMessage("%d passed over", "%d passed over", tally.linesPassedOver,
                    tally.linesPassedOver);
  // TRANSLATORS: "3624 lines read, 2 passed over".
  return Message("%1$s, %2$s", read, passedOver);
}

// What a history written holds, for the line that says so: "3000 draws,
// draw numbers 623–3622, 6 of 49; 3624 lines read, 2 passed over".
std::string DrawsWritten(const DrawHistory& history, const ImportTally& tally) {
  const std::int32_t count = history.drawCount;
  const std::string draws =
      count < tally.recordsRead
          ? PluralMessage("%1$d draw, the newest of %2$d",
                          "%1$d draws, the newest of %2$d", count, count,
                          tally.recordsRead)
          : PluralMessage("%d draw", "%d draws", count, count);
  const std::int32_t first = history.drawNumber[0];
  const std::int32_t last = history.drawNumber[count - 1];
  const std::string numbers =
      first == last ? Message("draw number %d", first)
                    : Message("draw numbers %1$d–%2$d", first, last);
  // TRANSLATORS: "3000 draws, draw numbers 623–3622, 6 of 49; 3624 lines
  // read, 2 passed over": %3$d of %4$d is the lottery, numbers per draw
  // and the number range.
  return Message("%1$s, %2$s, %3$d of %4$d; %5$s", draws, numbers,
                 history.numbersPerDraw, history.numberRange,
                 LinesReadText(tally));
}

// What a prize file written holds, for the line that says so: "the prizes
// of 300 draws, 3 hit classes each; 12 prizes not known".
// The prizes are a row per draw of `history` and hit class.
std::string PrizesWritten(const std::vector<DrawPrize>& prizes,
                          const DrawHistory& history) {
  const std::int64_t draws = history.drawCount;
  const std::int64_t perDraw =
      draws == 0 ? 0 : static_cast<std::int64_t>(prizes.size()) / draws;
  std::int64_t unknown = 0;
  for (const DrawPrize& row : prizes) unknown += row.prize ? 0 : 1;
  return Message(
      // TRANSLATORS: "the prizes of 300 draws, 3 hit classes each; 12 prizes
      // not known", said of the prize file written.
      "%1$s, %2$s; %3$s",
      PluralMessage("the prizes of %d draw", "the prizes of %d draws", draws,
                    draws),
      PluralMessage("%d hit class each", "%d hit classes each", perDraw,
                    perDraw),
      PluralMessage("%d prize not known", "%d prizes not known", unknown,
                    unknown));
}

// What a forecast written holds, for the line that says so: "40
// combinations of 6 numbers, 1..49; 41 lines read, 1 passed over".
std::string ForecastWritten(const ForecastSet& forecast, int numberRange,
                            const ImportTally& tally) {
  const std::int32_t count = forecast.combinationCount;
  const std::int32_t length = forecast.numbersPerCombination;
  const std::string combinations =
      PluralMessage("%d combination", "%d combinations", count, count);
  const std::string numbers =
      PluralMessage("of %d number", "of %d numbers", length, length);
  if (numberRange == 0) {
    // TRANSLATORS: "40 combinations of 6 numbers; 41 lines read, ...".
    return Message("%1$s %2$s; %3$s", combinations, numbers,
                   LinesReadText(tally));
  }
  // TRANSLATORS: "40 combinations of 6 numbers, 1..49; 41 lines read, ...".
  return Message("%1$s %2$s, 1..%3$d; %4$s", combinations, numbers, numberRange,
                 LinesReadText(tally));
}

}  // namespace

int WriteImportedHistory(std::string_view command,
                         const ImportedHistory& imported,
                         const std::string& output,
                         const std::string& prizesOut, bool quiet) {
  if (!imported.outcome.Ok())
    return EndNothingWritten(command, imported.outcome);
  const DrawHistory& history = *imported.history;
  Status outcome = imported.outcome;
  outcome.Add(SayWritten(command, output, DrawsWritten(history, imported.tally),
                         quiet,
                         WriteTableFile(output, WriteDrawHistory, history)));
  if (!prizesOut.empty()) {
    outcome.Add(SayWritten(
        command, prizesOut, PrizesWritten(imported.prizes, history), quiet,
        WriteWholeFile(prizesOut, DrawPrizesText(imported.prizes))));
  }
  return EndCommand(command, outcome);
}

int WriteImportedForecast(std::string_view command,
                          const ImportedForecast& imported, int numberRange,
                          const std::string& output, bool quiet) {
  if (!imported.outcome.Ok())
    return EndNothingWritten(command, imported.outcome);
  const ForecastSet& forecast = *imported.forecast;
  Status outcome = imported.outcome;
  outcome.Add(SayWritten(
      command, output, ForecastWritten(forecast, numberRange, imported.tally),
      quiet, WriteTableFile(output, WriteForecastSet, forecast)));
  return EndCommand(command, outcome);
}

}  // namespace prognoz
