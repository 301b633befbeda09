#include "files/report_command.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/base/folder_files.h"
#include "files/base/input_files.h"
#include "files/base/language.h"
#include "files/base/money_amount.h"
#include "files/base/prize_file.h"
#include "files/base/translation.h"
#include "files/checked_rows.h"
#include "files/command_io.h"
#include "files/command_line.h"
#include "files/file_overlap.h"
#include "files/help_texts.h"
#include "files/import_command.h"
#include "files/report/csv.h"
#include "files/report/forecast_check.h"
#include "files/report/json.h"
#include "files/report/page.h"
#include "files/report/text.h"
#include "input/table_rows.h"
#include "input/tables.h"

namespace prognoz {
namespace {

// Joined to FOLDER only when --output is absent; a name given with --output is used as it stands
// and is not looked up in FOLDER.
constexpr char PageFileName[] = "prognoz-report.html";
// The most --from takes: nine digits, which the command line reads.
constexpr int MaxFromValue = 999'999'999;

// The help of each option of report.
constexpr OptionHelps FromHelp =
    EitherWay(TrMark("check the draws from row ROW of Tyraji.txt, counted\n"
                     "from 1 as the question of prognoz counts them (not a\n"
                     "draw number), to the last (default: 1)"));
constexpr OptionHelps FromDrawHelp =
    EitherWay(TrMark("check the draws from the first row whose draw number\n"
                     "is NUMBER or more, to the last (the history need not\n"
                     "be in order); not with --from"));
constexpr OptionHelps OutputHelp =
    EitherWay(TrMark("write the report page as PAGE (default:\n"
                     "prognoz-report.html in FOLDER): one HTML file that\n"
                     "needs nothing else, with the top wins, the chance\n"
                     "table and the rare wins, charts of the run against\n"
                     "chance, of the hits draw by draw, of the hit classes\n"
                     "against chance and of how often each number was\n"
                     "drawn, the 20 best combinations and every hit class\n"
                     "above 1"));
constexpr OptionHelps JsonHelp =
    EitherWay(TrMark("also write the figures as JSON, for scripts"));
constexpr OptionHelps CsvHelp =
    EitherWay(TrMark("also write one line per checked draw, its draw number\n"
                     "and the combinations with 0, 1, ... hits, as CSV"));
constexpr OptionHelps PrizesHelp =
    EitherWay(TrMark("also tell what the forecast would have won, by the\n"
                     "prizes of FILE: a fixed table, hits;prize, the prize\n"
                     "of one combination with that many hits in any draw\n"
                     "(a class not in it pays nothing), or the prizes of\n"
                     "each draw, draw;hits;prize, as 'prognoz-files draws\n"
                     "--prizes-out' writes them (a draw without rows and\n"
                     "an empty prize are not known); needs --ticket"));
constexpr OptionHelps TicketHelp =
    EitherWay(TrMark("the stake of one combination in one draw, in the\n"
                     "unit of the prizes (\"1\", \"2.50\", \"1 000,50\")"));
constexpr OptionHelps CurrencyHelp =
    EitherWay(TrMark("shown after every amount (\"Ft\", \"₽\"); none is\n"
                     "guessed"));
constexpr const char* LanguageHelp = TrMark(
    "the language of the text and the page (default:\n"
    "Russian when the locale's language is Russian, else\n"
    "English; the locale is named by the first of LC_ALL,\n"
    "LC_MESSAGES and LANG that is set and not empty, else by\n"
    "the system's settings, as on Windows)");
constexpr const char* QuietHelp = TrMark(
    "leave out the lines that name the files written; the\n"
    "figures, refusals and notes stay");
// What a refusal of --from and --from-draw says they take; whether the
// history has the row, or which row the draw number is, is known once it
// is read.
constexpr const char* FromTakes = TrMark("a row of Tyraji.txt, a whole number");
constexpr const char* FromDrawTakes =
    TrMark("a draw number of Tyraji.txt, a whole number");

// What the options of report set, and their rows. The rows point into the
// values, so the options are never copied.
struct ReportOptions {
  int fromRow = 1;                   // 1-based row of the history
  int fromDrawNumber = 0;            // where --from-draw starts
  std::string page;                  // empty: PageFileName in folder
  std::string json;                  // empty: none written
  std::string csv;                   // empty: none written
  std::string prizesFile;            // empty: no prizes
  std::string ticketText;            // the price as given
  std::string currency;              // shown after amounts
  std::optional<Language> language;  // none: the locale's
  bool quiet = false;
  bool helpAsked = false;

