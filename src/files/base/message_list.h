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

// The most characters of an input's text that a message shows.
inline constexpr int MaxShownCharacters = 40;

// Whether a message shows `codePoint` as an escape, never as itself: a
// control character (below U+0020 but tab, U+007F, U+0080 to U+009F), which
// a terminal obeys, and a control of the direction of text (U+202A to
// U+202E, U+2066 to U+2069), after which a terminal shows the text
// reordered. The one rule of what reaches a terminal: the messages, the
// text outputs, and the page and the JSON, which may go there too.
bool ShownEscaped(char32_t codePoint);

// How `codePoint`, one ShownEscaped, is shown: \x1B below U+0080, \u009B
// and \u202E above.
std::string EscapeOf(char32_t codePoint);

// `text` as a message may show it, so that no input can write to the
// user's terminal: each character ShownEscaped as EscapeOf shows it, and
// each byte that is not part of a UTF-8 character as \xCE; the rest as it
// is.
std::string Escaped(std::string_view text);

// `text` as Escaped shows it, line by line: its line feeds kept.
std::string EscapedLines(std::string_view text);

// What a message shows of an input's text: its first MaxShownCharacters
// characters (UTF-8 code points, an escape counting as one), then "…" when
// there are more, escaped as Escaped does. Every cell, name and value of
// an input that a message shows goes through here.
std::string Excerpt(std::string_view text);

// Excerpt(text) in double quotes, as messages show what an input holds.
std::string Quoted(std::string_view text);

// Every message is kept as Escaped makes it, file name and text, whatever
// its parts came from.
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
