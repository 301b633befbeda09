/*
 * Builds the expected outcomes of import cases and runs each case through the import and writer
 * functions, so that a table of cases can be compared with what comes out. The case builders start
 * from Draws, which derives the expected status from whether a file is expected; the others then
 * change the mode, the options or that status. Import picks one of four imports by the mode,
 * writes a successful result into memory and returns status, bytes and messages, which
 * ExpectImports compares with the case.
 */
#include "files/import/export_cases.h"

#include <gtest/gtest.h>

#include <utility>

#include "files/base/input_writers.h"
#include "files/draws_command.h"
#include "files/forecast_command.h"
#include "files/import/forecast_table_import.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz::tests {
namespace {

Fault StatusOf(const std::string& file) {
  return file.empty() ? Fault::FilesRefused : Fault::None;
}

}  // namespace

ExportCase Draws(const char* what, DrawTableOptions options, std::string input,
                 std::string file, std::string messages) {
  ExportCase c;
  // Only the pointer is kept, so `what` must outlive the case; a string literal does.
  c.what = what;
  c.input = std::move(input);
  c.draws = std::move(options);
  // The status must be derived before the next line moves `file` away: a moved-from string may
  // look empty and would turn a written case into a refused one.
  c.status = StatusOf(file);
  c.file = std::move(file);
  c.messages = std::move(messages);
  return c;
}

ExportCase WrongOptions(const char* what, DrawTableOptions options,
                        std::string input, std::string messages) {
  ExportCase c = Draws(what, std::move(options), std::move(input), {},
                       std::move(messages));
  // Draws has set FilesRefused because the file passed is empty; a refusal of the options
  // themselves is expected as CommandLine instead.
  c.status = Fault::CommandLine;
  return c;
}

ExportCase Forecast(const char* what, TableImportOptions options,
                    std::string input, std::string file, std::string messages) {
  ExportCase c =
      Draws(what, {}, std::move(input), std::move(file), std::move(messages));
  c.mode = ImportMode::ForecastTable;
  c.forecast = std::move(options);
  return c;
}

ExportCase FreeForm(const char* what, DrawImportOptions options,
                    std::string input, std::string file, std::string messages) {
  ExportCase c =
      Draws(what, {}, std::move(input), std::move(file), std::move(messages));
  c.mode = ImportMode::FreeFormDraws;
  c.freeForm = options;
  return c;
}

ExportCase FreeFormForecast(const char* what, std::string input,
                            std::string file, std::string messages) {
  ExportCase c =
      Draws(what, {}, std::move(input), std::move(file), std::move(messages));
  c.mode = ImportMode::FreeFormForecast;
  return c;
}

ExportCase Named(std::string name, ExportCase c) {
  c.name = std::move(name);
  return c;
}

Imported Import(const ExportCase& c) {
  // The options messages point to, named as the commands name them.
  static const SettingNames drawsNames = DrawsSettingNames();
  static const SettingNames forecastNames = ForecastSettingNames();
  Imported imported;
  Status outcome;
  MemoryChannel channel;
  TextUnit unit(UnitKind::File, "out", channel, channel);
  if (c.mode == ImportMode::ForecastTable ||
      c.mode == ImportMode::FreeFormForecast) {
    const ImportedForecast forecast =
        c.mode == ImportMode::ForecastTable
            ? ImportForecastTable(c.name, c.input, c.forecast, forecastNames)
            : ImportForecast(c.name, c.input, {}, forecastNames);
    outcome = forecast.outcome;
    // The result is dereferenced and written only when the outcome is Ok; a refused import skips
    // the writer.
    if (outcome.Ok()) WriteForecastSet(unit, *forecast.forecast);
  } else {
    const ImportedHistory history =
        c.mode == ImportMode::DrawTable
            ? ImportDrawTable(c.name, c.input, c.draws, drawsNames)
            : ImportDraws(c.name, c.input, c.freeForm, drawsNames);
    outcome = history.outcome;
    if (outcome.Ok()) WriteDrawHistory(unit, *history.history);
  }
  (void)unit.Close();
  imported.status = outcome.Kind();
  // The bytes are read after Close, so that output handed over only on closing is included.
  imported.file = channel.Bytes();
  imported.messages = MessagesText(outcome);
  return imported;
}

void ExpectImports(std::span<const ExportCase> cases) {
  for (const ExportCase& c : cases) {
    // Names the case in any failure below. The EXPECT checks do not stop the loop, so one run
    // reports all failing cases.
    SCOPED_TRACE(c.what);
    const Imported imported = Import(c);
    EXPECT_EQ(imported.status, c.status);
    EXPECT_EQ(imported.file, c.file);
    EXPECT_EQ(imported.messages, c.messages);
  }
}

DrawTableOptions Columns(std::vector<ColumnList> columns, int range) {
  DrawTableOptions options;
  options.table.columns = std::move(columns);
  options.table.numberRange = range;
  return options;
}

}  // namespace prognoz::tests
