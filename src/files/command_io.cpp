#include "files/command_io.h"

#include <filesystem>
#include <system_error>

#include "input/input_files.h"
#include "textio/file_names.h"
#include "textio/file_output.h"
#include "textio/message_format.h"
#include "textio/platform.h"
#include "textio/text_format.h"
#include "textio/translation.h"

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

void NameTheCommandThatWrites(const InputFile& file, MessageList& messages) {
  if (file.openFailure != FailureNumber::FileNotFound) return;
  const bool history = file.name.ends_with("Tyraji.txt");
  // TRANSLATORS: %1$s is the file, %2$s the program's name; "draws" and
  // "forecast" are the commands, as typed.
  messages.Add(Format(
      history ? Tr("%1$s is missing: '%2$s draws' writes it from the results "
                   "of the draws ('%2$s draws --help' tells how)")
              : Tr("%1$s is missing: '%2$s forecast' writes it from the "
                   "forecast's combinations ('%2$s forecast --help' tells "
                   "how)"),
      {file.name, CompanionName}));
}

std::string WroteLine(std::string_view command, std::string_view file,
                      std::string_view what) {
  const std::string who =
      std::string(CompanionName) + " " + std::string(command);
  const std::string_view name = file.empty() ? StandardOutputName : file;
  if (what.empty()) return Format(Tr("%1$s: wrote %2$s"), {who, name});
  // TRANSLATORS: "prognoz-files draws: wrote Tyraji.txt: 3000 draws, ...".
  return Format(Tr("%1$s: wrote %2$s: %3$s"), {who, name, what});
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
