#include "files/forecast_command.h"

#include <memory>
#include <string>
#include <vector>

#include "files/base/input_writers.h"
#include "files/base/message_format.h"
#include "files/base/number_rules.h"
#include "files/base/translation.h"
#include "files/command_io.h"
#include "files/command_line.h"
#include "files/help_texts.h"
#include "files/import/forecast_import.h"
#include "files/import/forecast_table_import.h"
#include "files/import_command.h"
#include "files/option_help.h"
#include "input/layouts.h"

namespace prognoz {
namespace {

// What the options of forecast set, and the table of the options, a row
// each, in the order of the help. The rows point into the values, so the
// table is never copied.
struct ForecastOptions {
  ForecastImportOptions freeForm;
  TableImportOptions table;
  std::vector<std::string> columnLists;
  std::string delimiterText;
  std::string outputFile;
  std::optional<Language> language;  // chosen before the command runs
  bool quiet = false;
  bool helpAsked = false;

  const OptionRow columns{
      .name = "columns",
      .valueName = "LIST",
      .target = ListTarget{&columnLists},
      .help = {{{Mode::Table,
                 TrMark("the cells of one combination: heading names or\n"
                        "positions from 1, single or as ranges, separated by\n"
                        "commas; given again, every row holds one more")}}}};
  const OptionRow delimiter = DelimiterRow(&delimiterText);
  const OptionRow numbers{
      .name = "numbers",
      .valueName = "K",
      .target = NumberTarget{&table.numbersPerGroup, 1, MaxNumbers},
      .help = {
          {{Mode::Table, TrMark("keep the first K numbers of each combination\n"
                                "(default: as many as the first has)")}}}};
  const OptionRow range{
      .name = "range",
      .valueName = "N",
      .target = NumberTarget{&freeForm.numberRange, 1, MaxFieldNumber},
      .help = {{{Mode::Both,
                 TrMark("the lottery's numbers run from 1 to N, N at most 99\n"
                        "(default: 99)")}}}};
  const OptionRow output = OutputRow(&outputFile);
  const OptionRow quietRow = QuietImportRow(&quiet);
  const OptionRow lang = LanguageRow(&language);
  const OptionRow help = HelpRow(&helpAsked);

  const OptionRow* const rows[8] = {&columns, &delimiter, &numbers, &range,
                                    &output,  &quietRow,  &lang,    &help};

  ForecastOptions() = default;
  ForecastOptions(const ForecastOptions&) = delete;
  ForecastOptions& operator=(const ForecastOptions&) = delete;

  // The import's settings that forecast has, named by the options that
  // give them.
  SettingNames Names() const {
    SettingNames names;
    names.Set(Setting::Columns, NameOf(columns));
    names.Set(Setting::Delimiter, NameOf(delimiter));
    names.Set(Setting::Numbers, NameOf(numbers));
    names.Set(Setting::Range, NameOf(range));
    return names;
  }
};

// What a forecast written holds, for the line that says so: "40
// combinations of 6 numbers, 1..49; 41 lines read, 1 passed over".
std::string ForecastWritten(const ForecastSet& forecast, int numberRange,
                            const ImportTally& tally) {
  const std::int32_t count = forecast.combinationCount;
  const std::int32_t length = forecast.numbersPerCombination;
  const std::string combinations =
      Format(TrPlural("%d combination", "%d combinations", count), {count});
  const std::string numbers =
      Format(TrPlural("of %d number", "of %d numbers", length), {length});
  if (numberRange == 0) {
    // TRANSLATORS: "40 combinations of 6 numbers; 41 lines read, ...".
    return Format(Tr("%1$s %2$s; %3$s"),
                  {combinations, numbers, LinesReadText(tally)});
  }
  // TRANSLATORS: "40 combinations of 6 numbers, 1..49; 41 lines read, ...".
  return Format(Tr("%1$s %2$s, 1..%3$d; %4$s"),
                {combinations, numbers, numberRange, LinesReadText(tally)});
}

}  // namespace

SettingNames ForecastSettingNames() {
  const ForecastOptions options;
  return options.Names();
}

int RunForecastCommand(std::span<char* const> arguments) {
  ForecastOptions o;
  const CommandLine line = ParseCommandLine(arguments, o.rows, InputOperand);
  if (o.helpAsked) {
    PrintText(HelpText(ForecastHelp, o.rows));
    return ExitSound;
  }
  Outcome outcome = line.outcome;
  if (outcome.Sound()) outcome = CheckMode(line, o.rows, o.columns);
  if (outcome.Sound()) {
    outcome = TakeDelimiter(o.delimiter, o.delimiterText, o.table.delimiter);
  }
  if (!outcome.Sound()) return UsageError("forecast", outcome);

  o.table.columns.assign(o.columnLists.begin(), o.columnLists.end());
  o.table.numberRange = o.freeForm.numberRange;
  const bool tableMode = line.Given(o.columns);
  const SettingNames names = o.Names();
  const auto forecast = std::make_unique<ForecastSet>();
  ImportTally tally;
  const ImportSteps steps{
      .import =
          [&](std::string_view name, std::string_view text) {
            if (tableMode) {
              return ImportForecastTable(name, text, o.table, names, *forecast,
                                         &tally);
            }
            return ImportForecast(name, text, o.freeForm, names, *forecast,
                                  &tally);
          },
      .write = [&](TextUnit& unit) { WriteForecastSet(unit, *forecast); },
      .written =
          [&] {
            return ForecastWritten(*forecast, o.freeForm.numberRange, tally);
          }};
  return ImportAndWrite("forecast", line.operand, o.outputFile, steps, o.quiet);
}

}  // namespace prognoz
