// The companion's commands at the edge of the process: reading their
// input text, printing their messages and turning the result into an exit
// status.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/bounded_read.h"
#include "files/base/refusal.h"
#include "files/base/translation.h"

namespace prognoz {
struct InputFile;
}

namespace prognoz {

// Exit statuses of the companion.
inline constexpr int ExitSound = 0;    // all well
inline constexpr int ExitRefused = 1;  // input refused or findings reported
inline constexpr int ExitUsage = 2;    // the command line is wrong

// The program's name in messages that have no file.
inline constexpr char CompanionName[] = "prognoz-files";
// The name of standard input in messages, marked for the catalog: shown
// with MarkedMessage.
// TRANSLATORS: how messages name standard input, where they name a file.
inline constexpr const char* StandardInputName = TrMark("<stdin>");

// Reads the whole input named by `operand` (standard input when it is
// empty) into `text`, within `bounds`, and its name for messages into
// `name`. Refuses the files, with a message saying why, when it cannot be
// opened or read (also for want of memory), when it passes a bound (at
// once, without reading the rest) or when it is UTF-16 or UTF-32 text
// (files/base/input_kind.h).
Status ReadInputText(std::string_view operand, const ReadBounds& bounds,
                     std::string& name, std::string& text);

// Reads `channel`, the input `name`, as ReadInputText reads it; `knownSize`
// is its size when it is a regular file, else -1.
Status ReadInputFrom(ByteChannel& channel, std::int64_t knownSize,
                     std::string_view name, const ReadBounds& bounds,
                     std::string& text);

// Writes the messages of `status`, each on its own line, to `stream`.
void PrintMessages(const Status& status, std::FILE* stream);

// Writes `text`, a command's text output (its help, its figures), to
// standard output with every character a terminal would obey or reorder
// by escaped as messages escape it (files/base/message_list.h), so that
// no value from an input or an option writes to the user's terminal.
// Refuses the files when it could not be written.
Status PrintCommandText(std::string_view text);

// PrintCommandText where a failed write has nothing left to refuse.
void PrintText(std::string_view text);

// When `file` (Tyraji.txt or Prognoz.txt) is not there, adds a line to
// `status` naming the command that writes it; else adds nothing.
void NameTheCommandThatWrites(const InputFile& file, Status& status);

// The line a command that wrote a file prints on the error output:
// "prognoz-files draws: wrote Tyraji.txt: ...". `file` is the file's name
// as given, empty for standard output; `what` says what it holds, if
// anything.
std::string WroteLine(std::string_view command, std::string_view file,
                      std::string_view what = {});

// "prognoz-files draws: nothing written", the last line of a refusal.
std::string NothingWrittenLine(std::string_view command);

// `written`, the outcome of writing `path` (files/base/file_output.h), and
// when it is sound, unless `quiet`, the line that says `command` wrote it
// and `holds` what.
Status SayWritten(std::string_view command, std::string_view path,
                  std::string_view holds, bool quiet, Status written);

// A file a command writes, by its name as given, and its bytes.
struct FileBytes {
  std::string path;
  std::string bytes;
};

// Prints `text`, a command's figures, on standard output as
// PrintCommandText does, unless one of `files` writes there in its place;
// then writes each of `files` whatever became of the others, each one
// written named as SayWritten names it. Gives what became of them all.
Status PrintAndWrite(std::string_view command, std::string_view text,
                     const std::vector<FileBytes>& files, bool quiet);

// The exit status of a command whose work came to `outcome`.
int ExitStatus(const Status& outcome);

// Ends `command` with `outcome`: as a usage error where it refuses the
// command line, else with its messages on the error output. Returns the
// exit status.
int EndCommand(std::string_view command, const Status& outcome);

// Ends `command`, which writes nothing for `refused`, as EndCommand does,
// with NothingWrittenLine after the messages of a refusal of the files.
// Returns the exit status.
int EndNothingWritten(std::string_view command, Status refused);

// Runs `command`, the work of the companion `who` ("prognoz-files draws"),
// and returns its exit status; a want of memory anywhere in it ends it
// with a message and the refusal status instead of ending the process.
int RunWithinMemory(std::string_view who, const std::function<int()>& command);

// Reports the usage errors of `command` ("draws", or empty for the
// program), the messages of a status that refused the command line, on
// the error output, each on a line of its own; returns the usage exit
// status.
int UsageError(std::string_view command, const Status& refused);

}  // namespace prognoz
