/*
 * Turns a command line into the settings of one of two importers: ImportDrawTable when --columns
 * is given, ImportDraws for free-form text otherwise. The parser fills DrawsOptions through its
 * rows, and only then does CheckDrawsOptions look for options that exclude or need one another,
 * since that must not depend on their order on the line. The same checks turn the texts of
 * delimiter, date format and prizes into table settings. RunDrawsCommand then copies the values
 * both modes share into both sets of settings, reads the input, imports it and passes the result
 * on to be written.
 */
#include "files/draws_command.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "files/base/decimal_number.h"
#include "files/base/message_format.h"
#include "files/base/number_rules.h"
#include "files/base/prize_file.h"
#include "files/base/translation.h"
#include "files/command_io.h"
#include "files/command_line.h"
#include "files/help_texts.h"
#include "files/import/draw_import.h"
#include "files/import/draw_table_import.h"
#include "files/import_command.h"
#include "files/import_output.h"
#include "files/option_help.h"
#include "input/layouts.h"

namespace prognoz {
namespace {

// The help of each option of draws, a text per mode where the option
// means other things in a table and in free-form text.
constexpr OptionHelps SkipFieldsHelp =
    InFreeForm(TrMark("integers before the draw number on each line, such as\n"
                      "a year and a week (default: 0)"));
constexpr OptionHelps AnyOrderHelp =
    InFreeForm(TrMark("take draw numbers that neither rise nor fall"));
// Giving this option is what selects the table mode, in CheckDrawsOptions as in RunDrawsCommand.
constexpr OptionHelps ColumnsHelp = InTable(
    TrMark("the cells of one draw: heading names or positions\n"
           "from 1, single or as ranges, separated by commas\n"
           "(\"Nr1-Nr20\", \"Num1,Num2,Num3\", \"5-24\"); given again,\n"
           "every row holds one more draw, in option order"));
constexpr OptionHelps NumbersHelp =
    InEachMode(TrMark("keep the first K numbers of each draw, leaving out a\n"
                      "bonus or a number of another pool (default: as many as\n"
                      "the first draw has)"),
               TrMark("drawn numbers per draw, 1 to 20\n"
                      "(default: as many as most draw lines have)"));
constexpr OptionHelps DrawNumberHelp =
    InTable(TrMark("the column of the draw numbers; the draws are\n"
                   "ordered by them"));
// Under a shift of 5000 draw 12345 is written as 7345, which fits the four columns; draw 12350
// becomes 7350, still five later.
constexpr OptionHelps DrawNumberShiftHelp =
    EitherWay(TrMark("write each draw number less S, so that draw numbers\n"
                     "past 9999 fit, their gaps and order kept (default: 0)"));
constexpr OptionHelps FirstNumberHelp =
    InTable(TrMark("number the oldest draw kept N (default: the oldest\n"
                   "draw of the file is 1)"));
constexpr OptionHelps NewestFirstHelp =
    InTable(TrMark("the rows run from the newest draw down"));
constexpr OptionHelps DateHelp =
    InTable(TrMark("check the order of the rows by their dates, in one\n"
                   "column or several read as one date in order, named as\n"
                   "for --columns (\"Date\", \"DD,MMM,YYYY\", \"3-5\"): every\n"
                   "place where a date goes against the file's order is\n"
                   "refused (2025-08-29, 2025-08-29T20:15:00.000,\n"
                   "2025.08.29., 29.08.2025 21:00, 09/26/2020, 26/09/2020,\n"
                   "20250829, June 12, 1982, 12 Jun 1982, 18-Jun-2022,\n"
                   "Sat, 18 Jun 2022, 18 июня 2022 г.)"));
constexpr OptionHelps DateFormatHelp =
    InTable(TrMark("dates with slashes read month or day first\n"
                   "(default: as the file's dates tell, refused when they\n"
                   "tell nothing)"));
constexpr OptionHelps SortByDateHelp =
    InTable(TrMark("the file is out of order: order the draws by date"));
constexpr OptionHelps PrizesOutHelp =
    InTable(TrMark("also write the prizes of every draw written as FILE,\n"
                   "a row per draw and --prize: draw;hits;prize, the\n"
                   "prize with a point and at most two decimals, empty\n"
                   "where it is not known (an empty cell, one without\n"
                   "digits, or 0: no winner in that draw)"));
constexpr OptionHelps PrizeHelp =
    InTable(TrMark("the column of the prize of H hits, a heading name or\n"
                   "a position (\"5=Pay_5\"); once per class, with one\n"
                   "--columns; cells such as \"2 753 665 Ft\",\n"
                   "\"$1,000.00\" and \"1 000,50 ₽\" are read"));
constexpr OptionHelps RangeHelp =
    EitherWay(TrMark("the lottery's numbers run from 1 to N, N at most 99\n"
                     "(default: numbers 1 to 99 are accepted and the header\n"
                     "gets the largest number drawn)"));
constexpr OptionHelps LastHelp =
    EitherWay(TrMark("keep only the COUNT newest draws, 1 to 3000, after\n"
                     "numbering (default: more than 3000 draws are refused)"));

// What the options of draws set, and their rows. The rows point into the
// values, so the options are never copied.
struct DrawsOptions {
  // Options of a single mode that need no further reading are stored straight into these two. What
  // both modes share, or what must first be read from text, waits in the fields below.
  DrawImportOptions freeForm;
  DrawTableOptions table;
  // An entry for each --columns, in the order given. More than one means several draws in a row of
  // the table, which --draw-number and the prizes refuse.
  std::vector<std::string> columnLists;
  std::string delimiterText;
  std::string drawNumberColumn;
  std::string dateColumn;
  // Kept as typed until CheckDrawsOptions compares it with the two choices; empty when the option
  // is absent.
  std::string dateFormatText;
  // This and the next three stay 0 unless their option is given, and go to both importers'
  // settings after the checks.
  int numbersPerDraw = 0;
  int numberRange = 0;
  int keepLast = 0;
  int shift = 0;
  std::string outputFile;
  std::string prizesOutFile;
  std::vector<std::string> prizeTexts;
  std::optional<Language> language;  // chosen before the command runs
  bool quiet = false;
  bool helpAsked = false;

