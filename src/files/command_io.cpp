/*
 * Stands between the commands and the platform: it reads inputs within bounds, prints messages and
 * turns a Status into an exit status. An input passes from ReadInputText to ReadInputFrom, and a
 * read fault becomes a refusal in ReadRefusal. Results go out through PrintAndWrite or SayWritten,
 * which return their messages in a Status rather than print them; EndCommand then prints them and
 * picks the exit status.
 */
#include "files/command_io.h"

#include <algorithm>
#include <new>

#include "files/base/file_output.h"
#include "files/base/input_files.h"
#include "files/base/input_kind.h"
#include "files/base/system_reason.h"
#include "files/base/translation.h"
#include "platform/system.h"
#include "textio/byte_channel.h"

namespace prognoz {
namespace {

constexpr std::size_t MiB = std::size_t{1} << 20;
constexpr std::size_t KiB = std::size_t{1} << 10;
// Puts a read fault into words. The two faults of lines carry the line they were met on, the
// others concern the whole file, and None gives a Status without a refusal.
Status ReadRefusal(std::string_view name, const BoundedRead& read,
                   const ReadBounds& bounds) {
  Status refused;
  switch (read.fault) {
    case BoundedRead::Fault::None:
      break;
    case BoundedRead::Fault::ReadFailed:
      return FilesRefused(
          name, Message("cannot be read: %s", ReasonOf(read.failedRead)));
    case BoundedRead::Fault::OutOfMemory:
      return FilesRefused(
          name, Message("cannot be read: %s", Message("not enough memory")));
    case BoundedRead::Fault::TooLarge:
      // The division drops any fraction, so a limit that is not a whole number of MiB is shown
      // rounded down; the KiB below work the same way.
      return FilesRefused(
          name, Message("larger than %d MiB, the most an input may be",
                        bounds.maxBytes / MiB));
    case BoundedRead::Fault::TooManyLines:
      Refuse(refused, Fault::FilesRefused, name, static_cast<int>(read.line), 0,
             Message("more than %d lines, the most an input may have",
                     bounds.maxLines));
      break;
    case BoundedRead::Fault::LineTooLong:
      Refuse(refused, Fault::FilesRefused, name, static_cast<int>(read.line), 0,
             Message("a line longer than %d KiB, the most a line may be",
                     bounds.maxLineBytes / KiB));
      break;
  }
  return refused;
}

}  // namespace

// The encoding is judged only once the bytes have been read within bounds. `text` keeps those
// bytes when UTF-16 or UTF-32 is refused, so a caller must look at the Status before using it.
Status ReadInputFrom(ByteChannel& channel, std::int64_t knownSize,
                     std::string_view name, const ReadBounds& bounds,
                     std::string& text) {
  const BoundedRead read = ReadWithin(channel, bounds, knownSize, text);
  if (read.fault != BoundedRead::Fault::None) {
    return ReadRefusal(name, read, bounds);
  }
  switch (WideTextOf(text)) {
    case WideText::None:
      break;
    case WideText::Utf16:
      return FilesRefused(
          name,
          Message("UTF-16 text: save it as UTF-8 or as the Windows code page"));
    case WideText::Utf32:
      return FilesRefused(
          name,
          Message("UTF-32 text: save it as UTF-8 or as the Windows code page"));
  }
  return {};
}

// Through the platform, as prognoz reads, so that Windows neither turns
// CR LF into LF nor stops at a Ctrl-Z.
Status ReadInputText(std::string_view operand, const ReadBounds& bounds,
                     std::string& name, std::string& text) {
  // An empty operand means standard input, which is read but not closed here, unlike a file this
  // function opens itself.
  if (operand.empty()) {
    name = MarkedMessage(StandardInputName);
    SystemChannel input(platform::StandardInput());
    return ReadInputFrom(input,
                         platform::RegularFileSize(platform::StandardInput()),
                         name, bounds, text);
  }
  // The copy gives the platform calls the closing NUL that a string_view need not have, and sets
  // `name` for the caller before any refusal can return.
  name = operand;
  // POSIX systems open a folder for reading and fail only at the read, so the question is asked
  // before opening.
  if (platform::KindOf(name.c_str()) == platform::FileKind::Folder) {
    return FilesRefused(name, Message("is a folder, not a file"));
  }
  platform::Handle file = platform::NoHandle;
  if (const Status opened = platform::OpenExisting(
          name.c_str(), platform::Access::ReadOnly, file);
      !opened.Ok()) {
    return FilesRefused(name,
                        Message("cannot be opened: %s", ReasonOf(opened)));
  }
  SystemChannel input(file);
  // The result is held rather than returned at once, so that the file is closed after a refused
  // read too.
  Status read =
      ReadInputFrom(input, platform::RegularFileSize(file), name, bounds, text);
  input.Close();
  return read;
}

// `stream` only picks the handle, and anything but stdout means standard error. A failed write is
// dropped, so the exit status does not show it.
void PrintMessages(const Status& status, std::FILE* stream) {
  const std::string text = MessagesText(status);
  (void)platform::WriteText(
      stream == stdout ? platform::StandardOutput() : platform::StandardError(),
      text.data(), text.size());
}

// Unlike PrintMessages, this returns a failed write as a refusal that names standard output, so
// that a command whose result is the text can fail on it.
Status PrintCommandText(std::string_view text) {
  const std::string shown = EscapedLines(text);
  const Status written = platform::WriteText(platform::StandardOutput(),
                                             shown.data(), shown.size());
  if (written.Ok()) return {};
  return FilesRefused(MarkedMessage(StandardOutputName),
                      Message("could not be written: %s", ReasonOf(written)));
}

// For text whose loss need not change the exit status: the refusal is dropped.
void PrintText(std::string_view text) { (void)PrintCommandText(text); }

void NameTheCommandThatWrites(const InputFile& file, Status& status) {
  // A file that exists but could not be opened gets no such hint, since writing it anew would not
  // be the answer.
  if (file.openFailure != FailureNumber::FileNotFound) return;
  // Matching the end of the name lets a folder stand before it, as in `data/Tyraji.txt`. Any other
  // name is taken for the forecast's, so call this for those two inputs only.
  const bool history = file.name.ends_with("Tyraji.txt");
  // TRANSLATORS: %1$s is the file, %2$s the program's name; "draws" and
  // "forecast" are the commands, as typed.
  AddMessage(
      status,
      history
          ? Message("%1$s is missing: '%2$s draws' writes it from the results "
                    "of the draws ('%2$s draws --help' tells how)",
                    file.name, CompanionName)
          : Message("%1$s is missing: '%2$s forecast' writes it from the "
                    "forecast's combinations ('%2$s forecast --help' tells "
                    "how)",
                    file.name, CompanionName));
}

std::string WroteLine(std::string_view command, std::string_view file,
                      std::string_view what) {
  const std::string who =
      std::string(CompanionName) + " " + std::string(command);
  const std::string name = WritesToStandardOutput(file)
                               ? MarkedMessage(StandardOutputName)
                               : std::string(file);
  // With nothing to say about the contents, the line ends at the name, without a second colon.
  if (what.empty()) return Message("%1$s: wrote %2$s", who, name);
  // TRANSLATORS: "prognoz-files draws: wrote Tyraji.txt: 3000 draws, ...".
  return Message("%1$s: wrote %2$s: %3$s", who, name, what);
}

std::string NothingWrittenLine(std::string_view command) {
  // TRANSLATORS: "prognoz-files draws: nothing written", after a refusal.
  return Message("%1$s %2$s: nothing written", CompanionName, command);
}

// Meant to wrap a write: a failed `written` comes back unchanged, and `quiet` drops only the line
// about success, never a refusal.
Status SayWritten(std::string_view command, std::string_view path,
                  std::string_view holds, bool quiet, Status written) {
  if (written.Ok() && !quiet)
    AddMessage(written, WroteLine(command, path, holds));
  return written;
}

Status PrintAndWrite(std::string_view command, std::string_view text,
                     const std::vector<FileBytes>& files, bool quiet) {
  Status outcome;
  // When one of the files goes to standard output, the text is left out, or the two would mix in
  // one stream.
  if (std::none_of(files.begin(), files.end(), [](const FileBytes& file) {
        return WritesToStandardOutput(file.path);
      }))
    outcome.Add(PrintCommandText(text));
  // A failed write does not stop the loop: the remaining files are still written, and `outcome`
  // gathers what happened to each.
  for (const FileBytes& file : files)
    outcome.Add(SayWritten(command, file.path, {}, quiet,
                           WriteWholeFile(file.path, file.bytes)));
  return outcome;
}

// Messages go to standard error even after success, which keeps standard output for the results.
int EndCommand(std::string_view command, const Status& outcome) {
  if (outcome.Kind() == Fault::CommandLine) return UsageError(command, outcome);
  PrintMessages(outcome, stderr);
  return ExitStatus(outcome);
}

// Call this only with a refusal met before the first write, since nothing here checks that the
// line is true. A usage error goes without the line and ends in the hint about --help instead.
int EndNothingWritten(std::string_view command, Status refused) {
  if (refused.Kind() != Fault::CommandLine)
    AddMessage(refused, NothingWrittenLine(command));
  return EndCommand(command, refused);
}

// Goes by the kind of fault and not by the presence of messages, so lines such as those of
// SayWritten do not make a run fail.
int ExitStatus(const Status& outcome) {
  if (outcome.Ok()) return ExitSound;
  return outcome.Kind() == Fault::CommandLine ? ExitUsage : ExitRefused;
}

// Returns ExitUsage whatever kind `refused` has, so a caller can report another refusal, such as
// an overlap of files, as a usage error. An empty `command` leaves the program's name alone in
// each line and in the hint.
int UsageError(std::string_view command, const Status& refused) {
  std::string who(CompanionName);
  if (!command.empty()) {
    who += ' ';
    who += command;
  }
  std::string text;
  for (const std::string& error : refused.Messages()) {
    text.append(who).append(": ").append(error).append("\n");
  }
  // TRANSLATORS: "Try 'prognoz-files draws --help'.", after a usage error.
  text += Message("Try '%s --help'.", who) + "\n";
  (void)platform::WriteText(platform::StandardError(), text.data(),
                            text.size());
  return ExitUsage;
}

// Turns only a failed allocation into an exit status; every other exception passes through to the
// caller.
int RunWithinMemory(std::string_view who, const std::function<int()>& command) {
  try {
    return command();
  } catch (const std::bad_alloc&) {
    // What the command held is gone with the stack it unwound, so the
    // message can be made; a file being replaced was left as it was.
    const std::string text =
        Message("%s: not enough memory; stopped, nothing more written", who) +
        "\n";
    (void)platform::WriteText(platform::StandardError(), text.data(),
                              text.size());
    return ExitRefused;
  }
}

}  // namespace prognoz
