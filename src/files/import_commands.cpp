#include "files/import_commands.h"

#include <memory>
#include <string>

#include "files/command_io.h"
#include "files/command_line.h"
#include "files/draw_import.h"
#include "files/file_output.h"
#include "files/forecast_import.h"
#include "files/help_texts.h"
#include "files/number_rules.h"
#include "input/draw_history_writer.h"
#include "input/forecast_writer.h"

namespace prognoz {
namespace {

constexpr ValueOption OutputOption{"output", 'o'};

// An option of a command that takes a whole number, and where it goes.
struct NumberOption {
  const char* name;
  int low;
  int high;
  int* value;
};

// What both commands take besides their number options.
struct ImportArguments {
  bool help = false;
  std::string input;   // empty: standard input
  std::string output;  // empty: standard output
};

// Takes apart the command line of an import command: the number options,
// the output option and at most one INPUT. Returns the usage error, or an
// empty string.
std::string TakeImportArguments(std::span<char* const> arguments,
                                std::span<const NumberOption> numbers,
                                ImportArguments& taken) {
  std::vector<ValueOption> options;
  for (const NumberOption& number : numbers) options.push_back({number.name});
  options.push_back(OutputOption);
  ParsedCommandLine parsed;
  std::string error = ParseCommandLine(arguments, options, parsed);
  for (const OptionValue& option : parsed.values) {
    if (!error.empty()) break;
    if (option.longName == OutputOption.longName) {
      if (option.value.empty()) error = "--output needs a file name";
      taken.output = option.value;
      continue;
    }
    for (const NumberOption& number : numbers) {
      if (option.longName != number.name) continue;
      error = ParseWholeNumber(option.longName, option.value, number.low,
                               number.high, *number.value);
    }
  }
  taken.help = parsed.help;
  if (!error.empty()) return error;
  if (parsed.operands.size() > 1) {
    return "one INPUT at most, not " + std::to_string(parsed.operands.size());
  }
  if (!parsed.operands.empty()) {
    taken.input = parsed.operands.front();
    if (taken.input.empty()) return "INPUT needs a file name";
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
  const auto table = std::make_unique<Table>();
  if (!import(name, text, *table, messages)) {
    messages.Add(std::string(CompanionName) + " " + std::string(command) +
                 ": nothing written");
    PrintMessages(messages, stderr);
    return ExitRefused;
  }
  const bool written = WriteOutputFile(
      common.output, [&](TextUnit& unit) { write(unit, *table); }, messages);
  PrintMessages(messages, stderr);
  return written ? ExitSound : ExitRefused;
}

}  // namespace

int RunDrawsCommand(std::span<char* const> arguments) {
  DrawImportOptions options;
  const NumberOption numbers[] = {
      {"numbers", 1, MaxNumbers, &options.numbersPerDraw},
      {"range", 1, MaxFieldNumber, &options.numberRange},
      {"skip-fields", 0, 999, &options.skipFields},
      {"last", 1, MaxDraws, &options.keepLast},
  };
  ImportArguments common;
  const std::string error = TakeImportArguments(arguments, numbers, common);
  if (common.help) {
    PrintText(DrawsHelp);
    return ExitSound;
  }
  if (!error.empty()) return UsageError("draws", error);
  return ImportAndWrite<DrawHistory>(
      "draws", common,
      [&options](std::string_view name, std::string_view text,
                 DrawHistory& history, MessageList& messages) {
        return ImportDraws(name, text, options, history, messages);
      },
      WriteDrawHistory);
}

int RunForecastCommand(std::span<char* const> arguments) {
  ForecastImportOptions options;
  const NumberOption numbers[] = {
      {"range", 1, MaxFieldNumber, &options.numberRange},
  };
  ImportArguments common;
  const std::string error = TakeImportArguments(arguments, numbers, common);
  if (common.help) {
    PrintText(ForecastHelp);
    return ExitSound;
  }
  if (!error.empty()) return UsageError("forecast", error);
  return ImportAndWrite<ForecastSet>(
      "forecast", common,
      [&options](std::string_view name, std::string_view text,
                 ForecastSet& forecast, MessageList& messages) {
        return ImportForecast(name, text, options, forecast, messages);
      },
      WriteForecastSet);
}

}  // namespace prognoz
