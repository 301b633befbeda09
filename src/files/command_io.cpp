#include "files/command_io.h"

#include <filesystem>
#include <system_error>

#include "files/command_line.h"
#include "textio/file_names.h"
#include "textio/platform.h"
#include "textio/text_format.h"

namespace prognoz {
namespace {

// Appends everything `handle` gives to `text`; false when a read failed.
// Through the platform, as prognoz reads, so that Windows neither turns
// CR LF into LF nor stops at a Ctrl-Z.
bool ReadAll(platform::Handle handle, std::string& text) {
  char block[FileBlockSize];
  for (;;) {
    const platform::ReadResult read =
        platform::Read(handle, block, sizeof block);
    if (read.failure != FailureNumber::None) return false;
    if (read.count == 0) return true;
    text.append(block, read.count);
  }
}

}  // namespace

bool ReadInputText(std::string_view operand, std::string& name,
                   std::string& text, MessageList& messages) {
  if (operand.empty() || operand == "-") {
    name = StandardInputName;
    if (!ReadAll(platform::StandardInput(), text)) {
      messages.Add(name, 0, 0, "cannot be read");
      return false;
    }
    return true;
  }
  name = operand;
  std::error_code error;
  if (std::filesystem::is_directory(PathOfName(operand), error)) {
    messages.Add(name, 0, 0, "is a folder, not a file");
    return false;
  }
  const platform::OpenResult file =
      platform::OpenExisting(name.c_str(), platform::Access::ReadOnly);
  if (file.failure != FailureNumber::None) {
    messages.Add(name, 0, 0, "cannot be opened");
    return false;
  }
  const bool read = ReadAll(file.handle, text);
  platform::Close(file.handle);
  if (!read) {
    messages.Add(name, 0, 0, "cannot be read");
    return false;
  }
  return true;
}

void PrintMessages(const MessageList& messages, std::FILE* stream) {
  const std::string text = messages.Text();
  platform::WriteText(
      stream == stdout ? platform::StandardOutput() : platform::StandardError(),
      text.data(), text.size());
}

void PrintText(std::string_view text) {
  platform::WriteText(platform::StandardOutput(), text.data(), text.size());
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
  platform::WriteText(platform::StandardError(), text.data(), text.size());
  return ExitUsage;
}

}  // namespace prognoz
