/*
 * Checks the conversion between code page 866 and UTF-8 in both directions, on whole strings and
 * on input that arrives in pieces. Two helpers wrap the buffer-based calls so that the tests can
 * compare strings. Going to UTF-8 is a single call without state, while the way back runs through
 * one decoder that carries an unfinished character from piece to piece and must be finished after
 * the last one. The tests go from ASCII through the high bytes and sample text to malformed
 * sequences.
 */
#include "platform/cp866_utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/cp866_text.h"

namespace prognoz {
namespace {

using tests::Cp866;

std::string ToUtf8(const std::string& cp866) {
  // Sized for the worst case, then cut to the length the conversion returns.
  std::string utf8(cp866.size() * MaxUtf8PerCp866Byte, '\0');
  utf8.resize(Cp866ToUtf8(cp866.data(), cp866.size(), utf8.data()));
  return utf8;
}

// Each piece as one read hands it over, then the end of the input.
std::string ToCp866(const std::vector<std::string>& pieces) {
  // One decoder serves all pieces: a fresh one for each would lose the lead byte of a split
  // character.
  Utf8ToCp866 decoder;
  std::string cp866;
  for (const std::string& piece : pieces) {
    // The extra byte is needed when a piece breaks a pending character: after E2 94, the two bytes
    // "12" give three, "?12".
    std::string out(piece.size() + 1, '\0');
    out.resize(decoder.Convert(piece.data(), piece.size(), out.data()));
    cp866 += out;
  }
  char last = 0;
  // Input ending inside a character still owes its '?', as "3" with E2 94 gives "3?".
  if (decoder.Finish(&last) == 1) cp866 += last;
  return cp866;
}

TEST(Cp866Utf8, AsciiStaysAsItIsBothWays) {
  std::string ascii;
  // Starts at NUL, so both directions must go by length, not by a terminator.
  for (int c = 0; c < 0x80; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(ToUtf8(ascii), ascii);
  EXPECT_EQ(ToCp866({ascii}), ascii);
}

TEST(Cp866Utf8, EveryHighByteRoundTrips) {
  std::set<std::string> seen;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    SCOPED_TRACE(byte);
    const std::string cp866(1, static_cast<char>(byte));
    const std::string utf8 = ToUtf8(cp866);
    ASSERT_GE(utf8.size(), 2U);
    ASSERT_LE(utf8.size(), MaxUtf8PerCp866Byte);
    // A shared character could not be turned back into both bytes.
    EXPECT_TRUE(seen.insert(utf8).second) << "two bytes share a character";
    EXPECT_EQ(ToCp866({utf8}), cp866);
  }
}

TEST(Cp866Utf8, TurnsTextIntoItsCharacters) {
  struct Case {
    std::string cp866;
    std::string utf8;
  };
  const Case cases[] = {
      {"\x80\x9F\xA0\xAF\xE0\xEF", "АЯапря"},
      {"\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7", "ЁёЄєЇїЎў"},
      {"\xB0\xB3\xC4\xC5\xCD\xDB", "░│─┼═█"},
      {"\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF", "°∙·√№¤■\u00A0"},
      {Cp866("    Введите N тиража с какого надо выполнить проверку:\r\n"),
       "    Введите N тиража с какого надо выполнить проверку:\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ToUtf8(c.cp866), c.utf8);
    EXPECT_EQ(ToCp866({c.utf8}), c.cp866);
  }
}

// A read may end inside a character, or the terminal may hand over bytes
// that are no UTF-8: each malformed sequence becomes one '?', and what
// follows it is read as it stands.
TEST(Cp866Utf8, TypedTextInPiecesAndMalformed) {
  struct Case {
    const char* what;
    std::vector<std::string> pieces;
    std::string cp866;
  };
  // Some literals are split because a hex escape takes every hex digit after it: "\x962" would be
  // one escape, not 96 and '2'.
  const Case cases[] = {
      {"two-byte letter split",
       {"1\xD0",
        "\x96"
        "2"},
       "1\x86"
       "2"},
      {"three-byte box split after its lead", {"\xE2", "\x94\x80"}, "\xC4"},
      {"three-byte box split before its end", {"\xE2\x94", "\x80"}, "\xC4"},
      {"split into single bytes", {"\xD1", "\x91", "\r", "\n"}, "\xF1\r\n"},
      {"empty pieces between", {"\xD0", "", "\x96"}, "\x86"},
      {"no code page 866 byte", {"1€2\n"}, "1?2\n"},
      {"four-byte character", {"😀5"}, "?5"},
      {"continuation byte alone",
       {"\x80"
        "7"},
       "?7"},
      {"byte that starts nothing",
       {"\xFF\xFE"
        "7"},
       "??7"},
      {"lead broken by a digit",
       {"\xD0"
        "12"},
       "?12"},
      {"lead broken by the next piece", {"\xE2\x94", "12"}, "?12"},
      {"lead broken by another lead", {"\xD0\xD0\x96"}, "?\x86"},
      {"overlong digit", {"\xC0\xB1"}, "?"},
      {"overlong three-byte form", {"\xE0\x80\xB1"}, "?"},
      {"surrogate", {"\xED\xA0\x80"}, "?"},
      {"input ends inside a character", {"3\xE2\x94"}, "3?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToCp866(c.pieces), c.cp866);
  }
}

}  // namespace
}  // namespace prognoz
