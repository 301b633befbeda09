#include "run/program_run.h"

#include <cstdint>

#include "input/draw_history_reader.h"
#include "input/forecast_reader.h"
#include "run/program_lines.h"
#include "run/work_tables.h"
#include "textio/binding.h"
#include "textio/end_of_run.h"
#include "textio/platform.h"
#include "textio/record_reader.h"
#include "textio/record_writer.h"
#include "textio/units.h"

namespace prognoz {
namespace {

constexpr int HistoryUnit = 1;
constexpr int ForecastUnit = 2;
constexpr int ReportUnit = 3;
// The lottery with this many numbers per draw is labelled KENO.
constexpr std::int32_t KenoNumbersPerDraw = 20;

// All working data of the run, reserved once and zero at the start.
WorkTables tables;

// A line that goes to both: the console copy first, the report copy after.
template <class... Values>
void WriteToConsoleAndReport(TextUnit& report, const FieldList& list,
                             const Values&... values) {
  RecordWriter::Write(Units().Console(), list, values...);
  RecordWriter::Write(report, list, values...);
}

}  // namespace

void RunProgram() {
  platform::PrepareStandardStreams();

  // 1. The three files must exist; nothing is written before all are bound.
  BindUnit(HistoryUnit, "Tyraji.txt");
  BindUnit(ForecastUnit, "Prognoz.txt");
  BindUnit(ReportUnit, "Rezult.txt");
  TextUnit& console = Units().Console();
  TextUnit& history = *Units().Find(HistoryUnit);
  TextUnit& forecast = *Units().Find(ForecastUnit);
  TextUnit& report = *Units().Find(ReportUnit);

  // 2. Banner.
  RecordWriter::Write(console, BannerLines);

  // 3-4. Both inputs are read completely before anything else happens.
  ReadDrawHistory(history, tables.drawHistory);
  ReadForecastSet(forecast, tables.forecastSet);

  // 5. The first report line; only now is the old report cut.
  const DrawHistory& draws = tables.drawHistory;
  RecordWriter::Write(report,
                      draws.numbersPerDraw == KenoNumbersPerDraw
                          ? KenoLotteryTypeLine
                          : LotteryTypeLine,
                      draws.numbersPerDraw, draws.numberRange);

  // 6-8. The counts, the question and the operator's answer.
  RecordWriter::Write(console, InputCountsLines, draws.drawCount,
                      tables.forecastSet.combinationCount);
  RecordWriter::Write(console, StartPrompt);
  std::int32_t startRow = 0;
  RecordReader::ReadFreeForm(console, startRow);

  // 9. The draw-by-draw check from row `startRow`, and the handling of an
  // answer outside the draw table: not yet built.
  (void)startRow;

  // 10-14. Closing block.
  RecordWriter::Write(console, ResultFileNotice);
  WriteToConsoleAndReport(report, WebsiteNotice);
  WriteToConsoleAndReport(report, StarRule);
  WriteToConsoleAndReport(report, CreditsLines);
  WriteToConsoleAndReport(report, StarRule);

  // 15.
  EndOfRun();
}

}  // namespace prognoz
