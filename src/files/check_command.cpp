#include "files/check_command.h"

#include <algorithm>
#include <array>
#include <string>

#include "files/base/folder_files.h"
#include "files/base/input_records.h"
#include "files/base/translation.h"
#include "files/command_io.h"
#include "files/command_line.h"
#include "files/file_overlap.h"
#include "files/filecheck/file_traps.h"
#include "files/filecheck/report_traps.h"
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
  // The rows hold the addresses of this object's own members, and `rows` those of the rows. A copy
  // would still point into the original and set the options there.
  CheckOptions(const CheckOptions&) = delete;
  CheckOptions& operator=(const CheckOptions&) = delete;

  // The table of the options, in the order of the help.
  auto Rows() const { return std::array{&lang, &help}; }
};

// FOLDER: the folder of the files, the current one when absent.
constexpr OperandRule FolderOperand{TrMark("FOLDER"), TrMark("a folder name")};

}  // namespace

int RunCheckCommand(std::span<char* const> arguments) {
  CheckOptions options;
  const CommandLine line =
      ParseCommandLine(arguments, options.Rows(), FolderOperand);
  if (options.helpAsked) return ShowHelp(CheckHelp, options.Rows());
  if (!line.outcome.Ok()) return UsageError("check", line.outcome);
  const std::string& folder = line.operand;
  const FolderFile historyFile = InFolder(folder, "Tyraji.txt");
  const FolderFile forecastFile = InFolder(folder, "Prognoz.txt");
  const FolderFile reportFile = InFolder(folder, "Rezult.txt");
  // The findings go to standard output, which must be neither input.
  if (const Status overlap =
          CheckOverlap({{historyFile.name, historyFile.path},
                        {forecastFile.name, forecastFile.path}},
                       {});
      !overlap.Ok())
    return UsageError("check", overlap);
  if (const Status refused = CheckFolder(folder); !refused.Ok())
    return EndCommand("check", refused);

  RecordsRead read;
  MessageList notes;
  const FolderInputs inputs =
      ReadFolderInputs(historyFile, forecastFile, ReadExtent::ToEndCounted);
  Status checked =
      CheckInputFiles(inputs.history, inputs.forecast, &read, &notes);
  MessageList reportTraps;
  FindReportTraps(reportFile, {&historyFile, &forecastFile}, reportTraps);
  checked.Add(
      WithMessages(reportTraps.Count() > 0 ? Fault::FilesRefused : Fault::None,
                   reportTraps));
  const auto count = static_cast<int>(checked.Messages().size());
  NameTheCommandThatWrites(inputs.history, checked);
  NameTheCommandThatWrites(inputs.forecast, checked);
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
