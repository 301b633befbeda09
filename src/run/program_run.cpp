#include "run/program_run.h"

#include "run/program_lines.h"
#include "run/work_tables.h"
#include "textio/binding.h"
#include "textio/end_of_run.h"
#include "textio/platform.h"
#include "textio/record_writer.h"
#include "textio/units.h"

namespace prognoz {
namespace {

constexpr int HistoryUnit = 1;
constexpr int ForecastUnit = 2;
constexpr int ReportUnit = 3;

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
  TextUnit& report = *Units().Find(ReportUnit);

  // 2. Banner.
  RecordWriter::Write(console, BannerLines);

  // 3-4. Draw history and forecast into the work tables: not yet built.
  // 5. Lottery-type line, the first line of the report: not yet built.
  // 6-8. Input counts, the question and the answer: not yet built.
  // 9. The draw-by-draw check: not yet built.
  (void)tables;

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
