#include "files/check_command.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "files/command_io.h"
#include "files/command_line.h"
#include "files/filecheck/file_traps.h"
#include "files/help_texts.h"
#include "input/folder_files.h"
#include "textio/file_names.h"

namespace prognoz {

int RunCheckCommand(std::span<char* const> arguments) {
  ParsedCommandLine parsed;
  std::string error = ParseCommandLine(arguments, {}, parsed);
  if (parsed.help) {
    PrintText(CheckHelp);
    return ExitSound;
  }
  if (error.empty() && parsed.operands.size() > 1) {
    error = "one DIR at most, not " + std::to_string(parsed.operands.size());
  }
  if (error.empty() && parsed.operands.size() == 1 &&
      parsed.operands[0].empty()) {
    error = "DIR needs a folder name";
  }
  if (!error.empty()) return UsageError("check", error);
  const std::string folder = parsed.operands.empty() ? "" : parsed.operands[0];
  std::error_code ignored;
  if (!folder.empty() &&
      !std::filesystem::is_directory(PathOfName(folder), ignored)) {
    MessageList messages;
    messages.Add(folder, 0, 0, "is not a folder");
    PrintMessages(messages, stderr);
    return ExitRefused;
  }

  const FolderFile historyFile = InFolder(folder, "Tyraji.txt");
  const FolderFile forecastFile = InFolder(folder, "Prognoz.txt");
  const FolderFile reportFile = InFolder(folder, "Rezult.txt");
  MessageList findings;
  MessageList notes;
  const RecordsRead read = CheckInputFiles(
      ReadInputFile(historyFile.path, historyFile.name),
      ReadInputFile(forecastFile.path, forecastFile.name), findings, &notes);
  if (const FailureNumber failure = BindingFailure(reportFile.path);
      failure != FailureNumber::None) {
    findings.Add(
        reportFile.name, 0, 0,
        "prognoz cannot start: " + std::string(FailureName(failure).Text()) +
            ", " + std::string(FailureMessage(failure)) +
            "; the report file must exist, an empty one will do");
  }
  const int count = findings.Count();
  for (const std::string& note : notes.Lines()) findings.Add(note);
  // The records counted are those after the header line.
  const int draws = std::max(read.history - 1, 0);
  const int combinations = std::max(read.forecast - 1, 0);
  std::string summary =
      std::string(CompanionName) +
      " check: " + CountOf(draws, "draw record", "draw records") +
      " read from " + historyFile.name + " and " +
      CountOf(combinations, "combination record", "combination records") +
      " from " + forecastFile.name + "; " +
      (count == 0 ? "no findings" : CountOf(count, "finding", "findings"));
  if (notes.Count() > 0) {
    summary += ", " + CountOf(notes.Count(), "note", "notes");
  }
  findings.Add(summary);
  PrintMessages(findings, stdout);
  return count == 0 ? ExitSound : ExitRefused;
}

}  // namespace prognoz
