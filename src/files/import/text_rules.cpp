#include "files/import/text_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "files/base/character_class.h"
#include "files/base/message_list.h"
#include "files/base/translation.h"
#include "files/import/line_messages.h"
#include "platform/cp866.h"
#include "platform/utf16.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// Code points of the bytes 0x80 to 0xFF of code page 1251; 0x98 has none.
constexpr char32_t Cp1251HighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// A text is UTF-8 when its ill-formed sequences are few beside its
// well-formed characters of more than one byte: a byte or two gone wrong
// in a UTF-8 file, which are refused at their places. Text in a code page
// reads as well-formed UTF-8 only by chance: Russian in code page 866 gives
// about one character for five bytes that are none, in code page 1251 next
// to none.
constexpr long long Utf8CharactersPerFault = 4;

char32_t CodePointOf(unsigned char byte, TextEncoding encoding) {
  if (byte < 0x80) return byte;
  return encoding == TextEncoding::Cp866 ? cp866_detail::HighHalf[byte - 0x80]
                                         : Cp1251HighHalf[byte - 0x80];
}

// How often each of а..я stands in Russian text, per thousand letters
// (rounded, one at least).
constexpr int RussianLetterWeight[32] = {
    80, 16, 45, 17, 30, 85, 9, 17, 74, 12, 35, 44, 32, 67, 110, 28,  // а..п
    47, 55, 63, 26, 3,  10, 5, 14, 7,  4,  1,  19, 17, 3,  6,   20,  // р..я
};
// What a character that is no Russian letter counts in a word, and what a
// byte alone counts when it reads as no Russian letter nor separator: box
// drawing, a letter Russian has not, a sign seldom typed.
constexpr int UnlikelyWeight = -20;
// What a separator counts as a byte alone, between digits or blanks: a
// no-break space (spreadsheets write it between digit groups) and № about
// as much as a common letter, so that one outweighs the rarer letter the
// other code page reads it as; a dash less. Quotes and the ellipsis stand
// beside words, which tell the code page, so they count next to nothing:
// a letter read as a sign drops it without a word, while a sign read as a
// letter is refused with its place.
constexpr int SpaceWeight = 90;
constexpr int DashWeight = 50;
constexpr int QuoteWeight = 2;

int LetterWeight(char32_t c) {
  if (c >= 0x0410 && c <= 0x042F) c += 0x20;  // capitals count as small ones
  if (c >= 0x0430 && c <= 0x044F) return RussianLetterWeight[c - 0x0430];
  if (c == 0x0401 || c == 0x0451) return 1;  // Ё, ё
  return UnlikelyWeight;
}

int LoneByteWeight(char32_t c) {
  switch (c) {
    case 0x00A0:  // no-break space
    case 0x2116:  // №
      return SpaceWeight;
    case 0x2013:  // en dash
    case 0x2014:  // em dash
      return DashWeight;
    case 0x00AB:  // «
    case 0x00BB:  // »
    case 0x201E:  // „
    case 0x201C:  // “
    case 0x201D:  // ”
    case 0x2018:  // ‘
    case 0x2019:  // ’
    case 0x2026:  // …
      return QuoteWeight;
    default:
      return LetterWeight(c);
  }
}

bool IsLetterCodePoint(char32_t c) { return c == '_' || TouchesAsLetter(c); }

// How `bytes` read as UTF-8: their well-formed characters of more than one
// byte, and their ill-formed sequences (each as DecodeUtf8At takes it).
struct Utf8Reading {
  long long characters = 0;
  long long illFormed = 0;
};

// Calls `visit(at, character)` for each character of `bytes` above ASCII.
template <typename Visit>
void ForEachHighCharacter(std::string_view bytes, Visit visit) {
  for (std::size_t at = 0; at < bytes.size();) {
    // ASCII, most of every input, eight bytes at a time.
    std::uint64_t eight = 0;
    if (at + sizeof eight <= bytes.size()) {
      std::memcpy(&eight, bytes.data() + at, sizeof eight);
      if ((eight & 0x8080808080808080U) == 0) {
        at += sizeof eight;
        continue;
      }
    }
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      ++at;
      continue;
    }
    const Utf8Character character = DecodeUtf8At(bytes, at);
    visit(at, character);
    at += character.length;
  }
}

