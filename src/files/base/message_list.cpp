/*
 * Turns text into what a message may show and keeps finished messages as lines. AppendEscaped does
 * the work for Escaped, EscapedLines and Excerpt: it decodes one character at a time and asks
 * ShownEscaped whether to copy it or write its escape. MessageList escapes on entry, so Text only
 * joins the stored lines.
 */
#include "files/base/message_list.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/utf16.h"

namespace prognoz {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendByteEscape(unsigned char byte, std::string& out) {
  out += "\\x";
  out += HexDigits[byte >> 4];
  out += HexDigits[byte & 0x0F];
}

// Appends at most `most` characters of `text`, escaped, to `out`; returns
// whether some were left over.
bool AppendEscaped(std::string_view text, std::size_t most, std::string& out) {
  std::size_t shown = 0;
  while (!text.empty()) {
    // Tested only while text remains, so exactly `most` characters return false: Excerpt adds no
    // "…" to 40 characters, but does to 41.
    if (shown == most) return true;
    ++shown;
    // A byte that starts no well-formed character (no overlong form, no
    // surrogate, nothing above U+10FFFF) is shown as its escape.
    const Utf8Character character = DecodeUtf8At(text, 0);
    if (!character.wellFormed) {
      AppendByteEscape(static_cast<unsigned char>(text.front()), out);
      // Only this byte is dropped, so decoding starts afresh at the next one and a well-formed
      // character there still shows as itself.
      text.remove_prefix(1);
      continue;
    }
    const char32_t codePoint = character.codePoint;
    const std::size_t length = character.length;
    if (ShownEscaped(codePoint)) {
      out += EscapeOf(codePoint);
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return false;
}

}  // namespace

bool ShownEscaped(char32_t codePoint) {
  return (codePoint < 0x20 && codePoint != '\t') ||
         (codePoint >= 0x7F && codePoint <= 0x9F) ||
         (codePoint >= 0x202A && codePoint <= 0x202E) ||
         (codePoint >= 0x2066 && codePoint <= 0x2069);
}

std::string EscapeOf(char32_t codePoint) {
  std::string escape;
  if (codePoint < 0x80) {
    AppendByteEscape(static_cast<unsigned char>(codePoint), escape);
    return escape;
  }
  escape = "\\u";
  // Four hex digits are enough, as ShownEscaped holds for nothing above U+2069; U+202E gives 2, 0,
  // 2, E.
  for (int shift = 12; shift >= 0; shift -= 4) {
    escape += HexDigits[(codePoint >> shift) & 0x0FU];
  }
  return escape;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // A character takes at least one byte, so this limit never cuts the text.
  AppendEscaped(text, text.size(), escaped);
  return escaped;
}

std::string EscapedLines(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    // The text is split before escaping, since AppendEscaped would turn a line feed into \x0A.
    const std::size_t end = std::min(text.find('\n'), text.size());
    AppendEscaped(text.substr(0, end), end, escaped);
    // A last line without a line feed gets none.
    if (end == text.size()) break;
    escaped += '\n';
    text.remove_prefix(end + 1);
  }
  return escaped;
}

std::string Excerpt(std::string_view text) {
  std::string excerpt;
  if (AppendEscaped(text, MaxShownCharacters, excerpt)) excerpt += "…";
  return excerpt;
}

std::string Quoted(std::string_view text) { return '"' + Excerpt(text) + '"'; }

void MessageList::Add(std::string_view file, int line, int column,
                      std::string_view text) {
  std::string message = Escaped(file);
  if (line > 0) {
    message += ':' + std::to_string(line);
    // A column is shown only behind a line; without one it is dropped.
    if (column > 0) message += ':' + std::to_string(column);
  }
  message += ": ";
  message += Escaped(text);
  lines_.push_back(std::move(message));
}

void MessageList::Add(std::string_view text) {
  lines_.push_back(Escaped(text));
}

std::string MessageList::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace prognoz
