#include "files/draws_command.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/base/decimal_number.h"
#include "files/base/input_writers.h"
#include "files/base/number_rules.h"
#include "files/base/prize_file.h"
#include "files/base/translation.h"
#include "files/command_io.h"
#include "files/command_line.h"
#include "files/help_texts.h"
#include "files/import/draw_import.h"
#include "files/import/draw_table_import.h"
#include "files/import_command.h"
#include "files/option_help.h"
#include "input/layouts.h"

namespace prognoz {
namespace {

// What the options of draws set, and the table of the options, a row
// each; the help lists the options of each mode in the order of `rows`.
// The rows point into the values, so the table is never copied.
struct DrawsOptions {
  DrawImportOptions freeForm;
  DrawTableOptions table;
  std::vector<std::string> columnLists;
  std::string delimiterText;
  std::string drawNumberColumn;
  std::string dateColumn;
  std::string dateFormatText;
  int numbersPerDraw = 0;
  int numberRange = 0;
  int keepLast = 0;
  std::string outputFile;
  std::string prizesOutFile;
  std::vector<std::string> prizeTexts;
  std::optional<Language> language;  // chosen before the command runs
  bool quiet = false;
  bool helpAsked = false;

  const OptionRow skipFields{
      .name = "skip-fields",
      .valueName = "S",
      .target = NumberTarget{&freeForm.skipFields, 0, 999},
      .help = {
          {{Mode::FreeForm,
            TrMark("integers before the draw number on each line, such as\n"
                   "the three of a date (default: 0)")}}}};
  const OptionRow anyOrder{
      .name = "any-order",
      .target = FlagTarget{&freeForm.anyOrder},
      .help = {{{Mode::FreeForm,
                 TrMark("take draw numbers that neither rise nor fall")}}}};
  const OptionRow columns{
      .name = "columns",
      .valueName = "LIST",
      .target = ListTarget{&columnLists},
      .help = {
          {{Mode::Table,
            TrMark(
                "the cells of one draw: heading names or positions\n"
                "from 1, single or as ranges, separated by commas\n"
                "(\"Nr1-Nr20\", \"Num1,Num2,Num3\", \"5-24\"); given again,\n"
                "every row holds one more draw, in option order")}}}};
  const OptionRow delimiter = DelimiterRow(&delimiterText);
  const OptionRow numbers{
      .name = "numbers",
      .valueName = "K",
      .target = NumberTarget{&numbersPerDraw, 1, MaxNumbers},
      .help = {
          {{Mode::Table,
            TrMark("keep the first K numbers of each draw, leaving out a\n"
                   "bonus or a number of another pool (default: as many as\n"
                   "the first draw has)")},
           {Mode::FreeForm,
            TrMark("drawn numbers per draw, 1 to 20\n"
                   "(default: as many as most draw lines have)")}}}};
  const OptionRow drawNumber{
      .name = "draw-number",
      .valueName = "COLUMN",
      .target = TextTarget{&drawNumberColumn},
      .help = {{{Mode::Table,
                 TrMark("the column of the draw numbers; the draws are\n"
                        "ordered by them")}}}};
  const OptionRow firstNumber{
      .name = "first-number",
      .valueName = "N",
      .target = NumberTarget{&table.firstNumber, 1, MaxDrawNumber},
      .help = {{{Mode::Table,
                 TrMark("number the oldest draw kept N (default: the oldest\n"
                        "draw of the file is 1)")}}}};
  const OptionRow newestFirst{
      .name = "newest-first",
      .target = FlagTarget{&table.newestFirst},
      .help = {
          {{Mode::Table, TrMark("the rows run from the newest draw down")}}}};
  const OptionRow date{
      .name = "date",
      .valueName = "LIST",
      .target = TextTarget{&dateColumn},
      .help = {
          {{Mode::Table,
            TrMark("check the order of the rows by their dates, in one\n"
                   "column or several read as one date in order, named as\n"
                   "for --columns (\"Date\", \"DD,MMM,YYYY\", \"3-5\"): every\n"
                   "place where a date goes against the file's order is\n"
                   "refused (2025-08-29, 2025-08-29T20:15:00.000,\n"
                   "2025.08.29., 29.08.2025 21:00, 09/26/2020, 26/09/2020,\n"
                   "June 12, 1982, 12 Jun 1982, 18-Jun-2022,\n"
                   "Sat, 18 Jun 2022, 18 июня 2022 г.)")}}}};
  const OptionRow dateFormat{
      .name = "date-format",
      .valueName = "MDY|DMY",
      .target = TextTarget{&dateFormatText},
      .help = {
          {{Mode::Table,
            TrMark("dates with slashes read month or day first\n"
                   "(default: as the file's dates tell, refused when they\n"
                   "tell nothing)")}}}};
  const OptionRow sortByDate{
      .name = "sort-by-date",
      .target = FlagTarget{&table.sortByDate},
      .help = {
          {{Mode::Table,
            TrMark("the file is out of order: order the draws by date")}}}};
  const OptionRow prizesOut{
      .name = "prizes-out",
      .valueName = "FILE",
      .target = TextTarget{&prizesOutFile, TrMark("a file name")},
      .help = {{{Mode::Table,
                 TrMark("also write the prizes of every draw written as FILE,\n"
                        "a row per draw and --prize: draw;hits;prize, the\n"
                        "prize with a point and at most two decimals, empty\n"
                        "where it is not known (an empty cell, one without\n"
                        "digits, or 0: no winner in that draw)")}}}};
  const OptionRow prize{
      .name = "prize",
      .valueName = "H=COLUMN",
      .target = ListTarget{&prizeTexts},
      .help = {{{Mode::Table,
                 TrMark("the column of the prize of H hits, a heading name or\n"
                        "a position (\"5=Pay_5\"); once per class, with one\n"
                        "--columns; cells such as \"2 753 665 Ft\",\n"
                        "\"$1,000.00\" and \"1 000,50 ₽\" are read")}}}};
  const OptionRow range{
      .name = "range",
      .valueName = "N",
      .target = NumberTarget{&numberRange, 1, MaxFieldNumber},
      .help = {
          {{Mode::Both,
            TrMark("the lottery's numbers run from 1 to N, N at most 99\n"
                   "(default: numbers 1 to 99 are accepted and the header\n"
                   "gets the largest number drawn)")}}}};
  const OptionRow last{
      .name = "last",
      .valueName = "COUNT",
      .target = NumberTarget{&keepLast, 1, MaxDraws},
      .help = {
          {{Mode::Both,
            TrMark("keep only the COUNT newest draws, 1 to 3000, after\n"
                   "numbering (default: more than 3000 draws are refused)")}}}};
  const OptionRow output = OutputRow(&outputFile);
  const OptionRow quietRow = QuietImportRow(&quiet);
  const OptionRow lang = LanguageRow(&language);
  const OptionRow help = HelpRow(&helpAsked);

