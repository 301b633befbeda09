/*
 * Settles the whole command line first, then reads the history and the forecasts, finds each
 * forecast's first row, and computes one set of figures from which text, page, JSON and CSV are
 * made. A fault of the command line ends the run through UsageError at the first one found, before
 * any table is read. Faults of the input files gather in one Status across history and forecasts,
 * and the command stops only after all of them were tried. The vectors of arguments, tables and
 * first rows run parallel: one index means the same forecast in each, in the order of the command
 * line.
 */
#include "files/compare_command.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "files/base/decimal_number.h"
#include "files/base/folder_files.h"
#include "files/base/input_files.h"
#include "files/base/language.h"
#include "files/base/message_list.h"
#include "files/base/system_reason.h"
#include "files/base/translation.h"
#include "files/checked_rows.h"
#include "files/command_io.h"
#include "files/command_line.h"
#include "files/compare/comparison.h"
#include "files/compare/csv.h"
#include "files/compare/json.h"
#include "files/compare/page.h"
#include "files/compare/text.h"
#include "files/compare/words.h"
#include "files/file_overlap.h"
#include "files/help_texts.h"
#include "input/table_rows.h"
#include "input/tables.h"
#include "platform/file_names.h"
#include "platform/system.h"

namespace prognoz {
namespace {

constexpr char PageFileName[] = "prognoz-compare.html";
// The most --from and a draw number of --from-draw take: nine digits, which
// the command line reads.
constexpr int MaxFromValue = 999'999'999;

// The help of each option of compare.
constexpr OptionHelps HistoryHelp =
    EitherWay(TrMark("the draws: a Tyraji.txt, or a folder holding one\n"
                     "(default: Tyraji.txt in the current folder)"));
constexpr OptionHelps FromHelp =
    EitherWay(TrMark("check every forecast against the draws from row ROW\n"
                     "of the history, counted from 1 as the question of\n"
                     "prognoz counts them (not a draw number), to the last\n"
                     "(default: 1)"));
constexpr OptionHelps FromDrawHelp =
    EitherWay(TrMark("check every forecast from the first row whose draw\n"
                     "number is NUMBER or more (not with --from); given as\n"
                     "NAME=NUMBER, once a forecast at most, it checks the\n"
                     "forecast NAME alone so, as a forecast written after\n"
                     "some draws is checked only against the draws after it"));
constexpr OptionHelps OutputHelp =
    EitherWay(TrMark("write the page as PAGE (default: prognoz-compare.html\n"
                     "beside the history): one HTML file that needs nothing\n"
                     "else, with the verdicts, the pairs as a matrix and a\n"
                     "list, and a chart of every forecast's matches against\n"
                     "chance"));
constexpr OptionHelps JsonHelp =
    EitherWay(TrMark("also write the figures as JSON, for scripts"));
constexpr OptionHelps CsvHelp =
    EitherWay(TrMark("also write one line per forecast, its verdict's\n"
                     "figures, as CSV"));
constexpr const char* LanguageHelp = TrMark(
    "the language of the text and the page (default:\n"
    "Russian when the locale's language is Russian, else\n"
    "English)");
constexpr const char* QuietHelp = TrMark(
    "leave out the lines that name the files written; the\n"
    "figures, refusals and notes stay");
constexpr const char* FromTakes =
    TrMark("a row of the history, a whole number");

// What the options of compare set, and their rows. The rows point into the
// values, so the options are never copied.
struct CompareOptions {
  std::string history;                // empty: Tyraji.txt here
  int fromRow = 1;                    // 1-based row of the history
  std::vector<std::string> fromDraw;  // NUMBER or NAME=NUMBER, in order
  std::string page;                   // empty: PageFileName by the history
  std::string json;                   // empty: none written
  std::string csv;                    // empty: none written
  std::optional<Language> language;   // none: the locale's
  bool quiet = false;
  bool helpAsked = false;

