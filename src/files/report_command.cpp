#include "files/report_command.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "files/command_io.h"
#include "files/command_line.h"
#include "files/help_texts.h"
#include "files/report/csv.h"
#include "files/report/forecast_check.h"
#include "files/report/json.h"
#include "files/report/language.h"
#include "files/report/page.h"
#include "files/report/text.h"
#include "input/folder_files.h"
#include "input/input_files.h"
#include "input/input_tables.h"
#include "textio/file_names.h"
#include "textio/file_output.h"
#include "textio/platform.h"

namespace prognoz {
namespace {

constexpr char PageFileName[] = "prognoz-report.html";
// The most --from takes: nine digits, which ParseWholeNumber reads.
constexpr int MaxFromValue = 999'999'999;

constexpr ValueOption FromOption{"from"};
constexpr ValueOption OutputOption{"output", 'o'};
constexpr ValueOption JsonOption{"json"};
constexpr ValueOption CsvOption{"csv"};
constexpr ValueOption LangOption{"lang"};

struct ReportArguments {
  bool help = false;
  std::string folder;                      // empty: the current folder
  int fromRow = 1;                         // 1-based row of the history
  std::string page;                        // empty: PageFileName in folder
  std::string json;                        // empty: none written
  std::string csv;                         // empty: none written
  std::optional<ReportLanguage> language;  // none: the locale's
};

// Takes one option's value; returns the usage error, or an empty string.
std::string TakeOption(const OptionValue& option, ReportArguments& taken) {
  const std::string_view name = option.longName;
  if (name == FromOption.longName) {
    // Whether the history has the row is known once it is read.
    if (!ParseWholeNumber(name, option.value, 0, MaxFromValue, taken.fromRow)
             .empty()) {
      return "--from takes a row of Tyraji.txt, a whole number, not '" +
             option.value + "'";
    }
    return {};
  }
  if (name == LangOption.longName) {
    taken.language = ParseReportLanguage(option.value);
    if (taken.language) return {};
    return "--lang takes ru or en, not '" + option.value + "'";
  }
  std::string& file = name == OutputOption.longName ? taken.page
                      : name == JsonOption.longName ? taken.json
                                                    : taken.csv;
  file = option.value;
  if (file.empty()) return "--" + std::string(name) + " needs a file name";
  return {};
}

// Takes apart the command line; returns the usage error, or an empty
// string.
std::string TakeReportArguments(std::span<char* const> arguments,
                                ReportArguments& taken) {
  const ValueOption options[] = {FromOption, OutputOption, JsonOption,
                                 CsvOption, LangOption};
  ParsedCommandLine parsed;
  std::string error = ParseCommandLine(arguments, options, parsed);
  taken.help = parsed.help;
  for (const OptionValue& option : parsed.values) {
    if (!error.empty()) break;
    error = TakeOption(option, taken);
  }
  if (!error.empty()) return error;
  if (parsed.operands.size() > 1) {
    return "one FOLDER at most, not " + std::to_string(parsed.operands.size());
  }
  if (!parsed.operands.empty()) {
    taken.folder = parsed.operands.front();
    if (taken.folder.empty()) return "FOLDER needs a folder name";
  }
  return {};
}

// A file the command reads or writes, and how a message names it.
struct NamedFile {
  std::string label;
  std::string path;
};

// The path made absolute and resolved as far as it exists; empty when the
// system cannot tell.
std::filesystem::path Resolved(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(PathOfName(path), error);
  if (error) return {};
  std::filesystem::path resolved =
      std::filesystem::weakly_canonical(absolute, error);
  return error ? std::filesystem::path() : resolved;
}

// Whether two paths name the same file, whether it exists yet or not.
bool SameFile(const std::string& left, const std::string& right) {
  const std::filesystem::path a = Resolved(left);
  return !a.empty() && a == Resolved(right);
}

// The usage error when an output would write over an input or over another
// output; an empty string when each has a file of its own.
std::string OverlapError(const std::vector<NamedFile>& inputs,
                         const std::vector<NamedFile>& outputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (const NamedFile& input : inputs) {
      if (SameFile(outputs[i].path, input.path)) {
        return outputs[i].label + " would write over " + input.label;
      }
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (SameFile(outputs[i].path, outputs[j].path)) {
        return outputs[j].label + " and " + outputs[i].label +
               " name the same file";
      }
    }
  }
  return {};
}

// Prints the messages of a refused input and returns the refusal status.
int Refuse(MessageList& messages) {
  messages.Add(std::string(CompanionName) + " report: nothing written");
  PrintMessages(messages, stderr);
  return ExitRefused;
}

// Writes `text` to standard output; false, with a message, when it could
// not be written.
bool PrintReportText(const std::string& text, MessageList& messages) {
  const bool written =
      platform::WriteText(platform::StandardOutput(), text.data(),
                          text.size()) == FailureNumber::None;
  if (!written) messages.Add(StandardOutputName, 0, 0, "could not be written");
  return written;
}

}  // namespace

