// Free-form draw results to Tyraji.txt: each input, the exact file or the
// exact messages it gives.
#include "files/draw_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "input/draw_history_writer.h"
#include "input/forecast_writer.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// Runs small text listings through ImportDraws and writes each accepted history back through
// WriteDrawHistory into a memory channel, so the tests compare the exact bytes of the file. Import
// is the one path the tests take; it leaves the file string alone when the import refuses, so a
// refusal shows as an empty file beside its messages. Two tables cover accepted and refused
// listings, and the last test uses Draws to build one draw more than a history holds.
struct ImportCase {
  const char* what;
  DrawImportOptions options;
  std::string input;
  std::string file;      // the file written; empty when refused
  std::string messages;  // every message, in order
};

// Imports `input` and writes the history as Tyraji.txt to memory.
void Import(const ImportCase& c, std::string& file, std::string& messages) {
  const auto history = std::make_unique<DrawHistory>();
  MessageList list;
  // A refusal leaves file as the caller passed it, so callers hand in an empty string to tell the
  // two outcomes apart.
  if (ImportDraws("in.txt", c.input, c.options, *history, list)) {
    MemoryChannel channel;
    TextUnit unit(UnitKind::File, "Tyraji.txt", channel, channel);
    WriteDrawHistory(unit, *history);
    unit.Close();
    file = channel.Bytes();
  }
  // Taken on both paths, since an accepted import can carry a note, as the one about range 48.
  messages = list.Text();
}

constexpr DrawImportOptions SixOf49{.numberRange = 49};
// A record is four columns of draw number, two blanks, then two columns for each number with no
// separator: draw 1 is "   1", "  ", then " 3", "17", "22", "30", "41", "48".
const std::string TwoDraws =
    " 6 49   2\r\n"
    "   1   31722304148\r\n"
    "   2   5 911263347\r\n";

TEST(DrawImport, WritesTheFixedColumnsFromAnyLayoutOfTheNumbers) {
  // skipFields counts numbers, not words: 01.02.2024 and 2024-02-08 each fill three fields, which
  // leaves the draw number as the fourth.
  const ImportCase cases[] = {
      {"semicolons", SixOf49, "1;3;17;22;30;41;48\n2;5;9;11;26;33;47\n",
       TwoDraws, ""},
      {"blanks and CR LF", SixOf49,
       "1  3 17 22 30 41 48\r\n2\t5 9 11 26 33 47\r\n", TwoDraws, ""},
      {"headings and empty lines passed over", SixOf49,
       "Draw;Numbers\n\n1;3;17;22;30;41;48\n\n2;5;9;11;26;33;47", TwoDraws, ""},
      {"a date skipped",
       {.numberRange = 49, .skipFields = 3},
       "01.02.2024 1 3 17 22 30 41 48\n2024-02-08 2 5 9 11 26 33 47\n",
       TwoDraws,
       ""},
      {"sorted by draw number", SixOf49,
       "2 5 9 11 26 33 47\n1 3 17 22 30 41 48\n", TwoDraws, ""},
      {"numbers per draw given",
       {.numbersPerDraw = 6, .numberRange = 49},
       "1 3 17 22 30 41 48\n2 5 9 11 26 33 47\n",
       TwoDraws,
       ""},
      {"range from the largest number drawn",
       {},
       "1 3 17 22 30 41 48\n2 5 9 11 26 33 47\n",
       " 6 48   2\r\n"
       "   1   31722304148\r\n"
       "   2   5 911263347\r\n",
       "in.txt: note: number range 48 is the largest number drawn; --range "
       "sets it\n"},
      {"twenty numbers and four-digit draw numbers",
       {.numberRange = 80},
       "9999 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 80\n",
       "20 80   1\r\n"
       "9999   1 2 3 4 5 6 7 8 91011121314151617181980\r\n",
       ""},
      {"the newest kept",
       {.numberRange = 49, .keepLast = 1},
       "2 5 9 11 26 33 47\n1 3 17 22 30 41 48\n",
       " 6 49   1\r\n"
       "   2   5 911263347\r\n",
       ""},
  };
  for (const ImportCase& c : cases) {
    std::string file;
    std::string messages;
    Import(c, file, messages);
    EXPECT_EQ(file, c.file) << c.what;
    EXPECT_EQ(messages, c.messages) << c.what;
  }
}

