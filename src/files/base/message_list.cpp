#include "files/base/message_list.h"

#include <cstdint>

namespace prognoz {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendByteEscape(unsigned char byte, std::string& out) {
  out += "\\x";
  out += HexDigits[byte >> 4];
  out += HexDigits[byte & 0x0F];
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// The length of the well-formed UTF-8 character at the start of `text`
// (no overlong form, no surrogate, nothing above U+10FFFF), and its code
// point; 0 when the first byte starts none.
std::size_t CharacterAt(std::string_view text, char32_t& codePoint) {
  const auto byte = [&text](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0FU;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07U;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
    codePoint = (codePoint << 6) | (byte(i) & 0x3FU);
  }
  return length;
}

// Appends at most `most` characters of `text`, escaped, to `out`; returns
// whether some were left over.
bool AppendEscaped(std::string_view text, std::size_t most, std::string& out) {
  std::size_t shown = 0;
  while (!text.empty()) {
    if (shown == most) return true;
    ++shown;
    char32_t codePoint = 0;
    const std::size_t length = CharacterAt(text, codePoint);
    if (length == 0) {
      AppendByteEscape(static_cast<unsigned char>(text.front()), out);
      text.remove_prefix(1);
      continue;
    }
    if ((codePoint < 0x20 && codePoint != '\t') || codePoint == 0x7F) {
      AppendByteEscape(static_cast<unsigned char>(codePoint), out);
    } else if (codePoint >= 0x80 && codePoint <= 0x9F) {
      out += "\\u00";
      out += HexDigits[codePoint >> 4];
      out += HexDigits[codePoint & 0x0FU];
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return false;
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  AppendEscaped(text, text.size(), escaped);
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
