// The prize files: written as the import writes them, read back, a fixed
// table a player writes, and every fault of a line placed.
#include "files/base/prize_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/base/refusal.h"

namespace prognoz {
namespace {

// Writes prize rows as text, reads them back into a PrizeTable and checks how faulty text is
// refused. Amounts are kept in hundredths, so 275366500 is written as 2753665 and 100050 as
// 1000.50. The reader takes a file name for its messages, the text, how many numbers a draw has
// and the table to fill; the heading decides whether that table is per draw or fixed. PrizesOf
// then gives the prizes for a draw, where a prize not known, a prize of 0 and a draw without rows
// stay three different answers.
TEST(PrizeFile, WrittenWithAPointAndAtMostTwoDecimalsAndReadBack) {
  const std::vector<DrawPrize> rows = {{1204, 5, 275366500},
                                       {1204, 4, std::nullopt},
                                       {1204, 3, 100050},
                                       {1205, 5, std::nullopt},
                                       {1205, 3, 0}};
  const std::string text = DrawPrizesText(rows);
  EXPECT_EQ(text,
            "draw;hits;prize\n"
            "1204;5;2753665\n"
            "1204;4;\n"
            "1204;3;1000.50\n"
            "1205;5;\n"
            "1205;3;0\n");
  PrizeTable table;
  // The 5 is how many numbers a draw of this lottery has, and so the highest class of hits a row
  // may name.
  const Status read = ReadPrizeFile("prizes.csv", text, 5, table);
  EXPECT_TRUE(read.Ok()) << MessagesText(read);
  EXPECT_TRUE(table.perDraw);
  const ClassPrizes* first = table.PrizesOf(1204);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ((*first)[5], 275366500);
  // An empty cell comes back as its own value, not as 0: a sum that took it for 0 would look exact
  // although a prize in it is not known.
  EXPECT_EQ((*first)[4], PrizeNotKnown);
  EXPECT_EQ((*first)[3], 100050);
  EXPECT_EQ((*first)[2], 0);  // a class without a row pays nothing
  const ClassPrizes* second = table.PrizesOf(1205);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ((*second)[5], PrizeNotKnown);
  EXPECT_EQ((*second)[3], 0);                // 0 means 0 here
  // The answer is a null pointer, so a caller has to test it before indexing a class.
  EXPECT_EQ(table.PrizesOf(1206), nullptr);  // no row: nothing known
  EXPECT_EQ(table.lineOf.at(1205), 5);
}

TEST(PrizeFile, AFixedTableAsAPlayerWritesIt) {
  PrizeTable table;
  // A byte order mark, capitals and blanks in the heading, CR LF ends and an empty line are no
  // faults. A prize may group its digits with blanks, have a decimal comma and carry a currency
  // sign: "100 000,00 ₽" is 100000 units, so 10000000 hundredths.
  const Status read = ReadPrizeFile("keno.txt",
                                    "\xEF\xBB\xBFHits ; Prize\r\n"
                                    "10;100 000,00 ₽\r\n"
                                    "\r\n"
                                    "9;5 000\r\n"
                                    "0;2\r\n"
                                    "5;\r\n",
                                    10, table);
  EXPECT_TRUE(read.Ok()) << MessagesText(read);
  EXPECT_FALSE(table.perDraw);
  // Starts from zeros, so comparing the whole table also shows that the classes without a row pay
  // nothing. Class 0 has a row here and pays 2 units, 200 hundredths: a combination without a hit
  // can win.
  ClassPrizes expected{};
  expected[10] = 10000000;
  expected[9] = 500000;
  expected[0] = 200;
  expected[5] = PrizeNotKnown;
  EXPECT_EQ(table.fixed, expected);
  // Compares addresses, not contents: the pointer leads into the table itself, so it must not be
  // used once the table is gone.
  EXPECT_EQ(table.PrizesOf(1234), &table.fixed);  // every draw alike
}

TEST(PrizeFile, QuotedCellsAndEveryLineEndAsInTheImport) {
  // The three texts hold the same two rows and differ in line ends, quotes and blanks, so one set
  // of checks serves them.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"lone CRs", "draw;hits;prize\r7;5;1 000,50\r7;4;20\r"},
      {"CR LF", "draw;hits;prize\r\n7;5;1 000,50\r\n7;4;20\r\n"},
      {"quoted cells",
       "\"draw\";\"hits\";\"prize\"\n\"7\";\"5\";\"1 000,50\"\n"
       "7;\"4\";\" 20 \"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrizeTable table;
    const Status read = ReadPrizeFile("p.csv", c.text, 6, table);
    ASSERT_TRUE(read.Ok()) << MessagesText(read);
    const ClassPrizes* prizes = table.PrizesOf(7);
    ASSERT_NE(prizes, nullptr);
    // "1 000,50" is 1000 units and 50 hundredths, 100050 together. The quoted " 20 " loses its
    // blanks and gives 2000.
    EXPECT_EQ((*prizes)[5], 100050);
    EXPECT_EQ((*prizes)[4], 2000);
  }
}

TEST(PrizeFile, TheDelimiterInAQuotedCellIsItsText) {
  PrizeTable table;
  // Cut at the inner semicolon, the row would have four cells and the fault would be their count.
  // Kept whole, the cell is a bad prize, placed at column 11, which is that semicolon: the opening
  // quote is column 5 and counts as a column.
  EXPECT_EQ(MessagesText(ReadPrizeFile(
                "p.csv", "draw;hits;prize\n7;5;\"1 000;50\"\n", 6, table)),
            "p.csv:2:11: \"1 000;50\" is not a prize: a letter or sign "
            "between its digits\n");
}

TEST(PrizeFile, RefusesEachFaultyLineAtItsPlace) {
  struct Case {
    std::string text;
    std::string messages;
  };
  // Two limits hold for hits: 21 is past the format's 0 to 20, while 7 is within it and fails
  // because the draws here have 6 numbers. Places are line and column, both from 1, and can point
  // inside a cell: in "12; 5 ;1,00,000" the prize starts at column 8, but the group of two digits
  // is at column 10.
  const Case cases[] = {
      {"",
       "p.csv: empty: a prize file starts with its heading, "
       "draw;hits;prize or hits;prize\n"},
      {"draw,hits,prize\n1,2,3\n",
       "p.csv:1: the first line is the heading, draw;hits;prize or "
       "hits;prize, not \"draw,hits,prize\"\n"},
      {"hits;prize\n5;100;7\n",
       "p.csv:2:7: 3 cells, where the heading has 2\n"},
      {"hits;prize\n21;100\n",
       "p.csv:2:1: \"21\" is not a count of hits from 0 to 20\n"},
      {"hits;prize\n;100\n", "p.csv:2:1: no count of hits\n"},
      {"draw;hits;prize\n10000;5;1\n",
       "p.csv:2:1: \"10000\" is not a draw number from 1 to 9999\n"},
      {"draw;hits;prize\n-5;5;1\n",
       "p.csv:2:1: \"-5\" is not a draw number from 1 to 9999\n"},
      {"draw;hits;prize\n0;5;1\n",
       "p.csv:2:1: \"0\" is not a draw number from 1 to 9999\n"},
      // A class of more hits than the lottery draws numbers.
      {"hits;prize\n7;100\n",
       "p.csv:2:1: a draw of 6 numbers has no class of 7 hits\n"},
      {"draw;hits;prize\n12;7;100\n",
       "p.csv:2:4: a draw of 6 numbers has no class of 7 hits\n"},
      {"hits;prize\n-1;100\n",
       "p.csv:2:1: \"-1\" is not a count of hits from 0 to 20\n"},
      {"draw;hits;prize\n7\n", "p.csv:2:2: no count of hits\n"},
      {"draw;hits;prize\n7;;\n", "p.csv:2:4: no count of hits\n"},
      // Quotes as in CSV, faulty ones at their place.
      {"hits;prize\n\"5;100\n",
       "p.csv:2:1: the quote opened here is never closed; it is read as a "
       "plain character\n"},
      {"hits;prize\n\"5\"x;100\n",
       "p.csv:2:4: text after the closing quote of a cell\n"},
      {"draw;hits;prize\n12; 5 ;1,00,000\n",
       "p.csv:2:10: \"1,00,000\" is not a prize: 2 digits after a separator, "
       "where a group has three and decimals one or two\n"},
      {"hits;prize\n5;n/a\n",
       "p.csv:2:3: \"n/a\" is not a prize; a prize that is not known is left "
       "empty\n"},
      {"hits;prize\n5;-10\n",
       "p.csv:2:3: \"-10\" is not a prize: an amount is never below 0\n"},
      {"hits;prize\n5;10\n5;20\n",
       "p.csv:3:1: 5 hits have a prize on line 2 already\n"},
      {"draw;hits;prize\n7;5;10\n8;5;10\n7;5;20\n",
       "p.csv:4:3: draw 7 has a prize for 5 hits on line 2 already\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new table for each case, so that none can lean on rows read before it.
    PrizeTable table;
    const Status read = ReadPrizeFile("p.csv", c.text, 6, table);
    // An empty file, a bad heading and a bad cell share one kind of fault, so only the message
    // tells them apart.
    EXPECT_EQ(read.Kind(), Fault::FilesRefused);
    EXPECT_EQ(MessagesText(read), c.messages);
  }
}

TEST(PrizeFile, TwentyFaultyLinesAreNamedAndTheRestCounted) {
  std::string text = "hits;prize\n";
  for (int i = 0; i < 25; ++i) text += "x;1\n";
  PrizeTable table;
  const Status read = ReadPrizeFile("p.csv", text, 6, table);
  // Twenty named faults and one line for the rest make 21. Asserted, not just expected, because
  // the checks below index up to 20 and would read past the end of a shorter list.
  ASSERT_EQ(read.Messages().size(), 21);
  EXPECT_EQ(read.Messages()[19],
            "p.csv:21:1: \"x\" is not a count of hits from 0 to 20");
  // 25 faults less the 20 named leave 5; this closing line has no row or column, since it stands
  // for several places.
  EXPECT_EQ(read.Messages()[20], "p.csv: 5 more lines refused");
}

}  // namespace
}  // namespace prognoz
