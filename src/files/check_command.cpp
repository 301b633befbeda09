#include "files/check_command.h"

#include <algorithm>
#include <array>
#include <string>

#include "files/base/folder_files.h"
#include "files/base/input_records.h"
#include "files/base/translation.h"
#include "files/command_io.h"
#include "files/command_line.h"
#include "files/filecheck/file_traps.h"
#include "files/help_texts.h"
#include "files/option_help.h"
#include "platform/system.h"

namespace prognoz {
namespace {

// The options of check, its language and its help, and their rows.
struct CheckOptions {
  std::optional<Language> language;  // chosen before the command runs
  bool helpAsked = false;

  const OptionRow lang = LanguageRow(&language);
  const OptionRow help = HelpRow(&helpAsked);

  CheckOptions() = default;
  CheckOptions(const CheckOptions&) = delete;
  CheckOptions& operator=(const CheckOptions&) = delete;

  // The table of the options, in the order of the help.
  auto Rows() const { return std::array{&lang, &help}; }
};

// FOLDER: the folder of the files, the current one when absent.
constexpr OperandRule FolderOperand{TrMark("FOLDER"), TrMark("a folder name")};

// A report file that is an input by a link or a hard link, which prognoz
// reads as an input but never writes.
void FindReportOverInput(const FolderFile& report,
                         std::initializer_list<const FolderFile*> inputs,
                         Status& checked) {
  const platform::FileIdentity reportIdentity =
      platform::IdentityOf(report.path.c_str());
  for (const FolderFile* input : inputs) {
    if (!platform::SameFile(reportIdentity,
                            platform::IdentityOf(input->path.c_str()))) {
      continue;
    }
    Refuse(checked, Fault::FilesRefused, report.name, 0, 0,
           Message("is the same file as %s, through a link: prognoz reads both "
                   "inputs, then stops with run-time error F6421 at the first "
                   "line of the report and writes nothing",
                   input->name));
    return;
  }
}

}  // namespace

int RunCheckCommand(std::span<char* const> arguments) {
  CheckOptions options;
  const CommandLine line =
      ParseCommandLine(arguments, options.Rows(), FolderOperand);
  if (options.helpAsked) return ShowHelp(CheckHelp, options.Rows());
  if (!line.outcome.Ok()) return UsageError("check", line.outcome);
  const std::string& folder = line.operand;
  if (const Status refused = CheckFolder(folder); !refused.Ok())
    return EndCommand("check", refused);

  const FolderFile historyFile = InFolder(folder, "Tyraji.txt");
  const FolderFile forecastFile = InFolder(folder, "Prognoz.txt");
  const FolderFile reportFile = InFolder(folder, "Rezult.txt");
  RecordsRead read;
  MessageList notes;
  const InputFile historyInput =
      ReadInputFile(historyFile.path, historyFile.name);
  const InputFile forecastInput =
      ReadInputFile(forecastFile.path, forecastFile.name);
  Status checked = CheckInputFiles(historyInput, forecastInput, &read, &notes);
  if (const FailureNumber failure = BindingFailure(reportFile.path);
      failure != FailureNumber::None) {
    Refuse(checked, Fault::FilesRefused, reportFile.name, 0, 0,
           Message("prognoz cannot start: %s; the report file must exist, an "
                   "empty one will do",
                   FailureText(failure)));
  } else {
    FindReportOverInput(reportFile, {&historyFile, &forecastFile}, checked);
  }
  const auto count = static_cast<int>(checked.Messages().size());
  NameTheCommandThatWrites(historyInput, checked);
  NameTheCommandThatWrites(forecastInput, checked);
  checked.AddMessages(notes.Lines());
  // The records counted are those after the header line.
  const int draws = std::max(read.history - 1, 0);
  const int combinations = std::max(read.forecast - 1, 0);
  std::string found =
      count == 0 ? Message("no findings")
                 : PluralMessage("%d finding", "%d findings", count, count);
  if (const int noted = notes.Count(); noted > 0) {
    found = Message("%1$s, %2$s", found,
                    PluralMessage("%d note", "%d notes", noted, noted));
  }
  // TRANSLATORS: "prognoz-files check: 3000 draw records read from
  // Tyraji.txt and 40 combination records from Prognoz.txt; no findings".
  AddMessage(
      checked,
      Message("%1$s check: %2$s read from %3$s and %4$s from %5$s; %6$s",
              CompanionName,
              PluralMessage("%d draw record", "%d draw records", draws, draws),
              historyFile.name,
              PluralMessage("%d combination record", "%d combination records",
                            combinations, combinations),
              forecastFile.name, found));
  PrintMessages(checked, stdout);
  return ExitStatus(checked);
}

}  // namespace prognoz
