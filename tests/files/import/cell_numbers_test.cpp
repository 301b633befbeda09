// The integers of chosen cells: one or several a cell, their columns in
// characters, and each refusal naming the column by its heading.
#include "files/import/cell_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/draws_command.h"

namespace prognoz {
namespace {

// The options messages point to, named as the draws command names them.
const SettingNames Names = DrawsSettingNames();

// One table and the columns to take from its last row. `read` joins the numbers and the faults
// with a line break that is there even when no number was read, so a case without numbers starts
// with "\n".
struct RowCase {
  const char* what;
  std::string bytes;         // a heading and one row, or the row alone
  std::vector<int> columns;  // 0-based
  std::string read;          // `value@column ...`, then the faults
};

// Reads the chosen cells of the table's last row; the first row is the
// heading when the table has two.
std::string Read(const RowCase& c) {
  const TableText table = ReadTableText(c.bytes, Names);
  // Faults of the table itself are checked apart, so that a badly built case is not mistaken for a
  // refusal by ReadRowNumbers.
  EXPECT_EQ(table.faults.size(), 0U) << c.what;
  if (table.rows.empty()) return "no rows";
  // A null heading makes the messages name a column by its position, "column 2", in place of its
  // quoted name. The pointer refers into `table`, which lives to the end of the function.
  const TableRow* heading =
      table.rows.size() > 1 ? &table.rows.front() : nullptr;
  std::vector<FreeFormNumber> numbers;
  std::vector<TableFault> faults;
  const bool sound =
      ReadRowNumbers(table.rows.back(), c.columns, heading, numbers, faults);
  // The result and the fault list must agree: true exactly when no fault was added. This holds
  // because `faults` starts out empty.
  EXPECT_EQ(sound, faults.empty()) << c.what;
  std::string text;
  for (const FreeFormNumber& number : numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(number.value) + '@' + std::to_string(number.column);
  }
  MessageList messages;
  AddTableFaults("in.csv", faults, messages);
  return text + '\n' + messages.Text();
}

// Positions are those of the number, not of its cell. In "2025;35;3" the 3 is character 9, and in
// a quoted cell the opening quote counts, so 5 stands at 2. Accented letters count once: the
// nine-letter word before ";5" puts the 5 at 11, where counting bytes would give 15. Numbers come
// in the order of `columns`, so {4, 2} gives the 9 before the 3.
TEST(CellNumbers, ReadsTheChosenCellsInOrder) {
  const RowCase cases[] = {
      {"one number a cell",
       "Year;Week;Nr1;Nr2;Nr3\n2025;35;3;6;9\n",
       {2, 3, 4},
       "3@9 6@11 9@13\n"},
      {"in the order chosen",
       "Year;Week;Nr1;Nr2;Nr3\n2025;35;3;6;9\n",
       {4, 2},
       "9@13 3@9\n"},
      {"several numbers in one cell, leading zeros",
       "Draw Date,Winning Numbers,Multiplier\n09/26/2020,08 17 49 52 59 01,2\n",
       {1},
       "8@12 17@15 49@18 52@21 59@24 1@27\n"},
      {"blanks and no-break spaces around and between",
       "Nr1;Nr2\n 7 ;11\xC2\xA0"
       "21\t\n",
       {0, 1},
       "7@2 11@5 21@8\n"},
      {"quoted cells", "\"Nr1\",\"Nr2\"\n\"5\",\"6\"\n", {0, 1}, "5@2 6@6\n"},
      {"columns in characters",
       "V\xC3\xA1ros;Nr1\n\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91;5\n",
       {1},
       "5@11\n"},
      {"a minus sign kept for the range check",
       "Nr1;Nr2\n-5;3\n",
       {0, 1},
       "-5@1 3@4\n"},
      {"no heading", "1;3;17;22\n", {1, 2, 3}, "3@3 17@5 22@8\n"},
  };
  for (const RowCase& c : cases) {
    EXPECT_EQ(Read(c), c.read) << c.what;
  }
}

TEST(CellNumbers, RefusesEveryEmptyMissingOrNonIntegerCell) {
  const RowCase cases[] = {
      {"an empty cell",
       "Year;Week;Day;Date;Nr1\n1996;12;;;1\n",
       {2, 4},
       "1@11\nin.csv:2:9: empty cell in column \"Day\"\n"},
      {"a blank cell",
       "Nr1;Nr2\n  ;5\n",
       {0, 1},
       "5@4\nin.csv:2:1: empty cell in column \"Nr1\"\n"},
      {"a decimal",
       "Nr1;Nr2\n1.5;2\n",
       {0, 1},
       "2@5\nin.csv:2:1: \"1.5\" in column \"Nr1\" is not an integer\n"},
      {"letters after the digits",
       "Nr1;Nr2\n3;12a\n",
       {0, 1},
       "3@1\nin.csv:2:3: \"12a\" in column \"Nr2\" is not an integer\n"},
      {"a word among numbers, placed at the word",
       "Year;Pay_5\n2025;174 445 Ft\n",
       {1},
       "\nin.csv:2:14: \"Ft\" in column \"Pay_5\" is not an integer\n"},
      {"a sign alone",
       "Nr1;Nr2\n - ;1\n",
       {0},
       "\nin.csv:2:2: \"-\" in column \"Nr1\" is not an integer\n"},
      {"every faulty cell of the row",
       "Nr1;Nr2;Nr3\nx;4;\n",
       {0, 1, 2},
       "4@3\n"
       "in.csv:2:1: \"x\" in column \"Nr1\" is not an integer\n"
       "in.csv:2:5: empty cell in column \"Nr3\"\n"},
      {"a cell missing from a short row past the first five",
       "Nr1;Nr2;Nr3\n1;2;3\n1;2;3\n1;2;3\n1;2;3\n4;5\n",
       {1, 2},
       "5@3\nin.csv:6: no cell in column \"Nr3\": the line has 2 cells\n"},
      {"no heading: the column by its position",
       "1;;3\n",
       {1},
       "\nin.csv:1:3: empty cell in column 2\n"},
      // Only ASCII digits make numbers, as in free-form text.
      {"a fullwidth digit",
       "Nr1;Nr2\n1;4\uFF19\n",
       {0, 1},
       "1@1\nin.csv:2:3: \"4\uFF19\" in column \"Nr2\" is not an integer\n"},
      {"a superscript digit",
       "Nr1;Nr2\n1;4\u00B2\n",
       {0, 1},
       "1@1\nin.csv:2:3: \"4\u00B2\" in column \"Nr2\" is not an integer\n"},
      {"an ordinal indicator",
       "Nr1;Nr2\n1;49\u00AA\n",
       {0, 1},
       "1@1\nin.csv:2:3: \"49\u00AA\" in column \"Nr2\" is not an "
       "integer\n"},
  };
  for (const RowCase& c : cases) {
    EXPECT_EQ(Read(c), c.read) << c.what;
  }
}

TEST(CellNumbers, LeavesTheNumbersAsTheyWereWhenACellIsRefused) {
  // One number is there beforehand, so the size at the end shows both that it was kept and that 11
  // and 21, which come before the bad word, were not left behind.
  std::vector<FreeFormNumber> numbers(1);
  const TableCell cell{"11 21 x7 36", 4, 9};
  const auto fault = ReadCellNumbers(cell, "\"Winning Numbers\"", numbers);
  // ASSERT ends the test here, since the lines below dereference the fault.
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->line, 4);
  EXPECT_EQ(fault->column, 15);
  EXPECT_EQ(fault->text,
            "\"x7\" in column \"Winning Numbers\" is not an integer");
  EXPECT_EQ(numbers.size(), 1U);
}

// A quoted cell or an array of JSON may run over several lines: a line end
// parts the integers like a blank, and each integer is placed on its own
// line, columns counted from that line's start.
TEST(CellNumbers, PlacesTheIntegersOfACellOverSeveralLinesOnTheirLines) {
  std::vector<FreeFormNumber> numbers;
  const TableCell spaced{" 3 \n    11 \r\n  12\r 41 ", 7, 14};
  ASSERT_FALSE(ReadCellNumbers(spaced, "1", numbers).has_value());
  std::string places;
  for (const FreeFormNumber& number : numbers) {
    places += std::to_string(number.value) + "@" + std::to_string(number.line) +
              ":" + std::to_string(number.column) + " ";
  }
  EXPECT_EQ(places, "3@7:15 11@8:5 12@9:3 41@10:2 ");
  const TableCell faulty{"5\n 6\n  x", 2, 3};
  const auto fault = ReadCellNumbers(faulty, "1", numbers);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(std::pair(fault->line, fault->column), std::pair(4, 3));
}

TEST(CellNumbers, CountsTheIntegersOfCellsOfIntegersOnly) {
  const struct {
    std::string_view text;
    std::size_t integers;  // 0: not a cell of integers
  } cases[] = {
      {"7", 1},
      {" 07 ", 1},
      {"11 21 27", 3},
      {"11\t21  27 ", 3},
      {"-5", 1},
      {"-5 -6", 2},
      {"", 0},
      {"  ", 0},
      {"-", 0},
      {"5 -", 0},
      {"5-", 0},
      {"--5", 0},
      {"Nr1", 0},
      {"1.5", 0},
      {"2025-08-29", 0},
      {"1 2 x", 0},
      {"1\u00A0234", 2},  // a no-break space between digit groups
      {"1\u2009234 5", 3},
      {"2О", 0},  // a Cyrillic О
      {"1\n2\r\n3\r4", 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntegersIn(c.text), c.integers) << c.text;
    EXPECT_EQ(HoldsIntegers(c.text), c.integers > 0) << c.text;
  }
}

}  // namespace
}  // namespace prognoz
