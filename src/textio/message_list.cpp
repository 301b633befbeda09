/*
 * Builds each message as one finished string when it is added, and joins them in that order on
 * request.
 */
#include "textio/message_list.h"

namespace prognoz {

std::string Quoted(std::string_view text) {
  return '"' + std::string(text) + '"';
}

void MessageList::Add(std::string_view file, int line, int column,
                      std::string_view text) {
  std::string message(file);
  if (line > 0) {
    message += ':' + std::to_string(line);
    if (column > 0) message += ':' + std::to_string(column);
  }
  message += ": ";
  message += text;
  lines_.push_back(std::move(message));
}

void MessageList::Add(std::string_view text) { lines_.emplace_back(text); }

std::string MessageList::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace prognoz