  // Members are initialised in the order of their declaration, so each value above already holds
  // its default when the row that takes its address is built. Keep new values above the rows.
  const OptionRow historyRow =
      FileName("history", TrMark("PATH"), &history, HistoryHelp);
  // The range starts at 0 although rows count from 1: the row is held against the history only
  // once that is read, by CheckFromRow in FirstRows.
  const OptionRow from = Number("from", TrMark("ROW"), &fromRow, 0,
                                MaxFromValue, FromHelp, FromTakes);
  const OptionRow fromDrawRow =
      List("from-draw", TrMark("NUMBER"), &fromDraw, FromDrawHelp);
  const OptionRow output =
      WithLetter('o', FileName("output", TrMark("PAGE"), &page, OutputHelp));
  const OptionRow jsonFile = FileName("json", TrMark("FILE"), &json, JsonHelp);
  const OptionRow csvFile = FileName("csv", TrMark("FILE"), &csv, CsvHelp);
  const OptionRow lang = LanguageRow(&language, LanguageHelp);
  const OptionRow quietRow = QuietRow(&quiet, QuietHelp);
  const OptionRow help = HelpRow(&helpAsked);

  CompareOptions() = default;
  CompareOptions(const CompareOptions&) = delete;
  CompareOptions& operator=(const CompareOptions&) = delete;

