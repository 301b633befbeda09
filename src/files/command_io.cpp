#include "files/command_io.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace prognoz {

Outcome ReadInputText(std::string_view operand, std::string& name,
                      std::string& text) {
  if (operand.empty()) {
    name = StandardInputName;
    char block[4096];
    std::size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, stdin)) > 0) {
      text.append(block, count);
    }
    if (std::ferror(stdin) != 0) return FilesFault(name, "cannot be read");
    return {};
  }
  name = operand;
  std::error_code error;
  if (std::filesystem::is_directory(std::string(operand), error)) {
    return FilesFault(name, "is a folder, not a file");
  }
  std::ifstream file{std::string(operand), std::ios::binary};
  if (!file) return FilesFault(name, "cannot be opened");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return FilesFault(name, "cannot be read");
  text = std::move(bytes).str();
  return {};
}

void PrintMessages(const MessageList& messages, std::FILE* stream) {
  const std::string text = messages.Text();
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

void PrintText(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

int ExitStatus(const Outcome& outcome) {
  switch (outcome.refused) {
    case Refused::Nothing:
      return ExitSound;
    case Refused::Files:
      return ExitRefused;
    case Refused::CommandLine:
      return ExitUsage;
  }
  return ExitUsage;
}

int UsageError(std::string_view command, const Outcome& refused) {
  std::string who(CompanionName);
  if (!command.empty()) {
    who += ' ';
    who += command;
  }
  std::string text;
  for (const std::string& error : refused.messages.Lines()) {
    text.append(who).append(": ").append(error).append("\n");
  }
  text += "Try '" + who + " --help'.\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  return ExitUsage;
}

}  // namespace prognoz
