#include "files/base/escape.h"

#include <cstddef>
#include <cstdint>

#include "files/base/message_list.h"
#include "platform/utf16.h"

namespace prognoz {
namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t lowest = 0;  // the smallest code point of that length
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    lowest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  std::uint32_t code = lead & (0x3Fu >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < lowest || code > 0x10FFFF || surrogate) return 0;
  return length;
}

}  // namespace

std::string WellFormedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++at;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return out;
}

std::string JsonString(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  const std::string utf8 = WellFormedUtf8(text);
  std::string out = "\"";
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Character character = DecodeUtf8At(utf8, at);
    const char32_t c = character.codePoint;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (ShownEscaped(c)) {
      // The same character in JSON, never raw where it may reach a
      // terminal.
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4)
        out += Hex[(c >> shift) & 0xF];
    } else {
      out.append(utf8, at, character.length);
    }
    at += character.length;
  }
  out += '"';
  return out;
}

std::string HtmlText(std::string_view text) {
  const std::string utf8 = WellFormedUtf8(text);
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Character character = DecodeUtf8At(utf8, at);
    const char32_t c = character.codePoint;
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '\n':
        out += '\n';
        break;
      default:
        // A control character is not allowed in a page's text, and one of
        // the direction of text would reorder what follows it: each is
        // shown as the messages show it.
        if (ShownEscaped(c)) {
          out += EscapeOf(c);
        } else {
          out.append(utf8, at, character.length);
        }
    }
    at += character.length;
  }
  return out;
}

}  // namespace prognoz
