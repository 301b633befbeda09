// MessageList: the companion's messages, one line each, in the form
// FILE:LINE:COLUMN: text, with the parts of the place that are known.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace prognoz {

// A line of a file, for messages.
struct LinePlace {
  std::string_view file;
  int line = 0;  // from 1
};

// `count` and the word for one or for many: "1 record", "3 records".
template <class Count>
std::string CountOf(Count count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// `text` in double quotes, as messages show what an input holds.
std::string Quoted(std::string_view text);

class MessageList {
 public:
  // A message about `file`; a line or column of 0 is left out.
  void Add(std::string_view file, int line, int column, std::string_view text);
  // A message with no place.
  void Add(std::string_view text);

  int Count() const { return static_cast<int>(lines_.size()); }
  // The messages, without line ends.
  const std::vector<std::string>& Lines() const { return lines_; }
  // All messages, each ended by a line feed.
  std::string Text() const;

 private:
  std::vector<std::string> lines_;  // the messages, without line ends
};

}  // namespace prognoz
