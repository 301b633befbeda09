// A delimited table as result exports come: its rows as
// files/base/table_rows.h reads them, a UTF-8 byte order mark and empty
// lines taken in stride, and its delimiter given or found in its first
// rows.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/table_fault.h"
#include "files/base/table_rows.h"
#include "files/import/setting_names.h"

namespace prognoz {

// The delimiters looked for, in the order that breaks a tie between them.
inline constexpr char TableDelimiters[] = {';', ',', '\t', '|'};
// The rows, from the first one with something in it, that decide the
// delimiter.
inline constexpr int DelimiterSampleRows = 5;

// The table of `bytes`, its rows read from the first as often as asked.
// `bytes` must outlive it and every reader of its rows.
class DelimitedTable {
 public:
  // The table cut by `delimiter` (any character but a quote, a line end or
  // NUL) or, when none is given, by the one of TableDelimiters that cuts
  // the first DelimiterSampleRows rows into the same number of cells, at
  // least two: each of them has at least as many cells as the widest holds
  // up to its last non-blank cell, and the widest choice wins. `names`
  // names the delimiter's option in a fault.
  DelimitedTable(std::string_view bytes, const SettingNames& names,
                 std::optional<char> delimiter = std::nullopt);

  // The delimiter given or found; 0 when none fits.
  char Delimiter() const { return delimiter_; }

  // Why the table cannot be read (no rows, no delimiter that fits, one that
  // cannot be a delimiter); empty when it can.
  const std::vector<TableFault>& Faults() const { return faults_; }

  // A reader of the rows from the first, the faults of their quotes going
  // to `faults` (TableRows). Each row wholly of blank cells is left out.
  TableRows Rows(std::vector<TableFault>* faults = nullptr) const {
    return TableRows(text_, delimiter_, faults);
  }

 private:
  std::string_view text_;  // the bytes past a byte order mark
  char delimiter_ = 0;
  std::vector<TableFault> faults_;
};

// A table held whole, its cells viewing texts of its own: for a table read
// once and looked at as a whole, as tests do, and for the keys of JSON.
struct TableText {
  TableText() = default;
  TableText(const TableText&) = delete;  // the cells view `texts`
  TableText& operator=(const TableText&) = delete;
  TableText(TableText&&) = default;
  TableText& operator=(TableText&&) = default;
  ~TableText() = default;

  char delimiter = 0;  // the one given or found; 0 if none fits
  bool keyed = false;  // the rows are JSON objects (json_table.h): the first
                       // holds their keys, a heading whatever they are
  std::vector<TableRow> rows;      // rows not wholly blank, in file order
  std::vector<TableFault> faults;  // the table cannot be read as it stands,
                                   // then the faults of its quotes
  std::deque<std::string> texts;   // what the cells of `rows` view
};

// Reads `bytes` whole as DelimitedTable reads it.
TableText ReadTableText(std::string_view bytes, const SettingNames& names,
                        std::optional<char> delimiter = std::nullopt);

// Copies the texts of the cells of `row` into `texts` and has the cells
// view them, so that the row outlives the text it was read from.
void HoldRow(TableRow& row, std::deque<std::string>& texts);

// How messages name the column at 0-based `column`: its name in the
// heading, in double quotes, or its position from 1 when there is no
// heading or the heading's cell is blank.
std::string ColumnLabel(const TableRow* heading, int column);

// The fault of a row that has no cell in the column `label` names.
TableFault MissingCellFault(const TableRow& row, std::string_view label);

}  // namespace prognoz
