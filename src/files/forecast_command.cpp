/*
 * Runs the forecast import from arguments to exit status. Parsing writes through the option rows
 * into the values they point to; the mode and delimiter checks follow, and a failure up to there
 * is a usage error, met before any input is read. The settings both modes share are then copied
 * across, the input is read, and one of two importers runs, table or free-form. Its result goes to
 * the writer, whose return value is the exit status.
 */
#include "files/forecast_command.h"

#include <array>
#include <string>
#include <vector>

#include "files/base/message_format.h"
#include "files/base/number_rules.h"
#include "files/base/translation.h"
#include "files/command_io.h"
#include "files/command_line.h"
#include "files/help_texts.h"
#include "files/import/forecast_import.h"
#include "files/import/forecast_table_import.h"
#include "files/import_command.h"
#include "files/import_output.h"
#include "files/option_help.h"
#include "input/layouts.h"

namespace prognoz {
namespace {

// The help of each option of forecast that draws has not.
constexpr OptionHelps ColumnsHelp =
    InTable(TrMark("the cells of one combination: heading names or\n"
                   "positions from 1, single or as ranges, separated by\n"
                   "commas; given again, every row holds one more"));
// The two modes differ in their default: for lines of 5, 6 and 6 numbers the first text gives 5,
// the second 6.
constexpr OptionHelps NumbersHelp =
    InEachMode(TrMark("keep the first K numbers of each combination\n"
                      "(default: as many as the first has)"),
               TrMark("numbers per combination, 1 to 20\n"
                      "(default: as many as most combination lines have)"));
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

  // clang-format off
  const OptionRow columns   = List("columns", TrMark("LIST"), &columnLists, ColumnsHelp);
  const OptionRow delimiter = DelimiterRow(&delimiterText);
  const OptionRow numbers   = Count("numbers", "K", &table.numbersPerGroup, MaxNumbers, NumbersHelp);
  const OptionRow range     = Count("range", "N", &freeForm.numberRange, MaxFieldNumber, RangeHelp);
  const OptionRow output    = OutputRow(&outputFile);
  const OptionRow quietRow  = QuietImportRow(&quiet);
  const OptionRow lang      = LanguageRow(&language);
  const OptionRow help      = HelpRow(&helpAsked);
  // clang-format on

  ForecastOptions() = default;
  // Declaring this suppresses the implicit default constructor, which is why that one is defaulted
  // explicitly above.
  ForecastOptions(const ForecastOptions&) = delete;
  ForecastOptions& operator=(const ForecastOptions&) = delete;

  // The table of the options, in the order of the help.
  auto Rows() const {
    // These are addresses of members, so the array must not outlive the options.
    return std::array{&columns, &delimiter, &numbers, &range,
                      &output,  &quietRow,  &lang,    &help};
  }
};

}  // namespace

SettingNames ForecastSettingNames() {
  const ForecastOptions options;
  return SettingNamesOf(options.Rows());
}

int RunForecastCommand(std::span<char* const> arguments) {
  ForecastOptions options;
  const CommandLine line =
      ParseCommandLine(arguments, options.Rows(), InputOperand);
  // Asked before the outcome is looked at, so a recorded --help wins over a fault elsewhere on the
  // line.
  if (options.helpAsked) return ShowHelp(ForecastHelp, options.Rows());
  Status outcome = line.outcome;
  // Each check runs only if those before it passed, so the first fault is the one reported.
  if (outcome.Ok()) outcome = CheckMode(line, options.Rows(), options.columns);
  if (outcome.Ok()) {
    outcome = TakeDelimiter(options.delimiter, options.delimiterText,
                            options.table.delimiter);
  }
  if (!outcome.Ok()) return UsageError("forecast", outcome);

  // What both modes read goes to each; only one of them imports.
  TableImportOptions& table = options.table;
  table.columns.assign(options.columnLists.begin(), options.columnLists.end());
  // Each option row fills a single place: --range 49 reaches only the free-form settings and
  // --numbers 6 only the table's. These two copies bring them to the other mode, defaults
  // included, so they must come after parsing and before either import.
  table.numberRange = options.freeForm.numberRange;
  options.freeForm.numbersPerCombination = table.numbersPerGroup;

  const ImportInput input =
      ReadImportInput(line.operand, {OutputNamed(options.outputFile)});
  if (!input.outcome.Ok()) return EndCommand("forecast", input.outcome);
  const SettingNames names = SettingNamesOf(options.Rows());
  const ImportedForecast imported =
      line.Given(options.columns)
          ? ImportForecastTable(input.name, input.text, table, names)
          : ImportForecast(input.name, input.text, options.freeForm, names);
  // The import's result is handed over unexamined, refused or not.
  return WriteImportedForecast("forecast", imported,
                               options.freeForm.numberRange, options.outputFile,
                               options.quiet);
}

}  // namespace prognoz