Utf8Reading ReadAsUtf8(std::string_view bytes) {
  Utf8Reading reading;
  ForEachHighCharacter(bytes, [&reading](std::size_t, const Utf8Character& c) {
    ++(c.wellFormed ? reading.characters : reading.illFormed);
  });
  return reading;
}

// How the high bytes of `bytes` score as Russian text read in `encoding`:
// the runs of two high bytes or more as words, the lone ones apart, and how
// many of them read as letters.
struct Reading {
  long long words = 0;
  long long loneBytes = 0;
  long long letters = 0;
};

Reading ReadAs(std::string_view bytes, TextEncoding encoding) {
  Reading reading;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = at;
    while (end < bytes.size() &&
           static_cast<unsigned char>(bytes[end]) >= 0x80) {
      ++end;
    }
    if (end == at) {
      ++at;
      continue;
    }
    for (std::size_t i = at; i < end; ++i) {
      const char32_t c =
          CodePointOf(static_cast<unsigned char>(bytes[i]), encoding);
      if (end - at == 1) {
        reading.loneBytes += LoneByteWeight(c);
      } else {
        reading.words += LetterWeight(c);
      }
      if (IsLetterCodePoint(c)) ++reading.letters;
    }
    at = end;
  }
  return reading;
}

}  // namespace

TextEncoding DecideEncoding(std::string_view bytes) {
  const Utf8Reading utf8 = ReadAsUtf8(bytes);
  if (utf8.illFormed == 0 ||
      utf8.characters >= Utf8CharactersPerFault * utf8.illFormed) {
    return TextEncoding::Utf8;
  }
  const Reading windows = ReadAs(bytes, TextEncoding::Cp1251);
  const Reading dos = ReadAs(bytes, TextEncoding::Cp866);
  if (windows.words != dos.words) {
    return windows.words > dos.words ? TextEncoding::Cp1251
                                     : TextEncoding::Cp866;
  }
  if (windows.loneBytes != dos.loneBytes) {
    return windows.loneBytes > dos.loneBytes ? TextEncoding::Cp1251
                                             : TextEncoding::Cp866;
  }
  return dos.letters < windows.letters ? TextEncoding::Cp866
                                       : TextEncoding::Cp1251;
}

std::string_view InputAsUtf8(std::string_view bytes, std::string& storage) {
  const TextEncoding encoding = DecideEncoding(bytes);
  if (encoding == TextEncoding::Utf8) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes;
  }
  storage.clear();
  storage.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    AppendUtf8(CodePointOf(static_cast<unsigned char>(c), encoding), storage);
  }
  return storage;
}

void RefuseIllFormedBytes(std::string_view utf8, LineMessages& refusals) {
  // Lines and columns as the readers count them: a lone CR ends a line, and
  // each byte that starts no UTF-8 sequence of its own continues a column.
  int line = 1;
  std::size_t lineStart = 0;
  std::size_t counted = 0;  // the line ends are counted up to here
  const auto moveTo = [&](std::size_t at) {
    for (; counted < at; ++counted) {
      const char c = utf8[counted];
      if (c == '\n' || (c == '\r' && (counted + 1 == utf8.size() ||
                                      utf8[counted + 1] != '\n'))) {
        ++line;
        lineStart = counted + 1;
      }
    }
  };
  ForEachHighCharacter(utf8, [&](std::size_t at, const Utf8Character& c) {
    if (c.wellFormed) return;
    moveTo(at);
    const int column =
        1 + CharacterCount(utf8.substr(lineStart, at - lineStart));
    // TRANSLATORS: "\xFF is no UTF-8 character, where the rest of the file
    // is UTF-8".
    refusals.Add(line, column,
                 Message("%s is no UTF-8 character, where the rest of the "
                         "file is UTF-8",
                         Excerpt(utf8.substr(at, c.length))));
  });
}