TEST(DrawImport, RefusesEveryOffendingLineAndWritesNothing) {
  const ImportCase cases[] = {
      {"too few and too many numbers", SixOf49,
       "1 3 17 22 30 41 48\n2 5 9 11 26 33\n3 5 9 11 26 33 47 48\n", "",
       "in.txt:2: too few numbers: 5 drawn numbers, 6 expected\n"
       "in.txt:3:19: too many numbers: 7 drawn numbers, 6 expected\n"},
      {"outside the range", SixOf49, "1 3 17 22 30 41 50\n2 0 9 11 26 33 47\n",
       "",
       "in.txt:1:17: number 50 is outside 1..49\n"
       "in.txt:2:3: number 0 is outside 1..49\n"},
      {"outside two columns without a range",
       {},
       "1 3 17 22 30 41 100\n",
       "",
       "in.txt:1:17: number 100 is outside 1..99\n"},
      {"a minus sign is no separator", SixOf49, "1 3 17 22 30 41 -48\n", "",
       "in.txt:1:17: number -48 is outside 1..49\n"},
      {"a number repeated", SixOf49, "1 3 17 22 17 41 48\n", "",
       "in.txt:1:11: number 17 repeats in the draw (first at column 5)\n"},
      {"draw numbers outside 1..9999", SixOf49,
       "0 3 17 22 30 41 48\n10000 5 9 11 26 33 47\n", "",
       "in.txt:1:1: draw number 0 is outside 1..9999\n"
       "in.txt:2:1: draw number 10000 is outside 1..9999\n"},
      {"a draw number on two lines", SixOf49,
       "7 3 17 22 30 41 48\n7 5 9 11 26 33 47\n", "",
       "in.txt:2:1: draw number 7 is also on line 1\n"},
      {"no draw number after the skipped fields",
       {.skipFields = 3},
       "01.02.2024 1 3 17 22 30 41 48\n02.2024\n",
       "",
       "in.txt:2: too few numbers: no draw number after 3 skipped fields\n"},
      {"more than twenty numbers",
       {},
       "1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n"
       "2 1 2 3\n",
       "",
       "in.txt:1: 21 drawn numbers; a draw holds at most 20\n"},
      {"no drawn numbers on the first line",
       {},
       "1\n2 3 4\n",
       "",
       "in.txt:1: no drawn numbers after the draw number\n"},
      {"no draws at all",
       {},
       "Draw results\n\n",
       "",
       "in.txt: no draw lines\n"},
  };
  for (const ImportCase& c : cases) {
    std::string file;
    std::string messages;
    Import(c, file, messages);
    EXPECT_EQ(file, "") << c.what;
    EXPECT_EQ(messages, c.messages) << c.what;
  }
}

std::string Draws(int first, int last) {
  std::string text;
  for (int draw = first; draw <= last; ++draw) {
    // The draws differ only in their leading number, so a record can be told from another by that
    // alone.
    text += std::to_string(draw) + " 1 2 3 4 5 6\n";
  }
  return text;
}

TEST(DrawImport, MoreDrawsThanAHistoryHoldsAreRefusedUnlessTheNewestAreKept) {
  std::string file;
  std::string messages;
  Import({"", SixOf49, Draws(1, MaxDraws + 1), "", ""}, file, messages);
  EXPECT_EQ(file, "");
  EXPECT_EQ(messages,
            "in.txt: 3001 draws; a history holds at most 3000 (--last 3000 "
            "keeps the newest)\n");

  Import({"",
          {.numberRange = 49, .keepLast = MaxDraws},
          Draws(1, MaxDraws + 1),
          "",
          ""},
         file, messages);
  EXPECT_EQ(messages, "");
  const std::string header = " 6 493000\r\n";
  const std::string oldestKept = "   2   1 2 3 4 5 6\r\n";
  const std::string newest = "3001   1 2 3 4 5 6\r\n";
  // Draw 1 is the one dropped, so the records run from 2 to 3001.
  EXPECT_EQ(file.substr(0, header.size() + oldestKept.size()),
            header + oldestKept);
  EXPECT_EQ(file.substr(file.size() - newest.size()), newest);
  // Padding makes all records as long as the newest, 4 + 2 + 12 + 2 = 20 bytes, so with the 11 of
  // the header the file holds 60011.
  EXPECT_EQ(file.size(), header.size() + MaxDraws * newest.size());
}

}  // namespace
}  // namespace prognoz
