// A delimited table as result exports come: cells cut by a delimiter,
// quoted cells by the usual CSV rules, a UTF-8 byte order mark, CR LF, LF
// or lone CR line ends and empty lines taken in stride. Each cell keeps its
// place so that messages can say FILE:LINE:COLUMN, the column counted in
// characters (UTF-8 code points) from 1.
//
// Quotes: a cell that starts with `"` is quoted; in it the delimiter and
// line ends are text and `""` is one quote, and it ends at the next lone
// `"`, after which only blanks may stand before the delimiter or the line
// end. A `"` anywhere else in a cell is a plain character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/import/setting_names.h"
#include "files/import/table_fault.h"

namespace prognoz {

// The delimiters looked for, in the order that breaks a tie between them.
inline constexpr char TableDelimiters[] = {';', ',', '\t', '|'};
// The rows, from the first one with something in it, that decide the
// delimiter.
inline constexpr int DelimiterSampleRows = 5;

struct TableCell {
  std::string text;  // as written, without the quotes of a quoted cell
  int line = 0;      // line of its first character, from 1
  int column = 0;    // column of its first character, after an opening quote
};

struct TableRow {
  int line = 0;                  // line where the row starts
  std::vector<TableCell> cells;  // a row ending in a delimiter ends in ""
};

struct TableText {
  char delimiter = 0;  // the one given or found; 0 if none fits
  bool keyed = false;  // the rows are JSON objects (json_table.h): the first
                       // holds their keys, a heading whatever they are
  std::vector<TableRow> rows;      // rows not wholly blank, in file order
  std::vector<TableFault> faults;  // the table cannot be read as it stands
};

// Reads `bytes` as a table cut by `delimiter` (any character but a quote,
// a line end or NUL) or, when none is given, by the one of TableDelimiters that
// cuts the first DelimiterSampleRows rows into the same number of cells, at
// least two: each of them has at least as many cells as the widest holds
// up to its last non-blank cell, and the widest choice wins. A row wholly
// of blank cells (an empty line, `;;;`) is left out. `names` names the
// delimiter's option in a fault.
TableText ReadTableText(std::string_view bytes, const SettingNames& names,
                        std::optional<char> delimiter = std::nullopt);

// `text` without the blanks (spaces and tabs) around it.
std::string_view TrimBlanks(std::string_view text);

// How messages name the column at 0-based `column`: its name in the
// heading, in double quotes, or its position from 1 when there is no
// heading or the heading's cell is blank.
std::string ColumnLabel(const TableRow* heading, int column);

// The fault of a row that has no cell in the column `label` names.
TableFault MissingCellFault(const TableRow& row, std::string_view label);

}  // namespace prognoz