  // The table of the options, in the order of the help.
  auto Rows() const {
    // Addresses of this object's own rows, so the array is good only while the options live. An
    // option left out here would reach neither the parser nor the help.
    return std::array{&historyRow, &from, &fromDrawRow, &output, &jsonFile,
                      &csvFile,    &lang, &quietRow,    &help};
  }
};

// FORECAST...: each forecast, a file or a folder.
constexpr OperandRule ForecastOperand{
    TrMark("FORECAST"), TrMark("a file or folder name"), false, true};

// A forecast as the command line names it.
struct ForecastArgument {
  // Differs from every other forecast's name once CheckNamesApart has passed; --from-draw
  // NAME=NUMBER finds its forecast by it.
  std::string name;
  std::string path;   // its Prognoz.txt
  std::string label;  // the argument, as messages name it
};

// Whether the UTF-8 character at `at` may stand in a NAME: a Latin or
// Cyrillic letter, a digit, _ or -; its length, or 0.
std::size_t NameCharacter(std::string_view text, std::size_t at) {
  // The caller keeps `at` inside the text, so the first byte is read unchecked.
  const char c = text[at];
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
      (c >= '0' && c <= '9') || c == '_' || c == '-')
    return 1;
  // Whatever else is accepted takes two bytes, so a lead byte at the very end of the text is
  // refused instead of being paired with a byte that is not there.
  if (at + 1 >= text.size()) return 0;
  // Plain char may be signed, and 0xD0 would then compare as a negative number; hence both bytes
  // are compared as unsigned.
  const auto lead = static_cast<unsigned char>(c);
  const auto next = static_cast<unsigned char>(text[at + 1]);
  // U+0400 to U+045F: the Cyrillic letters, Ё and ё among them.
  const bool cyrillic = (lead == 0xD0 && next >= 0x80 && next <= 0xBF) ||
                        (lead == 0xD1 && next >= 0x80 && next <= 0x9F);
  // Ё is D0 81 and falls in the first range, я is D1 8F and falls in the second; D1 A0, U+0460,
  // lies just past the block and gives 0.
  return cyrillic ? 2 : 0;
}

// Steps by the length NameCharacter returns, so that a Cyrillic letter is judged as a whole and
// its second byte never on its own. The first character refused ends it: "edge-2" is a name,
// "edge.2" fails at the point.
bool IsName(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = NameCharacter(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// A forecast's name by its file or folder: the file's name less its
// extension, or the folder's name, the current folder's too.
std::string DefaultName(const std::string& path, bool folder) {
  std::filesystem::path named = PathOfName(path);
  // A folder given as "." or "runs/.." shows its real name only after it is made absolute and
  // normalised. When weakly_canonical reports an error, the path stays as it was given.
  if (folder) {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::weakly_canonical(
        std::filesystem::absolute(named, error), error);
    if (!error) named = whole;
    while (!named.empty() && named.filename().empty())
      named = named.parent_path();
    const std::string name = NameOfPath(named.filename());
    return name.empty() ? path : name;
  }
  // Only the last extension goes: "a/Prognoz.txt" gives "Prognoz" and "edge.v2.txt" gives
  // "edge.v2". Two Prognoz.txt of different folders therefore get one name when given as files,
  // and CheckNamesApart asks for NAME=PATH.
  const std::string stem = NameOfPath(named.stem());
  return stem.empty() ? NameOfPath(named.filename()) : stem;
}

// The forecast an argument names, or the refusal of one that names none.
Status FindForecast(const std::string& argument, ForecastArgument& found) {
  std::string path = argument;
  std::optional<std::string> name;
  // The argument is tried whole first and split only when nothing of that name exists, so an
  // existing file with '=' in its name needs no NAME before it.
  if (platform::KindOf(argument.c_str()) == platform::FileKind::Missing) {
    // The first '=' ends the NAME, as no NAME may hold one, while the path may: "b=x=1.txt" gives
    // the name b and the path x=1.txt.
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals + 1 == argument.size() ||
        !IsName(std::string_view(argument).substr(0, equals))) {
      return CommandLineRefused(Message(
          "FORECAST '%s' names no file or folder; give an existing one, or "
          "NAME=PATH with a NAME of letters, digits, _ and -",
          Excerpt(argument)));
    }
    name = argument.substr(0, equals);
    path = argument.substr(equals + 1);
  }
  // After a split nothing has checked that the path exists. A missing one is not a folder, so it
  // passes here as a file and is left to the reading.
  const bool folder =
      platform::KindOf(path.c_str()) == platform::FileKind::Folder;
  // value_or needs its argument computed, so DefaultName runs even where a NAME was given and its
  // result is then dropped.
  found = {name.value_or(DefaultName(path, folder)),
           folder ? InFolder(path, "Prognoz.txt").path : path, argument};
  return {};
}

// Refuses two forecasts of one name, naming both arguments.
Status CheckNamesApart(const std::vector<ForecastArgument>& forecasts) {
  // Holds each forecast against those before it, so the refusal names the earlier argument first.
  // Names are compared byte by byte: "Edge" and "edge" are two names.
  for (std::size_t i = 0; i < forecasts.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (forecasts[i].name == forecasts[j].name)
        // TRANSLATORS: "two forecasts are called 'Prognoz' (a/Prognoz.txt
        // and b/Prognoz.txt): ...".
        return CommandLineRefused(Message(
            "two forecasts are called '%1$s' (%2$s and %3$s): name them "
            "apart, NAME=PATH",
            Excerpt(forecasts[i].name), Excerpt(forecasts[j].label),
            Excerpt(forecasts[i].label)));
  return {};
}

// Where --from-draw starts: for every forecast, and for some by name.
struct FromDraws {
  std::optional<int> all;
  // Holds only names that some forecast bears; ReadFromDraws refuses the others before they get
  // here.
  std::map<std::string, int> byName;
};

// Takes the values of --from-draw: NUMBER once at most, NAME=NUMBER once a
// forecast, each NAME a forecast's.
Status ReadFromDraws(const CompareOptions& options,
                     const std::vector<ForecastArgument>& forecasts,
                     FromDraws& from) {
  const std::string option = OptionName(options.fromDrawRow);
  for (const std::string& value : options.fromDraw) {
    // The last '=' splits here, unlike in FindForecast: a name taken from a file may hold '='
    // itself, but a number cannot. "a=b=120" is the forecast "a=b" from draw 120.
    const std::size_t equals = value.rfind('=');
    const std::string number =
        equals == std::string::npos ? value : value.substr(equals + 1);
    // Nine digits fit an int, so longer text is turned away by its length before it is read; ten
    // characters are refused even when they begin with zeros.
    const std::optional<int> read =
        number.size() <= 9 ? ReadDecimal<int>(number) : std::nullopt;
    if (!read || *read < 0)
      return CommandLineRefused(
          Message("%1$s takes a draw number or NAME=NUMBER, not '%2$s'", option,
                  Excerpt(value)));
    if (equals == std::string::npos) {
      // A second number for every forecast is refused rather than left to replace the first,
      // whichever the two are.
      if (from.all)
        return CommandLineRefused(Message(
            "%s gives one draw number for every forecast once", option));
      from.all = *read;
      continue;
    }
    const std::string name = value.substr(0, equals);
    if (std::none_of(forecasts.begin(), forecasts.end(),
                     [&](const ForecastArgument& forecast) {
                       return forecast.name == name;
                     }))
      return CommandLineRefused(
          Message("%1$s names '%2$s', which no forecast is called", option,
                  Excerpt(name)));
    // emplace keeps the entry already there and returns false, so a second start for one name is
    // refused, the same number included.
    if (!from.byName.emplace(name, *read).second)
      return CommandLineRefused(Message(
          "%1$s gives '%2$s' its first draw twice", option, Excerpt(name)));
  }
  return {};
}

// The history's file: PATH, or Tyraji.txt in the folder PATH; and the
// folder it stands in.
FolderFile HistoryFileOf(const std::string& history, std::string& folder) {
  // `folder` is where OutputsOf puts the page when --output is not given; empty stands for the
  // current folder.
  if (history.empty()) {
    folder.clear();
    return InFolder("", "Tyraji.txt");
  }
  if (platform::KindOf(history.c_str()) == platform::FileKind::Folder) {
    folder = history;
    return InFolder(history, "Tyraji.txt");
  }
  // "a/b.txt" gives the folder "a", a bare "b.txt" gives an empty one. A path that does not exist
  // also comes this way, as a file, and is left to the reading.
  folder = NameOfPath(PathOfName(history).parent_path());
  return {history, history};
}

// The files the command writes: the page, and the JSON and the CSV when
// asked for.
std::vector<NamedFile> OutputsOf(const CompareOptions& options,
                                 const std::string& folder) {
  // The page must stay first: RunCompareCommand takes its path from outputs.front().
  std::vector<NamedFile> outputs = {
      options.page.empty()
          ? NamedFile{Message("the page"), InFolder(folder, PageFileName).path}
          : NamedFile{OptionName(options.output), options.page}};
  if (!options.json.empty())
    outputs.push_back({OptionName(options.jsonFile), options.json});
  if (!options.csv.empty())
    outputs.push_back({OptionName(options.csvFile), options.csv});
  return outputs;
}

// The first row of each forecast, by --from and --from-draw; refuses the
// history, naming the option, where it holds no such row.
Status FirstRows(const CompareOptions& options, const FromDraws& from,
                 const std::vector<ForecastArgument>& forecasts,
                 const DrawHistory& history, const std::string& historyName,
                 std::vector<std::int32_t>& rows) {
  Status outcome;
  const std::string option = OptionName(options.fromDrawRow);
  // FromDrawRow puts a refusal into `outcome`, which the lambda shares. The 0 that then stands in
  // for the row lets the loop go on to the other forecasts, and the caller stops on the refusal
  // before any row is used.
  const auto rowOf = [&](int drawNumber) {
    return FromDrawRow(history, drawNumber, historyName, option, outcome);
  };
  // Runs with the default 1 too, when only --from-draw was given. The caller has already dealt
  // with a history of no rows.
  if (!CheckFromRow(history, options.fromRow, historyName,
                    OptionName(options.from), outcome))
    return outcome;
  std::int32_t everyRow = options.fromRow;
  // Replaces no row the user gave: --from beside a --from-draw for every forecast was refused with
  // the command line.
  if (from.all) everyRow = rowOf(*from.all).value_or(0);
  for (const ForecastArgument& forecast : forecasts) {
    // A forecast's own start goes before the common one. With --from-draw 100 and --from-draw
    // b=200, b begins at the first row numbered 200 or more and the others at the first numbered
    // 100 or more.
    const auto own = from.byName.find(forecast.name);
    rows.push_back(own == from.byName.end() ? everyRow
                                            : rowOf(own->second).value_or(0));
  }
  return outcome;
}

}  // namespace

int RunCompareCommand(std::span<char* const> arguments) {
  CompareOptions options;
  const CommandLine line =
      ParseCommandLine(arguments, options.Rows(), ForecastOperand);
  // Comes before the outcome of the parsing is looked at, so help that was asked for is shown even
  // when something else on the line is wrong.
  if (options.helpAsked) return ShowHelp(CompareHelp, options.Rows());
  if (!line.outcome.Ok()) return UsageError("compare", line.outcome);
  const auto given = static_cast<int>(line.operands.size());
  if (given < FewestComparedForecasts || given > MostComparedForecasts)
    return UsageError(
        "compare", CommandLineRefused(Message("from %1$d to %2$d forecasts are "
                                              "compared, not %3$d",
                                              FewestComparedForecasts,
                                              MostComparedForecasts, given)));
  // The order of the next checks matters: the names must be found, and be distinct, before
  // ReadFromDraws can match NAME=NUMBER to exactly one forecast.
  std::vector<ForecastArgument> forecasts(line.operands.size());
  for (std::size_t i = 0; i < forecasts.size(); ++i)
    if (const Status found = FindForecast(line.operands[i], forecasts[i]);
        !found.Ok())
      return UsageError("compare", found);
  if (const Status apart = CheckNamesApart(forecasts); !apart.Ok())
    return UsageError("compare", apart);
  FromDraws from;
  if (const Status read = ReadFromDraws(options, forecasts, from); !read.Ok())
    return UsageError("compare", read);
  // Only the plain NUMBER conflicts: --from 50 with --from-draw b=200 is accepted, and b alone
  // leaves row 50. The line is asked whether --from was given, since a fromRow of 1 may be the
  // default.
  if (line.Given(options.from) && from.all)
    return UsageError(
        "compare",
        CommandLineRefused(Message(
            "%1$s and %2$s do not go together: %3$s", OptionName(options.from),
            OptionName(options.fromDrawRow),
            Message("each says where the check of every forecast starts"))));

  std::string folder;
  const FolderFile historyFile = HistoryFileOf(options.history, folder);
  const std::vector<NamedFile> outputs = OutputsOf(options, folder);
  // Checked while nothing has been read or written. Forecasts enter by their resolved path, so a
  // folder given as an argument counts as the Prognoz.txt in it.
  std::vector<NamedFile> inputs = {{historyFile.name, historyFile.path}};
  for (const ForecastArgument& forecast : forecasts)
    inputs.push_back({forecast.path, forecast.path});
  if (const Status overlap = CheckOverlap(inputs, outputs); !overlap.Ok())
    return UsageError("compare", overlap);

  const auto history = std::make_unique<DrawHistory>();
  const InputFile historyInput =
      ReadInputFile(historyFile.path, historyFile.name, PrognozInput::History,
                    ReadExtent::AsPrognoz);
  // A refused history does not end the run yet: the forecasts are still read, so that their faults
  // are reported along with it.
  Status outcome = ReadHistoryFile(historyInput, *history);
  NameTheCommandThatWrites(historyInput, outcome);
  // The entries below hold bare pointers to these tables. Owned singly, they stay where they are
  // while the vector grows, and they must outlive CompareForecasts.
  std::vector<std::unique_ptr<ForecastSet>> tables;
  for (const ForecastArgument& forecast : forecasts) {
    tables.push_back(std::make_unique<ForecastSet>());
    const InputFile input =
        ReadInputFile(forecast.path, forecast.path, PrognozInput::Forecast,
                      ReadExtent::AsPrognoz);
    Status read = ReadForecastFile(input, *tables.back());
    NameTheCommandThatWrites(input, read);
    // Emptiness is judged only in a file that was read without a fault; otherwise a refused file
    // would be called empty as well.
    if (read.Ok() && RowsOf(*tables.back()) == 0)
      Refuse(read, Fault::FilesRefused, forecast.path, 0, 0,
             Message("holds no combination: a forecast to compare needs one"));
    outcome.Add(read);
  }
  if (!outcome.Ok()) return EndNothingWritten("compare", outcome);

  const Language language =
      options.language.value_or(LocaleLanguage(UserLocaleName()));
  // An empty history is no fault: one sentence is printed, no file is written and the exit status
  // is that of success. It stands after the check of `outcome`, so a refused history is not taken
  // for an empty one, and before FirstRows, which would find no row.
  if (RowsOf(*history) == 0) {
    PrintText(NoDrawsToCompare(historyFile.name) + "\n");
    return ExitSound;
  }
  std::vector<std::int32_t> rows;
  outcome.Add(
      FirstRows(options, from, forecasts, *history, historyFile.name, rows));
  if (!outcome.Ok()) return EndNothingWritten("compare", outcome);

  std::vector<ComparisonEntry> entries;
  for (std::size_t i = 0; i < forecasts.size(); ++i)
    entries.push_back(
        {forecasts[i].name, forecasts[i].path, tables[i].get(), rows[i]});
  // The one computation behind every form of the result. Only text and page take the language;
  // JSON and CSV are the same in both.
  const ComparisonFigures figures =
      CompareForecasts(*history, historyFile.name, entries);
  // Every file is complete in memory before PrintAndWrite gets the list, so no output is begun
  // while another is still being made.
  std::vector<FileBytes> files = {
      {outputs.front().path, ComparisonPage(figures, language)}};
  if (!options.json.empty())
    files.push_back({options.json, ComparisonJson(figures)});
  if (!options.csv.empty())
    files.push_back({options.csv, ComparisonCsv(figures)});
  outcome.Add(PrintAndWrite("compare", ComparisonText(figures, language), files,
                            options.quiet));
  return EndCommand("compare", outcome);
}

}  // namespace prognoz