std::size_t LetterLength(std::string_view text, std::size_t at) {
  if (at < text.size() && text[at] == '_') return 1;
  return LetterLikeLength(text, at);
}

bool LetterBefore(std::string_view text, std::size_t at) {
  // A character starts at most three bytes before the next one.
  for (std::size_t back = 1; back <= 4 && back <= at; ++back) {
    const std::size_t start = at - back;
    if (StartsCharacter(text[start])) return LetterLength(text, start) == back;
  }
  return false;
}

bool HoldsLetter(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    // ASCII, most of every line, without a call per byte.
    if (static_cast<unsigned char>(c) < 0x80) {
      if (IsAsciiLetter(c) || c == '_') return true;
    } else if (StartsCharacter(c) && LetterLength(text, at) > 0) {
      return true;
    }
  }
  return false;
}

std::size_t BlankLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  if (IsBlank(text[at])) return 1;
  constexpr std::string_view Spaces[] = {
      "\xC2\xA0",      // no-break space
      "\xE2\x80\x87",  // figure space
      "\xE2\x80\x89",  // thin space
      "\xE2\x80\xAF",  // narrow no-break space
  };
  const std::string_view rest = text.substr(at);
  for (const std::string_view space : Spaces) {
    if (rest.starts_with(space)) return space.size();
  }
  return 0;
}

std::string DigitLookalike(std::string_view word) {
  if (std::none_of(word.begin(), word.end(), IsDigit)) return {};
  struct Lookalike {
    char32_t letter;
    bool cyrillic;
    int digit;
  };
  constexpr Lookalike Lookalikes[] = {
      {U'O', false, 0},     {U'o', false, 0},     {U'l', false, 1},
      {U'I', false, 1},     {U'\u041E', true, 0}, {U'\u043E', true, 0},
      {U'\u0417', true, 3}, {U'\u0437', true, 3}, {U'\u0431', true, 6},
  };
  for (std::size_t at = 0; at < word.size();) {
    const Utf8Character character = DecodeUtf8At(word, at);
    for (const Lookalike& lookalike : Lookalikes) {
      if (!character.wellFormed || character.codePoint != lookalike.letter) {
        continue;
      }
      const std::string digit = lookalike.digit == 0   ? Message("a zero")
                                : lookalike.digit == 1 ? Message("a one")
                                : lookalike.digit == 3 ? Message("a three")
                                                       : Message("a six");
      const std::string_view letter = word.substr(at, character.length);
      // TRANSLATORS: "the Cyrillic letter О stands where a digit is expected
      // — a zero?"; %2$s is one of the digits' names below.
      return lookalike.cyrillic
                 ? Message(
                       "the Cyrillic letter %1$s stands where a digit is "
                       "expected — %2$s?",
                       letter, digit)
                 : Message(
                       "the Latin letter %1$s stands where a digit is "
                       "expected — %2$s?",
                       letter, digit);
    }
    at += character.length;
  }
  return {};
}

std::string LowerCase(std::string_view word) {
  std::string lower;
  lower.reserve(word.size());
  for (std::size_t at = 0; at < word.size();) {
    const Utf8Character character = DecodeUtf8At(word, at);
    char32_t c = character.codePoint;
    if (!character.wellFormed) {
      lower.append(word.substr(at, character.length));
      at += character.length;
      continue;
    }
    if (c < 0x80) {
      c = static_cast<unsigned char>(AsciiLower(static_cast<char>(c)));
    } else if (c >= 0x0410 && c <= 0x042F) {
      c += 0x20;
    } else if (c >= 0x0400 && c <= 0x040F) {
      c += 0x50;  // Ё and the other capitals before А
    }
    AppendUtf8(c, lower);
    at += character.length;
  }
  return lower;
}

}  // namespace prognoz
