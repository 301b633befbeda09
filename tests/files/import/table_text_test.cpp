// The table reader over small exports of each shape met: the delimiter it
// finds, every cell's text and place, and each refusal's exact message.
#include "files/import/table_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/draws_command.h"

namespace prognoz {
namespace {

// The options messages point to, named as the draws command names them.
const SettingNames Names = DrawsSettingNames();

// The delimiter, then each row on a line of its own: `LINE: [text]@COLUMN
// ...`, a cell's place written `@LINE:COLUMN` when it starts on another
// line than its row; then the faults as the companion lists them.
std::string Read(std::string_view bytes,
                 std::optional<char> delimiter = std::nullopt) {
  // Passing nullopt lets the reader choose the delimiter from the rows; a character given here is
  // used in its place, even where another would have been chosen.
  const TableText table = ReadTableText(bytes, Names, delimiter);
  std::string text = "delimiter ";
  // Tab and the zero that stands for no delimiter are spelt as words so that a failed comparison
  // shows them. Any other character is printed as it is, so a blank gives "delimiter" followed by
  // two blanks.
  text += table.delimiter == '\t' ? std::string("tab")
          : table.delimiter == 0  ? std::string("none")
                                  : std::string(1, table.delimiter);
  text += '\n';
  for (const TableRow& row : table.rows) {
    text += std::to_string(row.line) + ':';
    for (const TableCell& cell : row.cells) {
      // The brackets make an empty cell visible as `[]` and show whether blanks around a text were
      // kept or dropped.
      text += " [" + std::string(cell.text) + "]@";
      if (cell.line != row.line) text += std::to_string(cell.line) + ':';
      text += std::to_string(cell.column);
    }
    text += '\n';
  }
  // Faults come after the rows, so one expected text checks both what was still read and what was
  // refused. A case without faults ends with its last row, and an unexpected fault therefore fails
  // it too.
  MessageList messages;
  AddTableFaults("in.csv", table.faults, messages);
  return text + messages.Text();
}

struct TableCase {
  const char* what;
  // Built from a plain literal, so a NUL inside it would cut the input short.
  std::string bytes;
  std::string read;  // as Read gives it
};

TEST(TableText, ReadsEachShapeOfExport) {
  // Columns count from 1 and point at a cell's text, past an opening quote: `"June 12, 1982",3`
  // has its text at 2, the closing quote at 15, the comma at 16 and the 3 at 17. They count
  // characters: the nine-letter word in the accented case takes 13 bytes, yet the 5 after it is at
  // 11, not 15. A hex escape takes in every hex digit after it, so a new case with 0-9 or a-f
  // right behind one must split the literal.
  const TableCase cases[] = {
      {"quoted dates holding the delimiter",
       "Date,Num1,Num2\n\"June 12, 1982\",3,11\n",
       "delimiter ,\n"
       "1: [Date]@1 [Num1]@6 [Num2]@11\n"
       "2: [June 12, 1982]@2 [3]@17 [11]@19\n"},
      {"a byte order mark, CR LF and an empty line before the heading",
       "\xEF\xBB\xBF\r\nYear;Week;Nr1\r\n2025;35;3\r\n",
       "delimiter ;\n"
       "2: [Year]@1 [Week]@6 [Nr1]@11\n"
       "3: [2025]@1 [35]@6 [3]@9\n"},
      {"prize cells with blanks", "Year;Pay_5;Nr1\n2025;174 445 Ft;9\n",
       "delimiter ;\n"
       "1: [Year]@1 [Pay_5]@6 [Nr1]@12\n"
       "2: [2025]@1 [174 445 Ft]@6 [9]@17\n"},
      {"empty cells inside a row",
       "Year;Week;Day;Date;Nr1;Nr2\n1996;12;;;1;3\n",
       "delimiter ;\n"
       "1: [Year]@1 [Week]@6 [Day]@11 [Date]@15 [Nr1]@20 [Nr2]@24\n"
       "2: [1996]@1 [12]@6 []@9 []@10 [1]@11 [3]@13\n"},
      {"a row ending in a delimiter", "Week;Nr1;Nr2\n47;4;21;\n48;5;22\n",
       "delimiter ;\n"
       "1: [Week]@1 [Nr1]@6 [Nr2]@10\n"
       "2: [47]@1 [4]@4 [21]@6 []@9\n"
       "3: [48]@1 [5]@4 [22]@6\n"},
      {"a heading ending in a delimiter", "Week;Nr1;\n47;4\n",
       "delimiter ;\n"
       "1: [Week]@1 [Nr1]@6 []@10\n"
       "2: [47]@1 [4]@4\n"},
      {"several numbers in one cell",
       "Draw Date,Winning Numbers,Multiplier\n09/26/2020,11 21 27 36 62 24,3\n",
       "delimiter ,\n"
       "1: [Draw Date]@1 [Winning Numbers]@11 [Multiplier]@27\n"
       "2: [09/26/2020]@1 [11 21 27 36 62 24]@12 [3]@30\n"},
      {"tabs", "Date\tNr1\n2025-08-29\t7\n",
       "delimiter tab\n"
       "1: [Date]@1 [Nr1]@6\n"
       "2: [2025-08-29]@1 [7]@12\n"},
      {"bars", "Date|Nr1\n2025-08-29|7\n",
       "delimiter |\n"
       "1: [Date]@1 [Nr1]@6\n"
       "2: [2025-08-29]@1 [7]@12\n"},
      {"doubled quotes in a quoted cell; a quote elsewhere is plain",
       "a;b\"c;\"x\"\"y\"\n",
       "delimiter ;\n"
       "1: [a]@1 [b\"c]@3 [x\"y]@8\n"},
      {"blanks after a closing quote", "\"a\"  ;b\n1;2\n",
       "delimiter ;\n"
       "1: [a]@2 [b]@7\n"
       "2: [1]@1 [2]@3\n"},
      {"a quoted line end", "Note;Nr1\n\"two\nlines\";5\n",
       "delimiter ;\n"
       "1: [Note]@1 [Nr1]@6\n"
       "2: [two\nlines]@2 [5]@3:8\n"},
      {"columns in characters, not bytes",
       "N\xC3\xA9v;Sz\xC3\xA1m\n\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91;5\n",
       "delimiter ;\n"
       "1: [N\xC3\xA9v]@1 [Sz\xC3\xA1m]@5\n"
       "2: [\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91]@1 [5]@11\n"},
      {"lone CRs end lines as LF and CR LF do", "a;b\r1;2\r\n3;4\n5;6\r",
       "delimiter ;\n"
       "1: [a]@1 [b]@3\n"
       "2: [1]@1 [2]@3\n"
       "3: [3]@1 [4]@3\n"
       "4: [5]@1 [6]@3\n"},
      {"a lone CR in a quoted cell is text and starts a line",
       "Note;Nr1\r\"two\rlines\";5\r",
       "delimiter ;\n"
       "1: [Note]@1 [Nr1]@6\n"
       "2: [two\rlines]@2 [5]@3:8\n"},
      {"blank rows left out", "a;b\n;\n  \r\n\t\n1;2",
       "delimiter ;\n"
       "1: [a]@1 [b]@3\n"
       "5: [1]@1 [2]@3\n"},
      {"the delimiter that cuts the most cells", "a;b,c;d\n1;2,3;4\n",
       "delimiter ;\n"
       "1: [a]@1 [b,c]@3 [d]@7\n"
       "2: [1]@1 [2,3]@3 [4]@7\n"},
      {"a tie goes to the first of ; , tab |", "a;b,c\n1;2,3\n",
       "delimiter ;\n"
       "1: [a]@1 [b,c]@3\n"
       "2: [1]@1 [2,3]@3\n"},
      {"rows past the first five are not looked at for the delimiter",
       "a;b\n1;2\n3;4\n5;6\n7;8\n9\n",
       "delimiter ;\n"
       "1: [a]@1 [b]@3\n"
       "2: [1]@1 [2]@3\n"
       "3: [3]@1 [4]@3\n"
       "4: [5]@1 [6]@3\n"
       "5: [7]@1 [8]@3\n"
       "6: [9]@1\n"},
  };
  for (const TableCase& c : cases) {
    // EXPECT lets the remaining cases run after a mismatch, and the case's description tells which
    // one failed.
    EXPECT_EQ(Read(c.bytes), c.read) << c.what;
  }
}

TEST(TableText, UsesTheDelimiterGiven) {
  // Both `;` and `|` cut these rows into two cells, and a tie would go to `;`, so only the given
  // delimiter can produce this result.
  EXPECT_EQ(Read("a;b|c\n1;2|3\n", '|'),
            "delimiter |\n"
            "1: [a;b]@1 [c]@5\n"
            "2: [1;2]@1 [3]@5\n");
  // A blank is not among the four delimiters tried by default, but it works when given.
  EXPECT_EQ(Read("a b\n", ' '),
            "delimiter  \n"
            "1: [a]@1 [b]@3\n");
}

TEST(TableText, RefusesWhatCannotBeRead) {
  // Where no delimiter fits, no rows come back. The last two cases do keep theirs: the fault is
  // reported beside the cells as read, such as `[xy]` for `"x"y`, with column 4 pointing at the y.
  // The range in a message spans file lines, not rows: three rows with an empty line among them
  // give 1-4.
  const TableCase cases[] = {
      {"no delimiter among the first rows", "Draws\n1 2 3\n\n4 5 6\n",
       "delimiter none\n"
       "in.csv:1: no delimiter fits: none of ';' ',' tab '|' cuts lines 1-4 "
       "into the same number of cells, at least two; --delimiter gives it\n"},
      {"lines ended by lone CRs are counted as lines",
       "Draws\r1 2 3\r\r4 5 6\r",
       "delimiter none\n"
       "in.csv:1: no delimiter fits: none of ';' ',' tab '|' cuts lines 1-4 "
       "into the same number of cells, at least two; --delimiter gives it\n"},
      {"one line of one cell", "\r\n\xEF\xBB\xBFjust text\r\n",
       "delimiter none\n"
       "in.csv:2: no delimiter fits: none of ';' ',' tab '|' cuts this line "
       "into at least two cells; --delimiter gives it\n"},
      {"rows cut into different numbers of cells", "a;b;c\n1;2\n",
       "delimiter none\n"
       "in.csv:1: no delimiter fits: none of ';' ',' tab '|' cuts lines 1-2 "
       "into the same number of cells, at least two; --delimiter gives it\n"},
      {"an empty file", "",
       "delimiter none\n"
       "in.csv: no rows: the file is empty or holds only empty lines\n"},
      {"only a byte order mark and empty lines", "\xEF\xBB\xBF\r\n \r\n",
       "delimiter none\n"
       "in.csv: no rows: the file is empty or holds only empty lines\n"},
      {"a quote never closed is a plain character", "a,b\n\"x,1\n2,3\n",
       "delimiter ,\n"
       "1: [a]@1 [b]@3\n"
       "2: [\"x]@1 [1]@4\n"
       "3: [2]@1 [3]@3\n"
       "in.csv:2:1: the quote opened here is never closed; it is read as a "
       "plain character\n"},
      {"text after a closing quote", "a,b\n\"x\"y,1\n",
       "delimiter ,\n"
       "1: [a]@1 [b]@3\n"
       "2: [xy]@2 [1]@6\n"
       "in.csv:2:4: text after the closing quote of a cell\n"},
  };
  for (const TableCase& c : cases) {
    EXPECT_EQ(Read(c.bytes), c.read) << c.what;
  }
  // This stands outside the table because a TableCase holds no delimiter to pass. The refusal
  // concerns the argument, not the input, so its message carries no line number.
  EXPECT_EQ(Read("a\"b\n", '"'),
            "delimiter none\n"
            "in.csv: the delimiter cannot be a quote, a line end or NUL\n");
}

TEST(TableText, NamesColumnsByTheHeadingOrByPosition) {
  // The heading has four cells, the third empty and the second padded with blanks, while the row
  // below has three; the checks that follow rest on these differences.
  const TableText table = ReadTableText("Date; Nr 1 ;;x\n1;2;3\n", Names, ';');
  const TableRow& heading = table.rows.at(0);
  EXPECT_EQ(ColumnLabel(&heading, 0), "\"Date\"");
  // Blanks around the heading's text do not reach the label.
  EXPECT_EQ(ColumnLabel(&heading, 1), "\"Nr 1\"");
  // Indexes count from 0 but labels from 1, so the empty heading cell at index 2 is called 3.
  EXPECT_EQ(ColumnLabel(&heading, 2), "3");
  // An index past the heading's end is allowed and falls back to the position.
  EXPECT_EQ(ColumnLabel(&heading, 7), "8");
  // A null heading is valid too, and leaves only the position to name the column.
  EXPECT_EQ(ColumnLabel(nullptr, 0), "1");
  // The label is passed with its quotes already on, as ColumnLabel returns it. The count is that
  // of the row itself, 3, not the heading's 4.
  EXPECT_EQ(MissingCellFault(table.rows.at(1), "\"x\"").text,
            "no cell in column \"x\": the line has 3 cells");
}

}  // namespace
}  // namespace prognoz