  // clang-format off
  const OptionRow from        = Number("from", TrMark("ROW"), &fromRow, 0, MaxFromValue, FromHelp, FromTakes);
  const OptionRow fromDraw    = Number("from-draw", TrMark("NUMBER"), &fromDrawNumber, 0, MaxFromValue, FromDrawHelp, FromDrawTakes);
  const OptionRow output      = WithLetter('o', FileName("output", TrMark("PAGE"), &page, OutputHelp));
  const OptionRow jsonFile    = FileName("json", TrMark("FILE"), &json, JsonHelp);
  const OptionRow csvFile     = FileName("csv", TrMark("FILE"), &csv, CsvHelp);
  const OptionRow prizes      = FileName("prizes", TrMark("FILE"), &prizesFile, PrizesHelp);
  const OptionRow ticket      = Value("ticket", TrMark("PRICE"), &ticketText, TicketHelp, TrMark("a price"));
  const OptionRow currencyRow = Value("currency", TrMark("TEXT"), &currency, CurrencyHelp, TrMark("a text"));
  const OptionRow lang        = LanguageRow(&language, LanguageHelp);
  const OptionRow quietRow    = QuietRow(&quiet, QuietHelp);
  const OptionRow help        = HelpRow(&helpAsked);
  // clang-format on

  ReportOptions() = default;
  ReportOptions(const ReportOptions&) = delete;
  ReportOptions& operator=(const ReportOptions&) = delete;

