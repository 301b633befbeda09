// The rows of a delimited text, as result exports and prize files come:
// cells cut by a delimiter, quoted cells by the usual CSV rules, CR LF, LF
// or lone CR line ends. Each cell keeps its place, so that messages can say
// FILE:LINE:COLUMN, the column counted in characters (UTF-8 code points)
// from 1, and views the text read, so that a table of any size is read a
// row at a time without a copy of its cells.
//
// Quotes: a cell that starts with `"` is quoted; in it the delimiter and
// line ends are text and `""` is one quote, and it ends at the next lone
// `"`, after which only blanks may stand before the delimiter or the line
// end. A `"` anywhere else in a cell is a plain character.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/table_fault.h"

namespace prognoz {

struct TableCell {
  std::string_view text;  // as written, without the quotes of a quoted cell
  int line = 0;           // line of its first character, from 1
  int column = 0;  // column of its first character, after an opening quote
};

struct TableRow {
  int line = 0;                  // line where the row starts
  std::vector<TableCell> cells;  // a row ending in a delimiter ends in ""
};

// Reads the rows of a text one by one. `text` must outlive the reader; a
// cell views it, or, when a quoted cell's text is not one stretch of it
// (`"a ""b"""`), storage of the reader that the next row reuses.
class TableRows {
 public:
  // Cells are cut by `delimiter` (no quote, line end or NUL). The faults of
  // the quotes (one never closed, read as a plain character; text after a
  // closing quote) go to `faults` as they are met; null drops them.
  TableRows(std::string_view text, char delimiter,
            std::vector<TableFault>* faults = nullptr);

  // Reads the next row that is not wholly blank (an empty line, `;;;`)
  // into `row`; false at the end of the text.
  bool Next(TableRow& row);

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const;
  // Whether a line end (CR LF, LF, a lone CR or the end of the text)
  // stands here.
  bool AtLineEnd() const;
  void Advance();
  void SkipLineEnd();
  void Fault(int line, int column, std::string text);
  // Reads one cell and what ends it; true when that was the row's end.
  bool ReadCell(TableCell& cell);
  // The text up to the delimiter or the line end.
  std::string_view ReadPlain();
  // Reads a quoted cell up to what follows its closing quote.
  void ReadQuoted(TableCell& cell);

  std::string_view text_;
  char delimiter_;
  std::vector<TableFault>* faults_;  // where faults go; null to drop them
  std::size_t at_ = 0;               // the next byte to read
  int line_ = 1;                     // line of the byte at at_
  int column_ = 1;                   // column of the byte at at_
  std::deque<std::string> joined_;   // this row's cells of several pieces
};

// `text` without the blanks (spaces and tabs) around it.
std::string_view TrimBlanks(std::string_view text);

}  // namespace prognoz
