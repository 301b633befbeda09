/*
 * Runs the two import commands from their arguments to an exit status. Each lists its options with
 * targets that point at its own local variables; parsing fills these, checks look at which options
 * were given together, and a template then reads, imports and writes. Errors found before the
 * input is read travel up as a string, empty when there is none, and end as a usage error. In both
 * commands the presence of --columns decides between the table import and the free-form one, which
 * a lambda hides from the template.
 */
#include "files/import_commands.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "files/command_io.h"
#include "files/command_line.h"
#include "files/help_texts.h"
#include "files/import/draw_import.h"
#include "files/import/draw_table_import.h"
#include "files/import/forecast_import.h"
#include "files/import/forecast_table_import.h"
#include "input/draw_history_writer.h"
#include "input/forecast_writer.h"
#include "input/input_layouts.h"
#include "textio/file_output.h"

namespace prognoz {
namespace {

// Where the value of an option that takes a whole number goes.
struct NumberTarget {
  int low;
  int high;
  // Not owned: it points into the options or locals of the running command, which must outlive the
  // parsing.
  int* value;
};

// Where an option's value goes: a whole number, a text (which must not be
// empty), one more value of a repeatable option, or the flag it sets.
using OptionTarget =
    std::variant<NumberTarget, std::string*, std::vector<std::string>*, bool*>;

// An option of an import command.
struct ImportOption {
  const char* name;
  OptionTarget target;
  char shortName = 0;
};

// What both commands take besides their own options.
struct ImportArguments {
  bool help = false;
  std::string input;                    // empty: standard input
  std::string output;                   // empty: standard output
  // Names stand here without their dashes. The views own nothing and are read after
  // TakeImportArguments has returned, so their text must outlive the local result of the parser.
  std::vector<std::string_view> given;  // the options given, by name

