#include "files/command_io.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "files/command_line.h"

namespace prognoz {

bool ReadInputText(std::string_view operand, std::string& name,
                   std::string& text, MessageList& messages) {
  if (operand.empty() || operand == "-") {
    name = StandardInputName;
    char block[4096];
    std::size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, stdin)) > 0) {
      text.append(block, count);
    }
    if (std::ferror(stdin) != 0) {
      messages.Add(name, 0, 0, "cannot be read");
      return false;
    }
    return true;
  }
  name = operand;
  std::error_code error;
  if (std::filesystem::is_directory(std::string(operand), error)) {
    messages.Add(name, 0, 0, "is a folder, not a file");
    return false;
  }
  std::ifstream file{std::string(operand), std::ios::binary};
  if (!file) {
    messages.Add(name, 0, 0, "cannot be opened");
    return false;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) {
    messages.Add(name, 0, 0, "cannot be read");
    return false;
  }
  text = std::move(bytes).str();
  return true;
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

int UsageError(std::string_view command, std::string_view error) {
  const std::string line(error);
  return UsageError(command, std::span<const std::string>(&line, 1));
}

int UsageError(std::string_view command, std::span<const std::string> errors) {
  std::string who(CompanionName);
  if (!command.empty()) {
    who += ' ';
    who += command;
  }
  std::string text;
  for (const std::string& error : errors) {
    text.append(who).append(": ").append(error).append("\n");
  }
  text += "Try '" + who + " --help'.\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  return ExitUsage;
}

}  // namespace prognoz
