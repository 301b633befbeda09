#include "files/check_command.h"

#include <string>

#include "files/command_io.h"
#include "files/command_line.h"
#include "files/help_texts.h"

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
  if (!error.empty()) return UsageError("check", error);
  return UsageError("check", "not built yet");
}

}  // namespace prognoz