  const OptionRow* const rows[19] = {
      &skipFields, &anyOrder,    &columns,     &delimiter, &numbers,
      &drawNumber, &firstNumber, &newestFirst, &date,      &dateFormat,
      &sortByDate, &prizesOut,   &prize,       &range,     &last,
      &output,     &quietRow,    &lang,        &help};

  DrawsOptions() = default;
  DrawsOptions(const DrawsOptions&) = delete;
  DrawsOptions& operator=(const DrawsOptions&) = delete;

  // The import's settings, named by the options that give them.
  SettingNames Names() const {
    SettingNames names;
    names.Set(Setting::Columns, NameOf(columns));
    names.Set(Setting::Delimiter, NameOf(delimiter));
    names.Set(Setting::Numbers, NameOf(numbers));
    names.Set(Setting::Range, NameOf(range));
    names.Set(Setting::SkipFields, NameOf(skipFields));
    names.Set(Setting::AnyOrder, NameOf(anyOrder));
    names.Set(Setting::DrawNumber, NameOf(drawNumber));
    names.Set(Setting::FirstNumber, NameOf(firstNumber));
    names.Set(Setting::NewestFirst, NameOf(newestFirst));
    names.Set(Setting::Last, NameOf(last));
    names.Set(Setting::Date, NameOf(date));
    names.Set(Setting::DateFormat, NameOf(dateFormat));
    names.Set(Setting::SortByDate, NameOf(sortByDate));
    names.Set(Setting::Prize, NameOf(prize));
    return names;
  }
};

std::string NotTogether(const OptionRow& first, const OptionRow& second,
                        const char* why) {
  // TRANSLATORS: "--draw-number and --newest-first do not go together: the
  // dates give the order"; %3$s is one of the reasons below.
  return Message("%1$s and %2$s do not go together: %3$s", OptionName(first),
                 OptionName(second), MarkedMessage(why));
}

// Takes each --prize H=COLUMN into the table's prize columns.
Status TakePrizeColumns(DrawsOptions& o) {
  for (const std::string& text : o.prizeTexts) {
    const std::size_t equals = text.find('=');
    const std::string_view hitsText = std::string_view(text).substr(0, equals);
    // One or two digits: no lottery draws more than MaxNumbers.
    const std::optional<int> hits = equals != std::string::npos &&
                                            hitsText.size() <= 2 &&
                                            equals + 1 < text.size()
                                        ? ReadDecimal<int>(hitsText)
                                        : std::nullopt;
    if (!hits || *hits > MaxNumbers) {
      // TRANSLATORS: %1$s is the option, --prize.
      return CommandLineRefused(
          Message("%1$s takes H=COLUMN, a count of hits from 0 to %2$d and "
                  "the column of its prize, not '%3$s'",
                  OptionName(o.prize), MaxNumbers, text));
    }
    for (const PrizeColumn& earlier : o.table.prizeColumns) {
      if (earlier.hits == *hits) {
        return CommandLineRefused(
            Message("%1$s gives the prize of %2$d hits twice",
                    OptionName(o.prize), *hits));
      }
    }
    o.table.prizeColumns.push_back(
        {*hits, ColumnList(text.substr(equals + 1))});
  }
  return {};
}

// The prizes of draws and the options they need.
Status CheckPrizeOptions(const CommandLine& line, DrawsOptions& o) {
  const bool out = line.Given(o.prizesOut);
  const bool classes = line.Given(o.prize);
  if (!out && !classes) return {};
  if (classes && !out) {
    return CommandLineRefused(
        Message("%1$s needs %2$s, which names the file of the prizes",
                OptionName(o.prize), OptionName(o.prizesOut)));
  }
  if (!classes) {
    return CommandLineRefused(
        Message("%1$s needs %2$s, once for each hit class",
                OptionName(o.prizesOut), OptionName(o.prize)));
  }
  if (o.columnLists.size() > 1) {
    return CommandLineRefused(
        Message("%1$s takes one draw a row, not one per %2$s: no export "
                "says which draw of a row its prizes belong to",
                OptionName(o.prizesOut), OptionName(o.columns)));
  }
  return TakePrizeColumns(o);
}

// What a prize file written holds, for the line that says so: "the prizes
// of 300 draws, 3 hit classes each; 12 not known".
std::string PrizesWritten(const std::vector<DrawPrize>& prizes,
                          std::size_t classes) {
  const auto draws =
      static_cast<std::int64_t>(classes == 0 ? 0 : prizes.size() / classes);
  const auto perDraw = static_cast<std::int64_t>(classes);
  std::int64_t unknown = 0;
  for (const DrawPrize& row : prizes) unknown += row.prize ? 0 : 1;
  return Message(
      // TRANSLATORS: "the prizes of 300 draws, 3 hit classes each; 12 not
      // known", said of the prize file written.
      "%1$s, %2$s; %3$s",
      PluralMessage("the prizes of %d draw", "the prizes of %d draws", draws,
                    draws),
      PluralMessage("%d hit class each", "%d hit classes each", perDraw,
                    perDraw),
      PluralMessage("%d not known", "%d not known", unknown, unknown));
}

// What the command line cannot have together, and the values read only
// now: checked once the whole line is taken.
Status CheckDrawsOptions(const CommandLine& line, DrawsOptions& o) {
  Status checked = CheckMode(line, o.rows, o.columns);
  if (!checked.Ok()) return checked;
  checked =
      TakeDelimiter(o.delimiter, o.delimiterText, o.table.table.delimiter);
  if (!checked.Ok()) return checked;
  if (o.dateFormatText == "MDY") {
    o.table.dateFormat = SlashOrder::MonthFirst;
  } else if (o.dateFormatText == "DMY") {
    o.table.dateFormat = SlashOrder::DayFirst;
  } else if (!o.dateFormatText.empty()) {
    return CommandLineRefused(
        Message("%1$s takes %2$s, not '%3$s'", OptionName(o.dateFormat),
                ChoicesOf(o.dateFormat), Excerpt(o.dateFormatText)));
  }
  if (line.Given(o.drawNumber)) {
    if (const OptionRow* other =
            line.FirstGiven({&o.firstNumber, &o.newestFirst, &o.sortByDate})) {
      return CommandLineRefused(
          NotTogether(o.drawNumber, *other,
                      TrMark("the draw numbers of the column give the order "
                             "and the numbering")));
    }
    if (o.columnLists.size() > 1) {
      return CommandLineRefused(
          Message("%1$s takes one draw a row, not one per %2$s",
                  OptionName(o.drawNumber), OptionName(o.columns)));
    }
  }
  for (const OptionRow* needsDate : {&o.dateFormat, &o.sortByDate}) {
    if (line.Given(*needsDate) && !line.Given(o.date)) {
      return CommandLineRefused(
          Message("%1$s needs %2$s, which names the column of the dates",
                  OptionName(*needsDate), OptionName(o.date)));
    }
  }
  if (line.Given(o.sortByDate) && line.Given(o.newestFirst)) {
    return CommandLineRefused(NotTogether(o.sortByDate, o.newestFirst,
                                          TrMark("the dates give the order")));
  }
  return CheckPrizeOptions(line, o);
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

}  // namespace

SettingNames DrawsSettingNames() {
  const DrawsOptions options;
  return options.Names();
}

int RunDrawsCommand(std::span<char* const> arguments) {
  DrawsOptions o;
  const CommandLine line = ParseCommandLine(arguments, o.rows, InputOperand);
  if (o.helpAsked) {
    std::vector<HelpPart> parts(std::begin(DrawsHelp), std::end(DrawsHelp));
    parts.push_back({DrawsPrizesExample()});
    PrintText(HelpText(parts, o.rows));
    return ExitSound;
  }
  Status outcome = line.outcome;
  if (outcome.Ok()) outcome = CheckDrawsOptions(line, o);
  if (!outcome.Ok()) return UsageError("draws", outcome);

  // Each option is taken apart once, here, and given to the mode it is for.
  o.table.table.columns.assign(o.columnLists.begin(), o.columnLists.end());
  if (!o.drawNumberColumn.empty())
    o.table.drawNumberColumn = o.drawNumberColumn;
  if (!o.dateColumn.empty()) o.table.dateColumn = o.dateColumn;
  o.freeForm.numbersPerDraw = o.table.table.numbersPerGroup = o.numbersPerDraw;
  o.freeForm.numberRange = o.table.table.numberRange = o.numberRange;
  o.freeForm.keepLast = o.table.keepLast = o.keepLast;
  const bool tableMode = line.Given(o.columns);
  const SettingNames names = o.Names();
  const auto history = std::make_unique<DrawHistory>();
  ImportTally tally;
  std::vector<DrawPrize> prizes;
  ImportSteps steps{
      .import =
          [&](std::string_view name, std::string_view text) {
            if (tableMode) {
              return ImportDrawTable(name, text, o.table, names, *history,
                                     &tally, &prizes);
            }
            return ImportDraws(name, text, o.freeForm, names, *history, &tally);
          },
      .write = [&](TextUnit& unit) { WriteDrawHistory(unit, *history); },
      .written = [&] { return DrawsWritten(*history, tally); }};
  if (!o.prizesOutFile.empty()) {
    steps.sideFiles.push_back(
        {OptionName(o.prizesOut), o.prizesOutFile,
         [&] { return DrawPrizesText(prizes); },
         [&] { return PrizesWritten(prizes, o.table.prizeColumns.size()); }});
  }
  return ImportAndWrite("draws", line.operand, o.outputFile, steps, o.quiet);
}

}  // namespace prognoz
