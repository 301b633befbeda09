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

// What both commands take besides their own options.
struct ImportArguments {
  std::string input;   // empty: standard input
  std::string output;  // empty: standard output
};

// The operand and the output option; the usage error, or empty.
std::string TakeCommonArguments(const ParsedCommandLine& parsed,
                                ImportArguments& common) {
  for (const OptionValue& option : parsed.values) {
    if (option.longName == OutputOption.longName) common.output = option.value;
  }
  if (parsed.operands.size() > 1) {
    return "one INPUT at most, not " + std::to_string(parsed.operands.size());
  }
  if (!parsed.operands.empty()) common.input = parsed.operands.front();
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
  static constexpr ValueOption Options[] = {
      {"numbers"}, {"range"}, {"skip-fields"}, {"last"}, OutputOption};
  ParsedCommandLine parsed;
  std::string error = ParseCommandLine(arguments, Options, parsed);
  DrawImportOptions options;
  for (const OptionValue& option : parsed.values) {
    if (!error.empty()) break;
    const std::string_view name = option.longName;
    if (name == "numbers") {
      error = ParseWholeNumber(name, option.value, 1, MaxNumbers,
                               options.numbersPerDraw);
    } else if (name == "range") {
      error = ParseWholeNumber(name, option.value, 1, MaxFieldNumber,
                               options.numberRange);
    } else if (name == "skip-fields") {
      error = ParseWholeNumber(name, option.value, 0, 999, options.skipFields);
    } else if (name == "last") {
      error =
          ParseWholeNumber(name, option.value, 1, MaxDraws, options.keepLast);
    }
  }
  if (parsed.help) {
    PrintText(DrawsHelp);
    return ExitSound;
  }
  ImportArguments common;
  if (error.empty()) error = TakeCommonArguments(parsed, common);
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
  static constexpr ValueOption Options[] = {{"range"}, OutputOption};
  ParsedCommandLine parsed;
  std::string error = ParseCommandLine(arguments, Options, parsed);
  ForecastImportOptions options;
  for (const OptionValue& option : parsed.values) {
    if (!error.empty()) break;
    if (option.longName == "range") {
      error = ParseWholeNumber(option.longName, option.value, 1, MaxFieldNumber,
                               options.numberRange);
    }
  }
  if (parsed.help) {
    PrintText(ForecastHelp);
    return ExitSound;
  }
  ImportArguments common;
  if (error.empty()) error = TakeCommonArguments(parsed, common);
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
