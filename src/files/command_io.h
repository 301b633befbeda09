// What the companion's commands share at the edge of the process: the text
// they read, the messages they print, the usage errors they end with.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "textio/message_list.h"

namespace prognoz {

// The program's name in messages that have no file.
inline constexpr char CompanionName[] = "prognoz-files";
// The name of standard input in messages.
inline constexpr char StandardInputName[] = "<stdin>";

// Reads the whole input named by `operand` (standard input when it is empty
// or "-") into `text`, and its name for messages into `name`. Returns false
// with a message when it cannot be read.
bool ReadInputText(std::string_view operand, std::string& name,
                   std::string& text, MessageList& messages);

// Writes the messages, each on its own line, to `stream`.
void PrintMessages(const MessageList& messages, std::FILE* stream);

// Writes `text` as it stands to standard output.
void PrintText(std::string_view text);

// Reports a usage error of `command` ("draws", or empty for the program)
// on the error output and returns the usage exit status.
int UsageError(std::string_view command, std::string_view error);
// The same for several errors, each on a line of its own.
int UsageError(std::string_view command, std::span<const std::string> errors);

}  // namespace prognoz