  // clang-format off
  const OptionRow skipFields  = Number("skip-fields", "S", &freeForm.skipFields, 0, 999, SkipFieldsHelp);
  // Like the other rows, it keeps the address of a value declared above, which is initialised
  // before it; a new value belongs above the rows too.
  const OptionRow anyOrder    = Flag("any-order", &freeForm.anyOrder, AnyOrderHelp);
  const OptionRow columns     = List("columns", TrMark("LIST"), &columnLists, ColumnsHelp);
  const OptionRow delimiter   = DelimiterRow(&delimiterText);
  const OptionRow numbers     = Count("numbers", "K", &numbersPerDraw, MaxNumbers, NumbersHelp);
  const OptionRow drawNumber  = Value("draw-number", TrMark("COLUMN"), &drawNumberColumn, DrawNumberHelp);
  const OptionRow drawNumberShift = Number("draw-number-shift", "S", &shift, 0, MaxDrawNumberShift, DrawNumberShiftHelp);
  const OptionRow firstNumber = Count("first-number", "N", &table.firstNumber, MaxDrawNumber, FirstNumberHelp);
  const OptionRow newestFirst = Flag("newest-first", &table.newestFirst, NewestFirstHelp);
  const OptionRow date        = Value("date", TrMark("LIST"), &dateColumn, DateHelp);
  const OptionRow dateFormat  = Value("date-format", "MDY|DMY", &dateFormatText, DateFormatHelp);
  const OptionRow sortByDate  = Flag("sort-by-date", &table.sortByDate, SortByDateHelp);
  const OptionRow prizesOut   = FileName("prizes-out", TrMark("FILE"), &prizesOutFile, PrizesOutHelp);
  const OptionRow prize       = List("prize", TrMark("H=COLUMN"), &prizeTexts, PrizeHelp);
  const OptionRow range       = Count("range", "N", &numberRange, MaxFieldNumber, RangeHelp);
  const OptionRow last        = Count("last", TrMark("COUNT"), &keepLast, MaxDraws, LastHelp);
  const OptionRow output      = OutputRow(&outputFile);
  const OptionRow quietRow    = QuietImportRow(&quiet);
  const OptionRow lang        = LanguageRow(&language);
  const OptionRow help        = HelpRow(&helpAsked);
  // clang-format on

