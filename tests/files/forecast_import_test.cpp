// Free-form combinations to Prognoz.txt: each input, the exact file or the
// exact messages it gives.
#include "files/forecast_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "input/draw_history_writer.h"
#include "input/forecast_writer.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// One input with the text it must give. `file` and `messages` are checked separately because an
// import can succeed and still warn: the twenty-number case expects both a file and a message.
struct ImportCase {
  const char* what;
  ForecastImportOptions options;
  std::string input;
  std::string file;      // the file written; empty when refused
  std::string messages;  // every message, in order
};

// Runs ImportForecast and writes the resulting set into memory when it returns true, so a case
// compares the bytes of Prognoz.txt without touching the disk. After a refusal `file` keeps what
// the caller passed in, so callers must pass an empty string. The messages are handed back on both
// paths.
void Import(const ImportCase& c, std::string& file, std::string& messages) {
  const auto forecast = std::make_unique<ForecastSet>();
  MessageList list;
  if (ImportForecast("in.txt", c.input, c.options, *forecast, list)) {
    MemoryChannel channel;
    TextUnit unit(UnitKind::File, "Prognoz.txt", channel, channel);
    WriteForecastSet(unit, *forecast);
    // The unit is closed before the bytes are taken, so the comparison sees a finished file.
    unit.Close();
    file = channel.Bytes();
  }
  messages = list.Text();
}

// The range has to be asked for: cases with `{}` take the default options, under which the
// twenty-number case may hold 99.
constexpr ForecastImportOptions Range49{.numberRange = 49};
// The first row holds the numbers per combination, a zero and the count of combinations, here 6, 0
// and 2. The numbers stand right-aligned in two places with a blank between them. Rows end in CR
// LF even when the input had LF alone.
const std::string TwoCombinations =
    " 6  0   2\r\n"
    " 1  7 13 25 38 44\r\n"
    " 4 11 20 27 35 44\r\n";

TEST(ForecastImport, WritesTheFixedColumnsInInputOrder) {
  const ImportCase cases[] = {
      {"blanks", Range49, "1 7 13 25 38 44\n4 11 20 27 35 44\n",
       TwoCombinations, ""},
      {"commas, a heading and CR LF",
       {},
       "Forecast for May\r\n1,7,13,25,38,44\r\n\r\n4,11,20,27,35,44\r\n",
       TwoCombinations,
       ""},
      {"twenty numbers, a warning",
       {},
       "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 99\n",
       "20  0   1\r\n"
       " 1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 99\r\n",
       "in.txt:1: warning: 20 numbers per combination; prognoz compares only "
       "the first 10\n"},
  };
  for (const ImportCase& c : cases) {
    // Fresh strings for each case: a refused import does not touch `file`, so a string kept from
    // the case before would pass for its output.
    std::string file;
    std::string messages;
    Import(c, file, messages);
    EXPECT_EQ(file, c.file) << c.what;
    EXPECT_EQ(messages, c.messages) << c.what;
  }
}

// Reading goes on past a bad line, so one run reports them all. A surplus number is placed at its
// own column: in the third line of the first case 45 starts at character 17. A line with too few
// numbers has nothing to point at and gets no column. When the first line holds 21 numbers, the
// shorter second line draws no message about its length.
TEST(ForecastImport, RefusesEveryOffendingLineAndWritesNothing) {
  const ImportCase cases[] = {
      {"another length than the first line", Range49,
       "1 7 13 25 38 44\n1 7 13 25 38\n1 7 13 25 38 44 45\n", "",
       "in.txt:2: too few numbers: 5, 6 as on line 1\n"
       "in.txt:3:17: too many numbers: 7, 6 as on line 1\n"},
      {"outside the range", Range49, "1 7 13 25 38 50\n0 7 13 25 38 44\n", "",
       "in.txt:1:14: number 50 is outside 1..49\n"
       "in.txt:2:1: number 0 is outside 1..49\n"},
      {"a number repeated", Range49, "1 7 13 7 38 44\n", "",
       "in.txt:1:8: number 7 repeats in the combination (first at column "
       "3)\n"},
      {"more than twenty numbers",
       {},
       "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n1 2\n",
       "",
       "in.txt:1: 21 numbers; a combination holds at most 20\n"},
      {"no combinations",
       {},
       "Forecast\n",
       "",
       "in.txt: no combination lines\n"},
  };
  for (const ImportCase& c : cases) {
    std::string file;
    std::string messages;
    Import(c, file, messages);
    EXPECT_EQ(file, "") << c.what;
    EXPECT_EQ(messages, c.messages) << c.what;
  }
}

TEST(ForecastImport, MoreCombinationsThanAForecastHoldsAreRefused) {
  std::string input;
  // `<=` makes one row more than the limit, 3001 for a limit of 3000. The expected message has
  // both figures written out, so it must change along with MaxCombinations.
  for (int row = 0; row <= MaxCombinations; ++row) input += "1 2 3 4 5 6\n";
  std::string file;
  std::string messages;
  Import({"", {}, input, "", ""}, file, messages);
  EXPECT_EQ(file, "");
  EXPECT_EQ(messages,
            "in.txt: 3001 combinations; a forecast holds at most 3000\n");
}

}  // namespace
}  // namespace prognoz
