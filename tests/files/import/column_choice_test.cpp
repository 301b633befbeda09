// The --columns option against small headings: the columns of each option,
// the heading rule and every refusal with its exact message.
#include "files/import/column_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prognoz {
namespace {

// Nr1 to Nr4 are columns 5 to 8, so the same columns can be asked for by name or by position. The
// expected column numbers and the list of names in the refusals both depend on this row.
const std::string Keno = "Year;Week;Day;Date;Nr1;Nr2;Nr3;Nr4\n";
// Two draws in one row: columns 2 to 4 and 5 to 7, each group taken by its own option.
const std::string Skandi = "Week;Nr1;Nr2;Nr3;Nr1_hand;Nr2_hand;Nr3_hand\n";

// A first row and the --columns options given for it. A refused option adds no columns, so when it
// stands alone `chosen` starts with the line break before the faults.
struct ChoiceCase {
  const char* what;
  std::string firstRow;
  std::vector<std::string_view> options;
  std::string chosen;  // each option's columns from 1, `|` between options,
                       // then the faults
};

std::string Choose(const ChoiceCase& c) {
  // The separator is given, so the cells do not depend on one being worked out from a single row.
  const TableText table = ReadTableText(c.firstRow, ';');
  const TableRow& first = table.rows.at(0);
  // The order of calls matters: whether the options use names decides if the row is a heading, and
  // ChooseColumns needs that answer before it can look a name up.
  const bool heading = IsHeadingRow(first, ColumnsUseNames(c.options));
  const ColumnChoice choice = ChooseColumns(c.options, first, heading);
  std::string text;
  for (const std::vector<int>& columns : choice.draws) {
    // A refused option still has its entry in `draws`, only empty. That keeps the entries in step
    // with the options: a sound option followed by a refused one gives " 5 6 |".
    if (!text.empty()) text += " |";
    // The choice counts columns from 0, the options and the messages from 1.
    for (const int column : columns) text += ' ' + std::to_string(column + 1);
  }
  MessageList messages;
  AddTableFaults("in.csv", choice.faults, messages);
  return text + '\n' + messages.Text();
}

// Columns keep the order in which they are written and are not sorted: "Nr1,Nr3,8,1" gives 5 7 8
// 1. An item is first looked up as a whole name, which is how "Draw-Date" is found. Otherwise it
// is cut at a dash where both ends are names: "Nr-1-Nr-3" works only as "Nr-1" to "Nr-3", columns
// 2 to 4.
TEST(ColumnChoice, FindsTheColumnsOfEachOption) {
  const ChoiceCase cases[] = {
      {"a range of names", Keno, {"Nr1-Nr4"}, " 5 6 7 8\n"},
      {"a range of positions", Keno, {"5-8"}, " 5 6 7 8\n"},
      {"single names and positions", Keno, {"Nr1,Nr3,8,1"}, " 5 7 8 1\n"},
      {"a range of one", Keno, {"Nr2-Nr2"}, " 6\n"},
      {"blanks around items and dashes", Keno, {" Nr1 - Nr2 , 8 "}, " 5 6 8\n"},
      {"two draws a row, in option order",
       Skandi,
       {"Nr1-Nr3", "Nr1_hand-Nr3_hand"},
       " 2 3 4 | 5 6 7\n"},
      {"a name with blanks",
       "Draw Date;Winning Numbers;Multiplier\n",
       {"Winning Numbers"},
       " 2\n"},
      {"a name holding a dash is matched whole first",
       "Draw-Date;Nr-1;Nr-2;Nr-3\n",
       {"Draw-Date", "Nr-1-Nr-3"},
       " 1 | 2 3 4\n"},
      {"positions on a row without heading",
       "1;3;17;22\n",
       {"2-4"},
       " 2 3 4\n"},
  };
  for (const ChoiceCase& c : cases) {
    EXPECT_EQ(Choose(c), c.chosen) << c.what;
  }
}

// Where more than one reading is possible, the option is refused and nothing is picked. "A-B-C"
// fits the heading as columns 1 to 2 and as columns 3 to 4, and a name held twice could mean
// either column. Messages about what the first row holds carry its line number, while those about
// the option's own text name just the file.
TEST(ColumnChoice, RefusesOptionsThatDoNotFitTheHeading) {
  // The names of Keno as the messages list them. The text ends in a line break because it closes
  // the message.
  const std::string kenoNames =
      "the heading's names are \"Year\", \"Week\", \"Day\", \"Date\", "
      "\"Nr1\", \"Nr2\", \"Nr3\", \"Nr4\"\n";
  const ChoiceCase cases[] = {
      {"a name not in the heading",
       Keno,
       {"Nr9"},
       "\nin.csv:1: --columns \"Nr9\": no column of that name; " + kenoNames},
      {"the end of a range not in the heading",
       Keno,
       {"Nr1-Nr9"},
       "\nin.csv:1: --columns \"Nr1-Nr9\": no column named \"Nr9\"; " +
           kenoNames},
      {"names are matched as written",
       Keno,
       {"nr1"},
       "\nin.csv:1: --columns \"nr1\": no column of that name; " + kenoNames},
      {"a position past the row's cells",
       Keno,
       {"5-9"},
       "\nin.csv:1: --columns \"5-9\": the line has 8 cells\n"},
      {"a range of positions backwards",
       Keno,
       {"8-5"},
       "\nin.csv: --columns \"8-5\": the range runs backwards; write "
       "\"5-8\"\n"},
      {"a range of names backwards",
       Keno,
       {"Nr4-Nr1"},
       "\nin.csv:1: --columns \"Nr4-Nr1\": the range runs backwards (column 8 "
       "to column 5); write \"Nr1-Nr4\"\n"},
      {"position 0",
       Keno,
       {"0-3"},
       "\nin.csv: --columns \"0-3\": positions count from 1\n"},
      {"an empty item",
       Keno,
       {"Nr1,,Nr3"},
       "\nin.csv: --columns \"Nr1,,Nr3\": an empty item\n"},
      {"an empty option",
       Keno,
       {""},
       "\nin.csv: --columns \"\": an empty item\n"},
      {"a name and a position in one range",
       Keno,
       {"Nr1-8"},
       "\nin.csv: --columns \"Nr1-8\": a range runs from a name to a name or "
       "from a position to a position\n"},
      {"a column chosen twice by one option",
       Keno,
       {"Nr1-Nr3,Nr2"},
       "\nin.csv: --columns \"Nr1-Nr3,Nr2\": column \"Nr2\" is chosen twice\n"},
      {"a name the heading holds twice",
       "Nr1;Nr2;Nr1\n",
       {"Nr1-Nr2"},
       "\nin.csv:1: --columns \"Nr1-Nr2\": the heading has \"Nr1\" in columns "
       "1 and 3; give the position\n"},
      {"a name that cuts two ways",
       "A;B-C;A-B;C\n",
       {"A-B-C"},
       "\nin.csv:1: --columns \"A-B-C\": reads as \"A\" to \"B-C\" and as "
       "\"A-B\" to \"C\"; give positions\n"},
      {"each option's faults, the other options still read",
       Keno,
       {"Nr1-Nr2", "Nr3-Nr9"},
       " 5 6 |\nin.csv:1: --columns \"Nr3-Nr9\": no column named \"Nr9\"; " +
           kenoNames},
  };
  for (const ChoiceCase& c : cases) {
    EXPECT_EQ(Choose(c), c.chosen) << c.what;
  }
}

// Called directly, because Choose cannot get here: with a name among the options, IsHeadingRow
// takes the row as a heading whatever its cells hold.
TEST(ColumnChoice, RefusesANameWhenTheTableHasNoHeading) {
  const TableText table = ReadTableText("1;2;3\n");
  const std::string_view options[] = {"Nr1"};
  const ColumnChoice choice = ChooseColumns(options, table.rows.at(0), false);
  ASSERT_EQ(choice.faults.size(), 1U);
  EXPECT_EQ(choice.faults[0].text,
            "--columns \"Nr1\": there is no heading to find a name in");
}

// A name in the options settles it, even for "1;3;17;22". Without one, a single cell that is
// neither empty nor made of integers makes the row a heading. So "1996;12;;;1;3" is data, and so
// is "11 21 27,3" with three integers in one cell, but a first row starting with a date counts as
// a heading.
TEST(ColumnChoice, TakesTheFirstRowAsHeadingWhenNamedOrNotAllIntegers) {
  const struct {
    std::string_view firstRow;
    bool namesUsed;
    bool heading;
  } cases[] = {
      {"Date,Num1,Num2", false, true}, {"1;3;17;22", false, false},
      {"1;3;17;22", true, true},       {"2024-02-15;3;1", false, true},
      {"1996;12;;;1;3", false, false}, {"09/26/2020,11 21 27,3", false, true},
      {"11 21 27,3", false, false},    {"-5;3", false, false},
  };
  for (const auto& c : cases) {
    const TableText table = ReadTableText(c.firstRow);
    EXPECT_EQ(IsHeadingRow(table.rows.at(0), c.namesUsed), c.heading)
        << c.firstRow;
  }
}

// One name in one option is enough. A dash without a number before it makes no range, so "-5"
// counts as a name, while the two empty items of "," are not names.
TEST(ColumnChoice, TellsNamesFromPositions) {
  const struct {
    std::vector<std::string_view> options;
    bool names;
  } cases[] = {
      {{"5-24"}, false},      {{"1,3, 5 - 7"}, false},
      {{"2-7", "Nr1"}, true}, {{"Winning Numbers"}, true},
      {{"Nr1-Nr20"}, true},   {{"-5"}, true},
      {{","}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColumnsUseNames(c.options), c.names) << c.options[0];
  }
}

}  // namespace
}  // namespace prognoz