int RunReportCommand(std::span<char* const> arguments) {
  ReportArguments taken;
  std::string error = TakeReportArguments(arguments, taken);
  if (taken.help) {
    PrintText(ReportHelp);
    return ExitSound;
  }
  if (!error.empty()) return UsageError("report", error);

  const FolderFile historyFile = InFolder(taken.folder, "Tyraji.txt");
  const FolderFile forecastFile = InFolder(taken.folder, "Prognoz.txt");
  std::vector<NamedFile> outputs = {
      taken.page.empty()
          ? NamedFile{"the page", InFolder(taken.folder, PageFileName).path}
          : NamedFile{"--output", taken.page}};
  if (!taken.json.empty()) outputs.push_back({"--json", taken.json});
  if (!taken.csv.empty()) outputs.push_back({"--csv", taken.csv});
  error = OverlapError({{historyFile.name, historyFile.path},
                        {forecastFile.name, forecastFile.path}},
                       outputs);
  if (!error.empty()) return UsageError("report", error);

  MessageList messages;
  std::error_code ignored;
  if (!taken.folder.empty() &&
      !std::filesystem::is_directory(PathOfName(taken.folder), ignored)) {
    messages.Add(taken.folder, 0, 0, "is not a folder");
    return Refuse(messages);
  }
  const auto history = std::make_unique<DrawHistory>();
  const auto forecast = std::make_unique<ForecastSet>();
  const bool historyRead = ReadHistoryFile(
      ReadInputFile(historyFile.path, historyFile.name), *history, messages);
  const bool forecastRead = ReadForecastFile(
      ReadInputFile(forecastFile.path, forecastFile.name), *forecast, messages);
  if (!historyRead || !forecastRead) return Refuse(messages);

  const ReportLanguage language =
      taken.language.value_or(LanguageOfLocale(UserLocaleName()));
  if (history->drawCount < 1) {
    PrintText(NoDrawsText(historyFile.name, language) + "\n");
    return ExitSound;
  }
  if (taken.fromRow < 1 || taken.fromRow > history->drawCount) {
    messages.Add(historyFile.name, 0, 0,
                 "row " + std::to_string(taken.fromRow) +
                     " is not in the history; --from takes a row from 1 to " +
                     std::to_string(history->drawCount));
    return Refuse(messages);
  }

  const ReportFigures figures =
      CheckForReport(*history, *forecast, taken.fromRow,
                     {historyFile.name, forecastFile.name});
  bool sound = PrintReportText(ReportText(figures, language), messages);
  if (!WriteWholeFile(outputs.front().path, ReportPage(figures, language),
                      messages)) {
    sound = false;
  }
  if (!taken.json.empty() &&
      !WriteWholeFile(taken.json, ReportJson(figures), messages)) {
    sound = false;
  }
  if (!taken.csv.empty() &&
      !WriteWholeFile(taken.csv, ReportCsv(figures), messages)) {
    sound = false;
  }
  PrintMessages(messages, stderr);
  return sound ? ExitSound : ExitRefused;
}

}  // namespace prognoz
