#include "run/program_run.h"

#include <cstdint>
#include <memory>

#include "check/check_draw_range.h"
#include "input/readers.h"
#include "input/table_rows.h"
#include "platform/system.h"
#include "run/program_lines.h"
#include "run/start_row_question.h"
#include "run/work_tables.h"
#include "textio/binding.h"
#include "textio/record_writer.h"
#include "textio/run_failure.h"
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

}  // namespace

void RunProgram(UnitTable& units) {
  // The tables are zero at the start of every run, also in a process that
  // runs the program more than once (the fuzz target of the whole run does).
  // Building them writes every byte once, so the system gives the run all
  // their memory at the start and the run's memory is the same for every
  // input. Built in place: a temporary of their size (800 KB) could overflow
  // a stack of 1 MB, the Windows default.
  std::construct_at(&tables);
  platform::PrepareStandardStreams();

  // Binding: the three files must exist; nothing is written before all are
  // bound.
  BindUnit(units, HistoryUnit, "Tyraji.txt");
  BindUnit(units, ForecastUnit, "Prognoz.txt");
  BindUnit(units, ReportUnit, "Rezult.txt");
  TextUnit& console = units.Console();
  TextUnit& history = *units.Find(HistoryUnit);
  TextUnit& forecast = *units.Find(ForecastUnit);
  TextUnit& report = *units.Find(ReportUnit);

  // The banner.
  RecordWriter::Write(console, BannerLines);

  // Reading: both inputs completely, before anything else happens.
  ReadDrawHistory(history, tables.drawHistory);
  ReadForecastSet(forecast, tables.forecastSet);

  // The lottery-type line, the first report line: only now is the old
  // report cut.
  const DrawHistory& draws = tables.drawHistory;
  RecordWriter::Write(report,
                      draws.numbersPerDraw == KenoNumbersPerDraw
                          ? KenoLotteryTypeLine
                          : LotteryTypeLine,
                      draws.numbersPerDraw, draws.numberRange);

  // The input counts.
  RecordWriter::Write(console, InputCountsLines, draws.drawCount,
                      tables.forecastSet.combinationCount);

  if (RowsOf(draws) == 0) {
    // An empty history has no row to start from and nothing to check.
    RecordWriter::WriteToConsoleAndReport(console, report, NoDrawsToCheckLines);
  } else {
    // The question, until the answer is a row of the history.
    std::int32_t startRow = 0;
    const FailureNumber failure = AskStartRow(console, RowsOf(draws), startRow);
    if (failure != FailureNumber::None) {
      FailRun(failure, Statement::Read, console.Name());
    }
    // The check, draw by draw, from that row to the last.
    CheckDrawRange(console, report, tables.drawHistory, tables.forecastSet,
                   tables.check, startRow);
  }

  // The closing block.
  RecordWriter::Write(console, ResultFileNotice);
  RecordWriter::WriteToConsoleAndReport(console, report, WebsiteNotice);
  RecordWriter::WriteToConsoleAndReport(console, report, StarRule);
  RecordWriter::WriteToConsoleAndReport(console, report, CreditsLines);
  RecordWriter::WriteToConsoleAndReport(console, report, StarRule);
}

}  // namespace prognoz
