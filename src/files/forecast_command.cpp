#include "files/forecast_command.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "files/base/forecast_writer.h"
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

// The help of each option of forecast that draws has not.
constexpr OptionHelps ColumnsHelp =
    InTable(TrMark("the cells of one combination: heading names or\n"
                   "positions from 1, single or as ranges, separated by\n"
                   "commas; given again, every row holds one more"));
constexpr OptionHelps NumbersHelp =
    InTable(TrMark("keep the first K numbers of each combination\n"
                   "(default: as many as the first has)"));
constexpr OptionHelps RangeHelp =
    EitherWay(TrMark("the lottery's numbers run from 1 to N, N at most 99\n"
                     "(default: 99)"));

// What the options of forecast set, and their rows. The rows point into
// the values, so the options are never copied.
struct ForecastOptions {
  ForecastImportOptions freeForm;
  TableImportOptions table;
  std::vector<std::string> columnLists;
  std::string delimiterText;
  std::string outputFile;
  std::optional<Language> language;  // chosen before the command runs
  bool quiet = false;
  bool helpAsked = false;

  const OptionRow columns = List("columns", "LIST", &columnLists, ColumnsHelp);
  const OptionRow delimiter = DelimiterRow(&delimiterText);
  const OptionRow numbers =
      Count("numbers", "K", &table.numbersPerGroup, MaxNumbers, NumbersHelp);
  const OptionRow range =
      Count("range", "N", &freeForm.numberRange, MaxFieldNumber, RangeHelp);
  const OptionRow output = OutputRow(&outputFile);
  const OptionRow quietRow = QuietImportRow(&quiet);
  const OptionRow lang = LanguageRow(&language);
  const OptionRow help = HelpRow(&helpAsked);

  ForecastOptions() = default;
  ForecastOptions(const ForecastOptions&) = delete;
  ForecastOptions& operator=(const ForecastOptions&) = delete;

  // The table of the options, in the order of the help.
  auto Rows() const {
    return std::array{&columns, &delimiter, &numbers, &range,
                      &output,  &quietRow,  &lang,    &help};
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
  return SettingNamesOf(options.Rows());
}

int RunForecastCommand(std::span<char* const> arguments) {
  ForecastOptions options;
  const CommandLine line =
      ParseCommandLine(arguments, options.Rows(), InputOperand);
  if (options.helpAsked) {
    PrintText(HelpText(ForecastHelp, options.Rows()));
    return ExitSound;
  }
  Outcome outcome = line.outcome;
  if (outcome.Sound())
    outcome = CheckMode(line, options.Rows(), options.columns);
  if (outcome.Sound()) {
    outcome = TakeDelimiter(options.delimiter, options.delimiterText,
                            options.table.delimiter);
  }
  if (!outcome.Sound()) return UsageError("forecast", outcome);

  options.table.columns.assign(options.columnLists.begin(),
                               options.columnLists.end());
  options.table.numberRange = options.freeForm.numberRange;
  const bool tableMode = line.Given(options.columns);
  const SettingNames names = SettingNamesOf(options.Rows());
  const auto forecast = std::make_unique<ForecastSet>();
  ImportTally tally;
  const ImportSteps steps{
      .import =
          [&](std::string_view name, std::string_view text) {
            if (tableMode) {
              return ImportForecastTable(name, text, options.table, names,
                                         *forecast, &tally);
            }
            return ImportForecast(name, text, options.freeForm, names,
                                  *forecast, &tally);
          },
      .write = [&](TextUnit& unit) { WriteForecastSet(unit, *forecast); },
      .written =
          [&] {
            return ForecastWritten(*forecast, options.freeForm.numberRange,
                                   tally);
          }};
  return ImportAndWrite("forecast", line.operand, options.outputFile, steps,
                        options.quiet);
}

}  // namespace prognoz
