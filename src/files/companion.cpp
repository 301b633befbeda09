/*
 * Hands the command line to one of the companion's commands, chosen by the first argument. The
 * process-wide settings come first, the size limit and then the message language, since what
 * follows may write files or print messages. Help and version are answered here, while the
 * commands all run through one wrapper that returns their exit status.
 */
#include "files/companion.h"

#include <span>
#include <string>
#include <string_view>

#include "files/base/translation.h"
#include "files/check_command.h"
#include "files/command_io.h"
#include "files/compare_command.h"
#include "files/draws_command.h"
#include "files/forecast_command.h"
#include "files/help_texts.h"
#include "files/message_language.h"
#include "files/report_command.h"
#include "platform/system.h"
#include "version.h"

namespace prognoz {

int RunCompanion(int argc, char** argv) {
  // A file that would pass the size limit is refused, the old one kept.
  platform::FailWritesPastSizeLimit();
  // With argc 3 this spans two arguments; with 1 or 0 it is empty, where a bare argc - 1 could
  // turn -1 into a huge size.
  const std::span<char* const> given(
      argv + (argc > 0 ? 1 : 0),
      static_cast<std::size_t>(argc > 1 ? argc - 1 : 0));
  SpeakLanguage(
      LanguageNamedIn(given).value_or(LocaleLanguage(UserLocaleName())));
  if (argc < 2) {
    return UsageError({}, CommandLineRefused(Message(
                              "a command is needed: draws, forecast, check, "
                              "report or compare")));
  }
  // From here argc is at least 2, so argv[1] exists.
  const std::string_view command = argv[1];
  // The command's name first, as getopt_long takes the arguments.
  const std::span<char* const> arguments(argv + 1,
                                         static_cast<std::size_t>(argc - 1));
  // Only the first argument counts here: "draws --help" goes on to the draws command.
  if (command == "-h" || command == "--help") {
    PrintText(MarkedMessage(CompanionHelp));
    return ExitSound;
  }
  if (command == "--version") {
    PrintText(std::string(CompanionName) + " " PROGNOZ_VERSION "\n");
    return ExitSound;
  }
  // The edge of every command: a want of memory anywhere in it ends here.
  const auto run = [&](int (*runCommand)(std::span<char* const>)) {
    return RunWithinMemory(
        std::string(CompanionName) + " " + std::string(command),
        [&] { return runCommand(arguments); });
  };
  if (command == "draws") return run(RunDrawsCommand);
  if (command == "forecast") return run(RunForecastCommand);
  if (command == "check") return run(RunCheckCommand);
  if (command == "report") return run(RunReportCommand);
  if (command == "compare") return run(RunCompareCommand);
  // Names match whole and by case, so "Draws" or an empty argument ends here.
  return UsageError({}, CommandLineRefused(
                            Message("unknown command '%s'", Excerpt(command))));
}

}  // namespace prognoz
