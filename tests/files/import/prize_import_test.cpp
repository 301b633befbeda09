// The prizes of each draw taken from an export's prize cells beside its
// numbers: the prize file they make, what is not known, and each refusal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/base/prize_file.h"
#include "files/draws_command.h"
#include "files/import/draw_table_import.h"
#include "files/import/prize_cells.h"

namespace prognoz {
namespace {

// Handed to the import by the helper below. The refusals expected further down spell the options
// as the draws command does, such as --prize 6=Pay_5.
const SettingNames Names = DrawsSettingNames();

// An export as the Hungarian ones come, newest first, the prize of every
// class beside the numbers: the top class had no winner in draws 1 and 3
// (a prize of 0), and the 4-hit cell of draw 2 is empty.
const std::string Otos =
    "Year;Week;Nr_of_5;Pay_5;Nr_of_4;Pay_4;Nr_of_3;Pay_3;Nr1;Nr2;Nr3;Nr4;Nr5\n"
    "2024;3;0;0 Ft;12;1 234 565 Ft;900;21 560 Ft;5;17;32;60;88\n"
    "2024;2;1;2 753 665 Ft;10;;800;19 005,50 Ft;3;9;41;62;90\n"
    "2024;1;0;0 Ft;15;999 990 Ft;1000;20 100 Ft;7;8;19;70;81\n";

DrawTableOptions OtosOptions() {
  DrawTableOptions options;
  options.table.columns = {"Nr1-Nr5"};
  options.table.numberRange = 90;
  // The rows are taken from the bottom up, so week 1, the last row, becomes draw 1.
  options.newestFirst = true;
  // The classes stand in neither rising nor falling order on purpose: the rows expected below run
  // 5, 4, 3 for each draw, which copying this order would not give.
  options.prizeColumns = {{3, "Pay_3"}, {5, "Pay_5"}, {4, "Pay_4"}};
  return options;
}

struct Imported {
  Status outcome;
  std::string prizeFile;
};

Imported Import(const std::string& input, const DrawTableOptions& options) {
  const ImportedHistory history =
      ImportDrawTable("otos.csv", input, options, Names);
  Imported imported;
  imported.outcome = history.outcome;
  // The prizes are turned into text only after a success, so a refused import leaves prizeFile
  // empty.
  if (imported.outcome.Ok())
    imported.prizeFile = DrawPrizesText(history.prizes);
  return imported;
}

TEST(PrizeImport, EveryDrawWrittenGetsARowPerClassTheMostHitsFirst) {
  DrawTableOptions kept = OtosOptions();
  // Keeping two drops the oldest draw but does not renumber the rest: they stay draws 2 and 3.
  kept.keepLast = 2;
  DrawTableOptions byPosition = OtosOptions();
  // Positions count from 1 over the whole heading: Year, Week, Nr_of_5, then Pay_5 as column 4.
  byPosition.prizeColumns = {{5, "4"}};
  struct Case {
    const char* what;
    DrawTableOptions options;
    std::string prizeFile;
  };
  // A prize of 0 and an empty cell both give a row with nothing after the last semicolon, so every
  // draw has a row for each class asked for. Amounts lose their blanks and currency, and decimals
  // are written as two digits after a point or left out when there are none: "19 005,50 Ft"
  // becomes 19005.50 and "999 990 Ft" becomes 999990.
  const Case cases[] = {
      {"every class, oldest draw first", OtosOptions(),
       "draw;hits;prize\n"
       "1;5;\n"
       "1;4;999990\n"
       "1;3;20100\n"
       "2;5;2753665\n"
       "2;4;\n"
       "2;3;19005.50\n"
       "3;5;\n"
       "3;4;1234565\n"
       "3;3;21560\n"},
      {"the newest two kept", kept,
       "draw;hits;prize\n"
       "2;5;2753665\n"
       "2;4;\n"
       "2;3;19005.50\n"
       "3;5;\n"
       "3;4;1234565\n"
       "3;3;21560\n"},
      {"a column by its position", byPosition,
       "draw;hits;prize\n"
       "1;5;\n"
       "2;5;2753665\n"
       "3;5;\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Imported imported = Import(Otos, c.options);
    EXPECT_TRUE(imported.outcome.Ok()) << MessagesText(imported.outcome);
    EXPECT_EQ(imported.prizeFile, c.prizeFile);
  }
}

// The prizes of a JSON archive: numbers with their decimals, an amount as
// text, null and a key missing not known, 0 no winner; a number that is no
// amount refused at its place.
TEST(PrizeImport, PrizesFromTheKeysOfJson) {
  DrawTableOptions options;
  options.table.columns = {"numbers"};
  options.drawNumberColumn = ColumnList("draw");
  options.prizeColumns = {{3, "prize3"}, {2, "prize2"}};
  const std::string archive =
      "{\"draws\": [\n"
      "  {\"draw\": 8, \"numbers\": [1, 2, 3], \"prize3\": 1234567.5,"
      " \"prize2\": \"1 250,00 Ft\"},\n"
      "  {\"draw\": 9, \"numbers\": [4, 5, 6], \"prize3\": 0,"
      " \"prize2\": null},\n"
      "  {\"draw\": 10, \"numbers\": [7, 8, 9], \"prize2\": 12}\n"
      "]}";
  const Imported imported = Import(archive, options);
  EXPECT_TRUE(imported.outcome.Ok()) << MessagesText(imported.outcome);
  // 1234567.5 gains a second decimal, while "1 250,00 Ft" loses its zero decimals. Draw 10 has no
  // prize3 key and still gets its row "10;3;".
  EXPECT_EQ(imported.prizeFile,
            "draw;hits;prize\n8;3;1234567.50\n8;2;1250\n9;3;\n9;2;\n10;3;\n"
            "10;2;12\n");
  std::string refused = archive;
  // The 9 characters replaced are the whole of 1234567.5. JSON allows an exponent but a prize does
  // not, and the fault is placed at the e, column 50, not at the start of the number in column 47.
  refused.replace(refused.find("1234567.5"), 9, "1.5e6");
  EXPECT_EQ(MessagesText(Import(refused, options).outcome),
            "otos.csv:2:50: \"1.5e6\" in column \"prize3\" is not a prize: "
            "a letter or sign between its digits\n");
}

TEST(PrizeImport, ARowCutShortLeavesItsPrizeNotKnown) {
  DrawTableOptions options;
  options.table.columns = {"N1-N2"};
  options.table.delimiter = ';';
  options.drawNumberColumn = ColumnList("Draw");
  options.prizeColumns = {{2, "Pay_2"}};
  // The second row has three cells under a heading of four, yet its numbers are all there and just
  // the prize is lacking, so the draw is kept. The draw numbers also order the output: 7 is
  // written before 8.
  const Imported imported =
      Import("Draw;N1;N2;Pay_2\n8;1;2;$12.50\n7;3;4\n", options);
  EXPECT_TRUE(imported.outcome.Ok()) << MessagesText(imported.outcome);
  EXPECT_EQ(imported.prizeFile, "draw;hits;prize\n7;2;\n8;2;12.50\n");
}

TEST(PrizeImport, RefusalsOfThePrizeCellsAndOptions) {
  DrawTableOptions missing = OtosOptions();
  missing.prizeColumns = {{5, "Pay_6"}};
  DrawTableOptions tooMany = OtosOptions();
  tooMany.prizeColumns = {{6, "Pay_5"}};
  DrawTableOptions twoColumns = OtosOptions();
  // A span of names covers the columns between them in the heading: Pay_5, Nr_of_4 and Pay_4,
  // hence the 3 in the message.
  twoColumns.prizeColumns = {{5, "Pay_5-Pay_4"}};
  std::string badCells = Otos;
  // Each fault is placed inside its cell: here at the 5 after the first comma, column 38, in a
  // cell that starts at column 35.
  badCells.replace(badCells.find("21 560 Ft"), 9, "21,56,000");
  // Here the place is the second currency mark, the $ at column 29, not the Ft before it.
  badCells.replace(badCells.find("999 990 Ft"), 10, "999 990 Ft $");
  struct Case {
    const char* what;
    std::string input;
    DrawTableOptions options;
    Fault refused;
    std::string messages;
  };
  const Case cases[] = {
      {"cells that are no amounts refuse their rows", badCells, OtosOptions(),
       Fault::FilesRefused,
       "otos.csv:2:38: \"21,56,000\" in column \"Pay_3\" is not a prize: 2 "
       "digits after a separator, where a group has three and decimals one "
       "or two\n"
       "otos.csv:4:29: \"999 990 Ft $\" in column \"Pay_4\" is not a prize: "
       "it has two currency signs or codes\n"},
      {"a column not in the heading", Otos, missing, Fault::CommandLine,
       "otos.csv:1: --prize \"Pay_6\": no column of that name; the heading's "
       "names are \"Year\", \"Week\", \"Nr_of_5\", \"Pay_5\", \"Nr_of_4\", "
       "\"Pay_4\", \"Nr_of_3\", \"Pay_3\", \"Nr1\", \"Nr2\", \"Nr3\", "
       "\"Nr4\", \"Nr5\"\n"},
      {"more hits than a draw has numbers", Otos, tooMany, Fault::CommandLine,
       "--prize 6=Pay_5: a draw of 5 numbers has no class of 6 hits\n"},
      {"two columns for one class", Otos, twoColumns, Fault::CommandLine,
       "--prize \"Pay_5-Pay_4\" names 3 columns; it takes one\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Imported imported = Import(c.input, c.options);
    // The kind tells bad input from a bad option: cells that are no amounts give FilesRefused,
    // while the option cases give CommandLine, even the one whose message names a line of the
    // file.
    EXPECT_EQ(imported.outcome.Kind(), c.refused);
    EXPECT_EQ(MessagesText(imported.outcome), c.messages);
  }
}

TEST(PrizeImport, ZeroNoDigitsAndEmptyAreNotKnown) {
  struct Case {
    const char* text;
    std::optional<MinorUnits> prize;
  };
  // Prizes are counted in hundredths, so "1 000,50 ₽" is 100050. Three digits after a separator
  // would be a group of thousands, but not behind a whole part of 0: "0,050 Ft" is 5 hundredths.
  const Case cases[] = {
      {"0 Ft", std::nullopt},
      {"0,00", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"n/a", std::nullopt},
      {"0,01 €", 1},
      {"1 000,50 ₽", 100050},
      // A whole part of 0: half a unit, never five hundred.
      {"0.500", 50},
      {"0,050 Ft", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const PrizeCell cell = ReadPrizeCell({c.text, 3, 10}, "\"Pay_5\"");
    // Not known is no fault: these cells must not refuse their row.
    EXPECT_FALSE(cell.fault.has_value());
    EXPECT_EQ(cell.prize, c.prize);
  }
}

TEST(PrizeImport, ACellThatIsNoAmountIsPlacedAtItsFault) {
  // The cell starts at column 10 with a blank, so the 1 is at 11 and the letter O at 12, where the
  // fault is placed. The blank counts for the place but is left out of the quoted text.
  const PrizeCell refused = ReadPrizeCell({" 1O0 Ft", 3, 10}, "\"Pay_5\"");
  ASSERT_TRUE(refused.fault.has_value());
  EXPECT_EQ(refused.fault->line, 3);
  EXPECT_EQ(refused.fault->column, 12);
  EXPECT_EQ(refused.fault->text,
            "\"1O0 Ft\" in column \"Pay_5\" is not a prize: a letter or sign "
            "between its digits");
  // The last 5 is at column 14, four characters past the start of the cell. "0.500" passes above
  // because its third decimal is 0 and loses nothing in hundredths.
  const PrizeCell third = ReadPrizeCell({"0,505", 3, 10}, "\"Pay_5\"");
  ASSERT_TRUE(third.fault.has_value());
  EXPECT_EQ(third.fault->column, 14);
  EXPECT_EQ(third.fault->text,
            "\"0,505\" in column \"Pay_5\" is not a prize: a third decimal "
            "that is not 0, where an amount is counted in hundredths");
}

}  // namespace
}  // namespace prognoz