  // The table of the options, in the order of the help.
  auto Rows() const {
    return std::array{&from,    &fromDraw, &output, &jsonFile,
                      &csvFile, &prizes,   &ticket, &currencyRow,
                      &lang,    &quietRow, &help};
  }
};

// FOLDER: the folder of the files, the current one when absent.
constexpr OperandRule FolderOperand{TrMark("FOLDER"), TrMark("a folder name")};

// The options of the prizes, and the ticket's price taken into `ticket`.
Status CheckPrizeOptions(const CommandLine& line, const ReportOptions& options,
                         MinorUnits& ticket) {
  const bool prizes = line.Given(options.prizes);
  if (const OptionRow* needsPrizes =
          prizes ? nullptr
                 : line.FirstGiven({&options.ticket, &options.currencyRow}))
    return CommandLineRefused(Message("%1$s needs %2$s, the file of the prizes",
                                      OptionName(*needsPrizes),
                                      OptionName(options.prizes)));
  if (!prizes) return {};
  if (!line.Given(options.ticket))
    return CommandLineRefused(
        Message("%1$s needs %2$s, the stake of one combination in one draw",
                OptionName(options.prizes), OptionName(options.ticket)));
  const MoneyCell price = ReadMoneyCell(options.ticketText);
  if (price.kind == MoneyCell::Kind::Refused)
    return CommandLineRefused(Message("%1$s takes a price, not '%2$s': %3$s",
                                      OptionName(options.ticket),
                                      options.ticketText, price.fault));
  if (price.kind == MoneyCell::Kind::NoDigits || price.amount == 0)
    return CommandLineRefused(Message("%1$s takes a price above 0, not '%2$s'",
                                      OptionName(options.ticket),
                                      options.ticketText));
  ticket = price.amount;
  return {};
}

// The files the command writes: the page, and the JSON and the CSV when
// asked for.
std::vector<NamedFile> OutputsOf(const ReportOptions& options,
                                 const std::string& folder) {
  std::vector<NamedFile> outputs = {
      options.page.empty()
          ? NamedFile{Message("the page"), InFolder(folder, PageFileName).path}
          : NamedFile{OptionName(options.output), options.page}};
  if (!options.json.empty()) {
    outputs.push_back({OptionName(options.jsonFile), options.json});
  }
  if (!options.csv.empty()) {
    outputs.push_back({OptionName(options.csvFile), options.csv});
  }
  return outputs;
}

// The refusal of money figures whose sums passed the range, which are
// never shown wrapped; ok when they fit.
Status MoneyOverflowRefusal(const ReportFigures& figures) {
  if (!figures.money || figures.money->overflow == MoneyOverflow::None)
    return {};
  const std::string most = PlainAmountText(MaxAmount);
  return FilesRefused(
      figures.money->fileName,
      figures.money->overflow == MoneyOverflow::Stakes
          ? Message("the stakes pass %s, the most the report sums exactly",
                    most)
          : Message("the prizes won pass %s, the most the report sums "
                    "exactly",
                    most));
}

// Notes the draws of a file of draws that are not in the history, naming
// the one on the earliest line.
void NoteDrawsNotInHistory(const PrizeTable& table, const DrawHistory& history,
                           const std::string& prizesName,
                           const std::string& historyName, Status& status) {
  const std::span<const std::int32_t> numbers(
      history.drawNumber, static_cast<std::size_t>(RowsOf(history)));
  std::int64_t missing = 0;
  std::int32_t first = 0;
  int firstLine = 0;
  for (const auto& [drawNumber, line] : table.lineOf) {
    if (std::find(numbers.begin(), numbers.end(), drawNumber) != numbers.end())
      continue;
    ++missing;
    if (firstLine == 0 || line < firstLine) {
      first = drawNumber;
      firstLine = line;
    }
  }
  if (missing == 0) return;
  const std::int64_t more = missing - 1;
  AddMessage(status, prizesName, firstLine, 0,
             more == 0
                 ? Message("note: draw %1$d is not in %2$s", first, historyName)
                 : PluralMessage("note: draw %1$d is not in %2$s, nor is %3$d "
                                 "more draw of this file",
                                 "note: draw %1$d is not in %2$s, nor are %3$d "
                                 "more draws of this file",
                                 more, first, historyName, more));
}

// "4–9", or "4" when the span holds one.
std::string DrawSpan(std::int32_t lowest, std::int32_t highest) {
  if (lowest == highest) return std::to_string(lowest);
  return std::to_string(lowest) + "–" + std::to_string(highest);
}

// Refuses a file of draws none of whose draws is a checked one, naming
// the draw numbers of both: its prizes would all be not known, and such a
// file is most often the prize file of other draws or of another lottery.
Status RefuseUnreachedPrizes(const PrizeTable& table,
                             const DrawHistory& history, int fromRow,
                             const std::string& prizesName) {
  if (!table.perDraw || table.draws.empty()) return {};
  std::int32_t lowest = 0;
  std::int32_t highest = 0;
  for (int row = fromRow; row <= RowsOf(history); ++row) {
    const std::int32_t drawNumber = history.drawNumber[row - 1];
    if (table.PrizesOf(drawNumber) != nullptr) return {};
    lowest = row == fromRow ? drawNumber : std::min(lowest, drawNumber);
    highest = row == fromRow ? drawNumber : std::max(highest, drawNumber);
  }
  // TRANSLATORS: "none of its draws is a checked draw: it gives the prizes
  // of draws 1–4, the checked draws are 200–365; it is the prize file of
  // other draws or of another lottery".
  return FilesRefused(
      prizesName,
      Message("none of its draws is a checked draw: it gives the prizes of "
              "draws %1$s, the checked draws are %2$s; it is the prize file "
              "of other draws or of another lottery",
              DrawSpan(table.draws.begin()->first, table.draws.rbegin()->first),
              DrawSpan(lowest, highest)));
}

// The prizes of --prizes as they were read.
struct PrizesRead {
  Status outcome;  // sound or refusing the files; the notes either way
  std::optional<ReportPrizes> prizes;  // none without --prizes or refused
};

// With --prizes, reads the prize file, within the bounds of an import's
// INPUT, notes its draws that are not in the history, and gives the prizes
// of the check at `ticket`.
PrizesRead ReadPrizes(const ReportOptions& options, MinorUnits ticket,
                      const DrawHistory& history,
                      const std::string& historyName) {
  PrizesRead read;
  if (options.prizesFile.empty()) return read;
  std::string name;
  std::string text;
  read.outcome = ReadInputText(options.prizesFile, InputBounds, name, text);
  const auto table = std::make_shared<PrizeTable>();
  if (read.outcome.Ok())
    read.outcome = ReadPrizeFile(name, text, history.numbersPerDraw, *table);
  if (!read.outcome.Ok()) return read;
  NoteDrawsNotInHistory(*table, history, name, historyName, read.outcome);
  read.prizes = ReportPrizes{table, name, ticket, options.currency};
  return read;
}

}  // namespace

int RunReportCommand(std::span<char* const> arguments) {
  ReportOptions options;
  const CommandLine line =
      ParseCommandLine(arguments, options.Rows(), FolderOperand);
  if (options.helpAsked) {
    static_assert(std::size(ReportHelp) == 2);
    const HelpPart parts[] = {
        ReportHelp[0], {ReportPrizesHelp()}, ReportHelp[1]};
    return ShowHelp(parts, options.Rows());
  }
  if (!line.outcome.Ok()) return UsageError("report", line.outcome);
  if (line.Given(options.from) && line.Given(options.fromDraw)) {
    return UsageError(
        "report", CommandLineRefused(Message(
                      "%1$s and %2$s do not go together: %3$s",
                      OptionName(options.from), OptionName(options.fromDraw),
                      Message("each says where the check starts"))));
  }
  MinorUnits ticket = 0;
  const Status prizeOptions = CheckPrizeOptions(line, options, ticket);
  if (!prizeOptions.Ok()) return UsageError("report", prizeOptions);
  const std::string& folder = line.operand;

  const FolderFile historyFile = InFolder(folder, "Tyraji.txt");
  const FolderFile forecastFile = InFolder(folder, "Prognoz.txt");
  const std::vector<NamedFile> outputs = OutputsOf(options, folder);
  std::vector<NamedFile> inputs = {{historyFile.name, historyFile.path},
                                   {forecastFile.name, forecastFile.path}};
  if (!options.prizesFile.empty())
    inputs.push_back({OptionName(options.prizes), options.prizesFile});
  const Status overlap = CheckOverlap(inputs, outputs);
  if (!overlap.Ok()) return UsageError("report", overlap);

  if (const Status refused = CheckFolder(folder); !refused.Ok())
    return EndNothingWritten("report", refused);
  const auto history = std::make_unique<DrawHistory>();
  const auto forecast = std::make_unique<ForecastSet>();
  const FolderInputs read =
      ReadFolderInputs(historyFile, forecastFile, ReadExtent::AsPrognoz);
  Status outcome = ReadHistoryFile(read.history, *history);
  outcome.Add(ReadForecastFile(read.forecast, *forecast));
  if (!outcome.Ok()) {
    NameTheCommandThatWrites(read.history, outcome);
    NameTheCommandThatWrites(read.forecast, outcome);
    return EndNothingWritten("report", outcome);
  }

  const Language language =
      options.language.value_or(LocaleLanguage(UserLocaleName()));
  if (RowsOf(*history) == 0) {
    PrintText(NoDrawsText(historyFile.name, language) + "\n");
    return ExitSound;
  }
  if (RowsOf(*forecast) == 0) {
    PrintText(NoCombinationsText(forecastFile.name, language) + "\n");
    return ExitSound;
  }
  if (line.Given(options.fromDraw)) {
    const std::optional<std::int32_t> row =
        FromDrawRow(*history, options.fromDrawNumber, historyFile.name,
                    OptionName(options.fromDraw), outcome);
    if (!row) return EndNothingWritten("report", outcome);
    options.fromRow = *row;
  }
  if (!CheckFromRow(*history, options.fromRow, historyFile.name,
                    OptionName(options.from), outcome))
    return EndNothingWritten("report", outcome);

  PrizesRead prizes = ReadPrizes(options, ticket, *history, historyFile.name);
  outcome.Add(prizes.outcome);
  if (prizes.prizes)
    outcome.Add(RefuseUnreachedPrizes(*prizes.prizes->table, *history,
                                      options.fromRow,
                                      prizes.prizes->fileName));
  if (!outcome.Ok()) return EndNothingWritten("report", outcome);
  const ReportFigures figures = CheckForReport(
      *history, *forecast, options.fromRow,
      {historyFile.name, forecastFile.name}, std::move(prizes.prizes));
  outcome.Add(MoneyOverflowRefusal(figures));
  if (!outcome.Ok()) return EndNothingWritten("report", outcome);
  std::vector<FileBytes> files = {
      {outputs.front().path, ReportPage(figures, language)}};
  if (!options.json.empty())
    files.push_back({options.json, ReportJson(figures)});
  if (!options.csv.empty()) files.push_back({options.csv, ReportCsv(figures)});
  outcome.Add(PrintAndWrite("report", ReportText(figures, language), files,
                            options.quiet));
  return EndCommand("report", outcome);
}

}  // namespace prognoz