  DrawsOptions() = default;
  DrawsOptions(const DrawsOptions&) = delete;
  DrawsOptions& operator=(const DrawsOptions&) = delete;

  // The table of the options, in the order of the help.
  auto Rows() const {
    // The parser, CheckMode, the help and the setting names all work from this array, so a row
    // declared above but missing here would be unknown to each of them.
    return std::array{&skipFields, &anyOrder,        &columns,     &delimiter,
                      &numbers,    &drawNumber,      &firstNumber, &newestFirst,
                      &date,       &dateFormat,      &sortByDate,  &prizesOut,
                      &prize,      &drawNumberShift, &range,       &last,
                      &output,     &quietRow,        &lang,        &help};
  }
};

// `why` comes in untranslated, a literal marked with TrMark, and is translated here; a caller that
// translated it first would have it looked up twice.
std::string NotTogether(const OptionRow& first, const OptionRow& second,
                        const char* why) {
  // TRANSLATORS: "--draw-number and --newest-first do not go together: the
  // dates give the order"; %3$s is one of the reasons below.
  return Message("%1$s and %2$s do not go together: %3$s", OptionName(first),
                 OptionName(second), MarkedMessage(why));
}

// Takes each --prize H=COLUMN into the table's prize columns.
Status TakePrizeColumns(DrawsOptions& options) {
  for (const std::string& text : options.prizeTexts) {
    // The first '=' splits, since a count of hits holds none while a heading may: "5=Pay=5" is the
    // column "Pay=5" for 5 hits.
    const std::size_t equals = text.find('=');
    // Without an '=' this is the whole text, which does no harm: the condition below asks for the
    // '=' first and then reads nothing.
    const std::string_view hitsText = std::string_view(text).substr(0, equals);
    // One or two digits: no lottery draws more than MaxNumbers.
    const std::optional<int> hits = equals != std::string::npos &&
                                            hitsText.size() <= 2 &&
                                            equals + 1 < text.size()
                                        ? ReadDecimal<int>(hitsText)
                                        : std::nullopt;
    // "5=Pay_5" passes with 5. "5=" names no column and "105=Pay" has three characters before the
    // '=', so both arrive here without a number and are refused.
    if (!hits || *hits > MaxNumbers) {
      // TRANSLATORS: %1$s is the option, --prize.
      return CommandLineRefused(
          Message("%1$s takes H=COLUMN, a count of hits from 0 to %2$d and "
                  "the column of its prize, not '%3$s'",
                  OptionName(options.prize), MaxNumbers, text));
    }
    // Classes are compared as the numbers read, not as they were typed. One class with two columns
    // would leave open which of them holds its prize.
    for (const PrizeColumn& earlier : options.table.prizeColumns) {
      if (earlier.hits == *hits) {
        return CommandLineRefused(
            Message("%1$s gives the prize of %2$d hits twice",
                    OptionName(options.prize), *hits));
      }
    }
    // Columns taken before a later refusal stay in the table; that has no effect, as the refusal
    // ends the command before any import.
    options.table.prizeColumns.push_back(
        {*hits, ColumnList(text.substr(equals + 1))});
  }
  return {};
}

// The prizes of draws and the options they need.
Status CheckPrizeOptions(const CommandLine& line, DrawsOptions& options) {
  // The two options need each other: --prize says where the prizes stand, --prizes-out where they
  // go. Either one alone is refused, with the missing one named.
  const bool out = line.Given(options.prizesOut);
  const bool classes = line.Given(options.prize);
  // With neither given there is nothing to take, and the table's prize columns stay empty.
  if (!out && !classes) return {};
  if (classes && !out) {
    return CommandLineRefused(
        Message("%1$s needs %2$s, which names the file of the prizes",
                OptionName(options.prize), OptionName(options.prizesOut)));
  }
  if (!classes) {
    return CommandLineRefused(
        Message("%1$s needs %2$s, once for each hit class",
                OptionName(options.prizesOut), OptionName(options.prize)));
  }
  if (options.columnLists.size() > 1) {
    return CommandLineRefused(
        Message("%1$s takes one draw a row, not one per %2$s: no export "
                "says which draw of a row its prizes belong to",
                OptionName(options.prizesOut), OptionName(options.columns)));
  }
  // Reached only with both options given and at most one --columns, so the prizes of a row belong
  // to the one draw in it.
  return TakePrizeColumns(options);
}

// What the command line cannot have together, and the values read only
// now: checked once the whole line is taken.
Status CheckDrawsOptions(const CommandLine& line, DrawsOptions& options) {
  // The first refusal ends the checks, so a line with several conflicts is told of one at a time,
  // in the order below.
  Status checked = CheckMode(line, options.Rows(), options.columns);
  if (!checked.Ok()) return checked;
  checked = TakeDelimiter(options.delimiter, options.delimiterText,
                          options.table.table.delimiter);
  if (!checked.Ok()) return checked;
  // Only these two spellings in capitals are taken. When the option is absent, no branch applies
  // and the table keeps its own default for dates with slashes.
  if (options.dateFormatText == "MDY") {
    options.table.dateFormat = SlashOrder::MonthFirst;
  } else if (options.dateFormatText == "DMY") {
    options.table.dateFormat = SlashOrder::DayFirst;
  } else if (!options.dateFormatText.empty()) {
    return CommandLineRefused(Message(
        "%1$s takes %2$s, not '%3$s'", OptionName(options.dateFormat),
        ChoicesOf(options.dateFormat), Excerpt(options.dateFormatText)));
  }
  // The column of draw numbers settles both order and numbering, so each option that would settle
  // either another way is refused, and the message names the one given.
  if (line.Given(options.drawNumber)) {
    if (const OptionRow* other =
            line.FirstGiven({&options.firstNumber, &options.newestFirst,
                             &options.sortByDate})) {
      return CommandLineRefused(
          NotTogether(options.drawNumber, *other,
                      TrMark("the draw numbers of the column give the order "
                             "and the numbering")));
    }
    // A row has one cell for the draw number, which cannot number several draws.
    if (options.columnLists.size() > 1) {
      return CommandLineRefused(
          Message("%1$s takes one draw a row, not one per %2$s",
                  OptionName(options.drawNumber), OptionName(options.columns)));
    }
  }
  // Asked in a table only: a line of free-form text carries its draw number itself, so a shift has
  // something to act on there without a column being named.
  if (line.Given(options.columns) && line.Given(options.drawNumberShift) &&
      !line.Given(options.drawNumber)) {
    return CommandLineRefused(Message(
        "%1$s needs %2$s in a table, which names the column of the draw "
        "numbers",
        OptionName(options.drawNumberShift), OptionName(options.drawNumber)));
  }
  // --date-format is looked at first, so when both are given without --date the refusal names that
  // one.
  for (const OptionRow* needsDate :
       {&options.dateFormat, &options.sortByDate}) {
    if (line.Given(*needsDate) && !line.Given(options.date)) {
      return CommandLineRefused(
          Message("%1$s needs %2$s, which names the column of the dates",
                  OptionName(*needsDate), OptionName(options.date)));
    }
  }
  // --newest-first beside --date alone remains allowed: there the dates check the order of the
  // rows, and that order has to be stated. With --sort-by-date the dates set the order themselves.
  if (line.Given(options.sortByDate) && line.Given(options.newestFirst)) {
    return CommandLineRefused(NotTogether(options.sortByDate,
                                          options.newestFirst,
                                          TrMark("the dates give the order")));
  }
  return CheckPrizeOptions(line, options);
}

}  // namespace

// Default options are enough here, as the names come from the rows and no command line is
// involved.
SettingNames DrawsSettingNames() {
  const DrawsOptions options;
  return SettingNamesOf(options.Rows());
}

int RunDrawsCommand(std::span<char* const> arguments) {
  DrawsOptions options;
  const CommandLine line =
      ParseCommandLine(arguments, options.Rows(), InputOperand);
  // Help goes before the errors of the line, so asking for it works on a line that would be
  // refused.
  if (options.helpAsked) {
    // The fixed parts are copied into a vector so that the example of the prizes can follow them.
    std::vector<HelpPart> parts(std::begin(DrawsHelp), std::end(DrawsHelp));
    parts.push_back({DrawsPrizesExample()});
    return ShowHelp(parts, options.Rows());
  }
  Status outcome = line.outcome;
  // Skipped when the parsing failed, so the parser's refusal is the one reported and the checks
  // never judge a line taken only in part.
  if (outcome.Ok()) outcome = CheckDrawsOptions(line, options);
  if (!outcome.Ok()) return UsageError("draws", outcome);

  // What both modes read goes to each; only one of them imports.
  DrawTableOptions& table = options.table;
  DrawImportOptions& freeForm = options.freeForm;
  table.table.columns.assign(options.columnLists.begin(),
                             options.columnLists.end());
  // The column of the draw numbers, like that of the dates below, is set only when named;
  // otherwise the table keeps its default instead of getting an empty name.
  if (!options.drawNumberColumn.empty())
    table.drawNumberColumn = options.drawNumberColumn;
  if (!options.dateColumn.empty()) table.dateColumn = options.dateColumn;
  // Each of these lines gives both settings the same value, so the meaning of a shared option
  // cannot drift between the modes. A new shared option needs its own line here.
  freeForm.numbersPerDraw = table.table.numbersPerGroup =
      options.numbersPerDraw;
  freeForm.numberRange = table.table.numberRange = options.numberRange;
  freeForm.keepLast = table.keepLast = options.keepLast;
  freeForm.drawNumberShift = table.drawNumberShift = options.shift;

  // The outputs are listed before the input is read because ReadImportInput takes them along with
  // it; a prizes file counts only when one was asked for.
  std::vector<NamedFile> outputs = {OutputNamed(options.outputFile)};
  if (!options.prizesOutFile.empty())
    outputs.push_back({OptionName(options.prizesOut), options.prizesOutFile});
  const ImportInput input = ReadImportInput(line.operand, outputs);
  // A refusal from here on concerns the files and not the command line, hence EndCommand in place
  // of UsageError.
  if (!input.outcome.Ok()) return EndCommand("draws", input.outcome);
  // The same names DrawsSettingNames gives, built from the rows already at hand.
  const SettingNames names = SettingNamesOf(options.Rows());
  // --columns alone decides, and the settings of the other mode, though filled above, are then
  // left unread.
  const ImportedHistory imported =
      line.Given(options.columns)
          ? ImportDrawTable(input.name, input.text, table, names)
          : ImportDraws(input.name, input.text, freeForm, names);
  // `imported` is not examined here: the result goes on as it is, refused or not, and what
  // WriteImportedHistory returns becomes the exit status.
  return WriteImportedHistory("draws", imported, options.outputFile,
                              options.prizesOutFile, options.quiet);
}

}  // namespace prognoz