  bool Given(std::string_view name) const {
    return std::find(given.begin(), given.end(), name) != given.end();
  }
};

// Puts `value` where `option` takes it; returns the usage error, or an
// empty string.
std::string TakeValue(const ImportOption& option, const OptionValue& value) {
  // A number or text given again overwrites the earlier value, while a repeatable option gathers
  // its values in order.
  if (const auto* number = std::get_if<NumberTarget>(&option.target)) {
    return ParseWholeNumber(value.longName, value.value, number->low,
                            number->high, *number->value);
  }
  if (auto* const* text = std::get_if<std::string*>(&option.target)) {
    // Refusing an empty text lets the callers read an empty string as "option not given", as they
    // do for the delimiter and the date format.
    if (value.value.empty()) {
      return "--" + std::string(value.longName) + " needs a value";
    }
    **text = value.value;
    return {};
  }
  // What is left must be the repeatable kind: flags never come here, and std::get would throw for
  // one.
  std::get<std::vector<std::string>*>(option.target)->push_back(value.value);
  return {};
}

const ImportOption& OptionNamed(std::span<const ImportOption> options,
                                std::string_view name) {
  // The result of the search is dereferenced unchecked, so `name` must be in `options`. The output
  // option is not, which is why its value is dealt with before this is called.
  return *std::find_if(
      options.begin(), options.end(),
      [name](const ImportOption& option) { return name == option.name; });
}

// Takes apart the command line of an import command: its options, the
// output option and at most one INPUT. Returns the usage error, or an
// empty string.
std::string TakeImportArguments(std::span<char* const> arguments,
                                std::span<const ImportOption> options,
                                ImportArguments& taken) {
  // The output option is common to both commands and goes straight into `taken`, so it is listed
  // here and not in their option tables.
  std::vector<ValueOption> values{{"output", 'o'}};
  std::vector<FlagOption> flags;
  for (const ImportOption& option : options) {
    if (std::holds_alternative<bool*>(option.target)) {
      flags.push_back({option.name});
    } else {
      values.push_back({option.name, option.shortName});
    }
  }
  ParsedCommandLine parsed;
  std::string error = ParseCommandLine(arguments, values, parsed, flags);
  // Copied before the error is looked at, so that a caller can still answer a request for help
  // when the rest of the line is wrong.
  taken.help = parsed.help;
  if (!error.empty()) return error;
  for (const std::string_view flag : parsed.flags) {
    taken.given.push_back(flag);
    *std::get<bool*>(OptionNamed(options, flag).target) = true;
  }
  for (const OptionValue& value : parsed.values) {
    taken.given.push_back(value.longName);
    if (value.longName == "output") {
      // An empty `output` means standard output, so an empty name, perhaps from an unset shell
      // variable, would otherwise change where the result goes without a word.
      if (value.value.empty()) return "--output needs a file name";
      taken.output = value.value;
      continue;
    }
    error = TakeValue(OptionNamed(options, value.longName), value);
    if (!error.empty()) return error;
  }
  if (parsed.operands.size() > 1) {
    return "one INPUT at most, not " + std::to_string(parsed.operands.size());
  }
  if (!parsed.operands.empty()) {
    taken.input = parsed.operands.front();
    // As with the output, an empty name would be taken for standard input.
    if (taken.input.empty()) return "INPUT needs a file name";
  }
  return {};
}

// The first of `names` given, for a usage error; null when none is.
const char* FirstGiven(const ImportArguments& taken,
                       std::initializer_list<const char*> names) {
  // The order of `names` decides which option is reported, not the order on the command line.
  for (const char* name : names) {
    if (taken.Given(name)) return name;
  }
  return nullptr;
}

std::string NotTogether(const char* first, const char* second,
                        std::string_view why) {
  return "--" + std::string(first) + " and --" + std::string(second) +
         " do not go together: " + std::string(why);
}

// The character --delimiter gives: one character, or the word tab.
std::string TakeDelimiter(const std::string& text,
                          std::optional<char>& delimiter) {
  if (text.empty()) return {};
  // The word and the two characters backslash and t both give a tab. Otherwise the size is in
  // bytes: ";" passes, while ";;" or a character of several UTF-8 bytes is refused.
  if (text == "tab" || text == "\\t") {
    delimiter = '\t';
  } else if (text.size() == 1 && text != "\"" && text != "\r" && text != "\n") {
    delimiter = text.front();
  } else {
    return "--delimiter takes one character other than a quote, or 'tab', "
           "not '" +
           text + "'";
  }
  return {};
}

// The options that only a table has, or only free-form text, given in the
// other mode.
std::string CheckMode(const ImportArguments& taken, bool table,
                      std::initializer_list<const char*> tableOnly,
                      std::initializer_list<const char*> freeFormOnly) {
  // Only the list of the other mode is searched. For example, --date without --columns is found in
  // `tableOnly` and refused, while with --columns just `freeFormOnly` is looked through.
  if (!table) {
    if (const char* name = FirstGiven(taken, tableOnly)) {
      return "--" + std::string(name) +
             " reads a table and needs --columns, which chooses its cells";
    }
  } else if (const char* name = FirstGiven(taken, freeFormOnly)) {
    return "--" + std::string(name) +
           " is for free-form text; with --columns the cells are chosen by "
           "column";
  }
  return {};
}

// Reads the input, imports it into `table` by `import` and writes it by
// `write`; all messages go to the error output.
template <class Table, class Import, class Write>
int ImportAndWrite(std::string_view command, const ImportArguments& common,
                   Import import, Write write) {
  MessageList messages;
  std::string name;
  std::string text;
  if (!ReadInputText(common.input, name, text, messages)) {
    PrintMessages(messages, stderr);
    return ExitRefused;
  }
  // The table lives on the heap for the whole run: the import fills it and the writer reads it.
  const auto table = std::make_unique<Table>();
  const ImportStatus status = import(name, text, *table, messages);
  // Some option errors show only once the import runs; they are reported like those found on the
  // command line, without the "nothing written" line.
  if (status == ImportStatus::WrongOptions) {
    return UsageError(command, messages.Lines());
  }
  if (status == ImportStatus::Refused) {
    messages.Add(std::string(CompanionName) + " " + std::string(command) +
                 ": nothing written");
    PrintMessages(messages, stderr);
    return ExitRefused;
  }
  // Reached only after an accepted import, so a refused one never touches the output. Messages of
  // the import are still waiting in `messages` and are printed together with those of the write.
  const bool written = WriteOutputFile(
      common.output, [&](TextUnit& unit) { write(unit, *table); }, messages);
  PrintMessages(messages, stderr);
  return written ? ExitSound : ExitRefused;
}

// Brings the free-form imports, which return a bool, to the status the table imports return; they
// have no way to report wrong options.
ImportStatus Status(bool imported) {
  return imported ? ImportStatus::Imported : ImportStatus::Refused;
}

// Besides checking, this fills in the delimiter and the date order of `table`, so it must run
// before the import uses them.
std::string CheckDrawOptions(const ImportArguments& taken,
                             const std::string& delimiter,
                             const std::string& dateFormat,
                             DrawTableOptions& table) {
  const bool tableMode = !table.table.columns.empty();
  // Comes first so that the checks below need not think of the mode: past this point, a given
  // table option means there is at least one --columns.
  std::string error =
      CheckMode(taken, tableMode,
                {"delimiter", "draw-number", "first-number", "newest-first",
                 "date", "date-format", "sort-by-date"},
                {"skip-fields", "any-order"});
  if (!error.empty()) return error;
  error = TakeDelimiter(delimiter, table.table.delimiter);
  if (!error.empty()) return error;
  // When no format is given, none of the branches is taken and `table` keeps its default order.
  if (dateFormat == "MDY") {
    table.dateFormat = SlashOrder::MonthFirst;
  } else if (dateFormat == "DMY") {
    table.dateFormat = SlashOrder::DayFirst;
  } else if (!dateFormat.empty()) {
    return "--date-format takes MDY or DMY, not '" + dateFormat + "'";
  }
  if (taken.Given("draw-number")) {
    if (const char* other = FirstGiven(
            taken, {"first-number", "newest-first", "sort-by-date"})) {
      return NotTogether("draw-number", other,
                         "the draw numbers of the column give the order and "
                         "the numbering");
    }
    // One --columns makes one draw of a row. With two, a row holds two draws but the draw number
    // column has a single number for them.
    if (table.table.columns.size() > 1) {
      return "--draw-number takes one draw a row, not one per --columns";
    }
  }
  // Runs before the check below, so --sort-by-date with --newest-first but no --date is told about
  // the missing --date first.
  for (const char* needsDate : {"date-format", "sort-by-date"}) {
    if (taken.Given(needsDate) && !taken.Given("date")) {
      return "--" + std::string(needsDate) +
             " needs --date, which names the column of the dates";
    }
  }
  if (taken.Given("sort-by-date") && taken.Given("newest-first")) {
    return NotTogether("sort-by-date", "newest-first",
                       "the dates give the order");
  }
  return {};
}

}  // namespace

int RunDrawsCommand(std::span<char* const> arguments) {
  DrawImportOptions freeForm;
  DrawTableOptions table;
  std::string delimiter;
  std::string dateFormat;
  // These three apply in both modes, so they are parsed into locals and copied to both option sets
  // later. They start at 0, which lies outside the ranges from 1 given below, so 0 marks an option
  // that was not given.
  int numbersPerDraw = 0;
  int numberRange = 0;
  int keepLast = 0;
  const ImportOption options[] = {
      {"columns", &table.table.columns},
      {"delimiter", &delimiter},
      {"numbers", NumberTarget{1, MaxNumbers, &numbersPerDraw}},
      {"range", NumberTarget{1, MaxFieldNumber, &numberRange}},
      {"skip-fields", NumberTarget{0, 999, &freeForm.skipFields}},
      {"any-order", &freeForm.anyOrder},
      {"draw-number", &table.drawNumberColumn},
      {"first-number", NumberTarget{1, MaxDrawNumber, &table.firstNumber}},
      {"newest-first", &table.newestFirst},
      {"last", NumberTarget{1, MaxDraws, &keepLast}},
      {"date", &table.dateColumn},
      {"date-format", &dateFormat},
      {"sort-by-date", &table.sortByDate},
  };
  ImportArguments common;
  std::string error = TakeImportArguments(arguments, options, common);
  // Help is looked at before the error, so asking for it succeeds even when another argument is
  // wrong, and no input is read.
  if (common.help) {
    PrintText(DrawsHelp);
    return ExitSound;
  }
  if (error.empty()) {
    error = CheckDrawOptions(common, delimiter, dateFormat, table);
  }
  if (!error.empty()) return UsageError("draws", error);
  // Both sets are filled whatever the mode; the lambda below then uses just one of them.
  freeForm.numbersPerDraw = table.table.numbersPerGroup = numbersPerDraw;
  freeForm.numberRange = table.table.numberRange = numberRange;
  freeForm.keepLast = table.keepLast = keepLast;
  const bool tableMode = !table.table.columns.empty();
  return ImportAndWrite<DrawHistory>(
      "draws", common,
      [&](std::string_view name, std::string_view text, DrawHistory& history,
          MessageList& messages) {
        if (tableMode) {
          return ImportDrawTable(name, text, table, history, messages);
        }
        return Status(ImportDraws(name, text, freeForm, history, messages));
      },
      WriteDrawHistory);
}

int RunForecastCommand(std::span<char* const> arguments) {
  ForecastImportOptions freeForm;
  TableImportOptions table;
  std::string delimiter;
  const ImportOption options[] = {
      {"columns", &table.columns},
      {"delimiter", &delimiter},
      {"numbers", NumberTarget{1, MaxNumbers, &table.numbersPerGroup}},
      {"range", NumberTarget{1, MaxFieldNumber, &freeForm.numberRange}},
  };
  ImportArguments common;
  std::string error = TakeImportArguments(arguments, options, common);
  if (common.help) {
    PrintText(ForecastHelp);
    return ExitSound;
  }
  const bool tableMode = !table.columns.empty();
  if (error.empty()) {
    // The second list is empty because no forecast option is confined to free-form text.
    error = CheckMode(common, tableMode, {"delimiter", "numbers"}, {});
  }
  // Skipped after an earlier error, which would otherwise be overwritten by an empty string and
  // lost.
  if (error.empty()) error = TakeDelimiter(delimiter, table.delimiter);
  if (!error.empty()) return UsageError("forecast", error);
  table.numberRange = freeForm.numberRange;
  return ImportAndWrite<ForecastSet>(
      "forecast", common,
      [&](std::string_view name, std::string_view text, ForecastSet& forecast,
          MessageList& messages) {
        if (tableMode) {
          return ImportForecastTable(name, text, table, forecast, messages);
        }
        return Status(ImportForecast(name, text, freeForm, forecast, messages));
      },
      WriteForecastSet);
}

}  // namespace prognoz
