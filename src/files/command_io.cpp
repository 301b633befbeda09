#include "files/command_io.h"

#include <filesystem>
#include <system_error>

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

Outcome ReadInputText(std::string_view operand, std::string& name,
                      std::string& text) {
  if (operand.empty()) {
    name = StandardInputName;
    if (!ReadAll(platform::StandardInput(), text)) {
      return FilesFault(name, "cannot be read");
    }
    return {};
  }
  name = operand;
  std::error_code error;
  if (std::filesystem::is_directory(PathOfName(operand), error)) {
    return FilesFault(name, "is a folder, not a file");
  }
  const platform::OpenResult file =
      platform::OpenExisting(name.c_str(), platform::Access::ReadOnly);
  if (file.failure != FailureNumber::None) {
    return FilesFault(name, "cannot be opened");
  }
  const bool read = ReadAll(file.handle, text);
  platform::Close(file.handle);
  if (!read) return FilesFault(name, "cannot be read");
  return {};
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
  platform::WriteText(platform::StandardError(), text.data(), text.size());
  return ExitUsage;
}

}  // namespace prognoz
