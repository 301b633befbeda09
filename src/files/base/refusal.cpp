/*
 * Builds failed statuses and attaches messages to them. Each message passes through a MessageList,
 * which forms its lines, before the status takes them; Refuse joins failing and adding in one
 * call, and FilesRefused is that call on a fresh status.
 */
#include "files/base/refusal.h"

namespace prognoz {

Status FilesRefused(std::string_view file, std::string_view text) {
  Status refused;
  Refuse(refused, Fault::FilesRefused, file, 0, 0, text);
  return refused;
}

Status CommandLineRefused(std::string_view error) {
  Status refused(Fault::CommandLine);
  AddMessage(refused, error);
  return refused;
}

Status WithMessages(Fault kind, const MessageList& messages) {
  Status status(kind);
  status.AddMessages(messages.Lines());
  return status;
}

void AddMessage(Status& status, std::string_view file, int line, int column,
                std::string_view text) {
  MessageList message;
  message.Add(file, line, column, text);
  status.AddMessages(message.Lines());
}

void AddMessage(Status& status, std::string_view text) {
  MessageList message;
  message.Add(text);
  status.AddMessages(message.Lines());
}

std::string MessagesText(const Status& status) {
  std::string text;
  for (const std::string& line : status.Messages()) {
    text += line;
    text += '\n';
  }
  return text;
}

void Refuse(Status& status, Fault kind, std::string_view file, int line,
            int column, std::string_view text) {
  // A status that has already failed keeps its first kind, but the message is added all the same,
  // so one status can gather many faults.
  status.Fail(kind);
  AddMessage(status, file, line, column, text);
}

}  // namespace prognoz
