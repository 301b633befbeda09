// The table import that draws and forecast both use: reads the export as
// a table, tells the heading from the data, finds the columns the options
// name, and reads each group of a row (a draw or a combination) and checks
// its numbers against the number rules. Faults of the options refuse the
// command line; faults of the file refuse the files.
//
// The rows are read from the text as it is, one at a time, and only what
// each row gives is kept (its sound groups of numbers, and what the caller
// takes of it), so that the import holds little more than its input.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/input_kind.h"
#include "files/base/message_list.h"
#include "files/base/number_rules.h"
#include "files/base/refusal.h"
#include "files/import/column_list.h"
#include "files/import/imported.h"
#include "files/import/json_table.h"
#include "files/import/line_messages.h"
#include "files/import/row_width.h"
#include "files/import/setting_names.h"
#include "files/import/table_text.h"
#include "input/layouts.h"
#include "input/tables.h"

namespace prognoz {

struct TableImportOptions {
  std::vector<ColumnList> columns = {};          // each --columns, a group each
  std::optional<char> delimiter = std::nullopt;  // none: found in the file
  int numbersPerGroup = 0;  // --numbers K keeps the first K; 0: as the first
  int numberRange = 0;      // N; 0 accepts 1..99
};

// An option naming a column besides --columns, such as --draw-number, or
// several, such as --date.
struct ColumnOption {
  Setting setting;           // the columns it names
  const ColumnList* column;  // its value; null when it is not given
  bool several = false;      // it may name several columns, read in order
};

// The draws or combinations read soundly from the data rows, in the order
// read, each its data row and its numbers within 1..MaxFieldNumber, all of
// the same count. Held as compactly as they come (4 bytes for the row and
// a byte a number), as a table of short rows may hold a million of them.
class RowGroups {
 public:
  // Groups of `width` numbers each.
  explicit RowGroups(std::size_t width) : width_(width) {}

  // Adds the group of the data row `row`, its `width` numbers; an input
  // is far too short to hold 2^32 rows.
  void Add(std::size_t row, std::span<const std::uint8_t> numbers) {
    rows_.push_back(static_cast<std::uint32_t>(row));
    numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
  }

  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  // The data row of group `i`.
  std::size_t Row(std::size_t i) const { return rows_[i]; }
  // The numbers of group `i`.
  std::span<const std::uint8_t> Numbers(std::size_t i) const {
    return std::span(numbers_).subspan(i * width_, width_);
  }
  // The first group of the data row `row` or past it; the groups are in
  // row order as read.
  std::size_t FirstOfRow(std::size_t row) const {
    return static_cast<std::size_t>(
        std::lower_bound(rows_.begin(), rows_.end(), row) - rows_.begin());
  }
  // Leaves out every group whose data row `drop` marks.
  void Drop(const std::vector<bool>& drop) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (drop[rows_[i]]) continue;
      std::copy_n(
          numbers_.begin() + static_cast<std::ptrdiff_t>(i * width_), width_,
          numbers_.begin() + static_cast<std::ptrdiff_t>(kept * width_));
      rows_[kept++] = rows_[i];
    }
    rows_.resize(kept);
    numbers_.resize(kept * width_);
  }
  // Writes the numbers of group `i` into `to`, 0 past them.
  void CopyNumbers(std::size_t i, NumberRow& to) const {
    const auto first =
        numbers_.begin() + static_cast<std::ptrdiff_t>(i * width_);
    std::fill(std::copy_n(first, width_, std::begin(to)), std::end(to), 0);
  }

 private:
  std::size_t width_;                  // the numbers of each group
  std::vector<std::uint32_t> rows_;    // per group, its data row
  std::vector<std::uint8_t> numbers_;  // per group, its numbers in turn
};
static_assert(MaxFieldNumber <= 255 && MaxNumbers <= 255);

// What a caller reads of each data row besides its groups: the row, its
// index among the data rows, valid only during the call.
using RowVisit = std::function<void(std::size_t, const TableRow&)>;

class TableImport {
 public:
  // `inputName`, `text`, `options` and `names` must outlive this; `names`
  // names the options messages point to. The text is read in its encoding
  // (text_rules.h), and every cell and message is UTF-8.
  TableImport(std::string_view inputName, std::string_view text,
              const TableImportOptions& options, const SettingNames& names);

  // Reads the table and finds the columns of --columns and of `others`.
  // Sound when all is found; refuses the command line when an option names
  // what the table does not have, and the files when they hold no table or
  // no data row. JSON (input_kind.h) is read as json_table.h reads it;
  // of several arrays of objects in it, the one whose keys the options
  // name is read, with a note, and none when that leaves no one or more
  // than one. A workbook, an archive or a page is refused as
  // ForeignInputText names it.
  Status FindColumns(std::span<const ColumnOption> others);

  // The columns of others[i], in order; none when it was not given.
  std::span<const int> OptionColumns(std::size_t i) const {
    return optionColumns_.at(i);
  }

  // The text as UTF-8, which the cells of its rows view; it lives as long
  // as this.
  std::string_view Text() const { return text_; }

  // The heading, or null when the first row is data.
  const TableRow* Heading() const;
  // How messages name the 0-based `column`.
  std::string Label(int column) const;

  // The first column that looks like one of dates: its heading a word for
  // a date (`Date`, `Дата`, `Data`, `Datum`, `Fecha`, ...) or its cell in
  // the first data row of a delimited table wholly a date; none when no
  // column does.
  std::optional<int> DateLikeColumn() const;

  // Settles the numbers per group: --numbers, or the count most groups
  // whose cells hold integers have (a tie goes to the larger), which takes
  // a reading of every data row.
  void SettleNumbersPerGroup();
  // The numbers per group, once settled.
  int NumbersPerGroup() const { return numbersPerGroup_; }

  // Reads the data rows once, in file order, once the numbers per group
  // are settled: one group per --columns option from each, in option
  // order, every refused group listed in Refusals(); then gives the row to
  // `alsoRead`, if any. The faults of the quotes are listed too.
  RowGroups ReadGroups(GroupKind group, const RowVisit& alsoRead = nullptr);
  // The data rows, once read.
  std::size_t DataRowCount() const { return dataRows_; }

  // Where every refusal goes, for the command's own checks too.
  LineMessages& Refusals() { return refusals_; }

  // Adds the notes and the refusals to `outcome`, refusing the files when
  // a line was refused.
  void Finish(Status& outcome);

  // What was read, `records` the draws or combinations of the data rows.
  ImportTally Tally(int records) const;

 private:
  // Calls `visit(index, row)` for each data row; the faults of the rows'
  // quotes are listed when `listFaults`.
  void ForEachDataRow(bool listFaults, const RowVisit& visit);
  // Reads the text as a delimited table or as JSON, and its first row;
  // false with the refusal in `outcome`.
  bool ReadTable(std::span<const ColumnOption> others, Status& outcome);
  // Takes the one array of `arrays` whose keys the options name; false
  // with the refusal in `outcome`.
  bool ChooseJsonArray(const std::vector<JsonArray>& arrays,
                       std::span<const ColumnOption> others, Status& outcome);
  // Takes json_.arrays[index] as the table read.
  void TakeJsonArray(std::size_t index);
  // Whether the table is JSON's, its rows objects.
  bool Keyed() const { return jsonArray_.has_value(); }
  // Takes the count most groups hold as the numbers per group.
  void TakeMostCommonCount();
  // Reads the numbers of one group of `row` into `read`, NumbersPerGroup
  // of them; false when it is refused.
  bool ReadGroup(const TableRow& row, const std::vector<int>& columns,
                 GroupKind group, std::span<std::uint8_t> read);
  // Whether the first row, taken for a heading by a cell that is no
  // integer, reads as a draw like the second: its chosen cells integers,
  // every other cell of the same kind as the second row's.
  bool FirstRowIsData(bool namesUsed) const;
  // Settles the width every row is held to, by position unless `namesUsed`.
  void SettleWidth(bool namesUsed);
  // What most likely helps when the numbers are not where they were
  // looked for.
  std::string ColumnsAdvice() const;
  // What keeps the numbers of each group the lottery draws in one pool.
  std::string NumbersAdvice() const;

  std::string_view inputName_;
  InputKind kind_;  // what the text's name and first bytes say it is
  const TableImportOptions& options_;
  const SettingNames& names_;
  std::string decoded_;    // the text turned into UTF-8, when it was not
  std::string_view text_;  // the text as UTF-8
  std::optional<DelimitedTable> table_;   // a delimited table, once read
  JsonTables json_;                       // or the arrays of JSON, surveyed,
  std::optional<std::size_t> jsonArray_;  // and the one read
  TableRow first_;                        // its first row, its texts held
  std::deque<std::string> firstTexts_;    // what first_'s cells view
  TableRow second_;                       // its second row, if any, held
  std::deque<std::string> secondTexts_;   // what second_'s cells view
  TableWidth width_;                      // the cells of a delimited row
  bool moreRows_ = false;                 // a row stands after the first
  bool heading_ = false;                  // the first row is the heading
  std::size_t dataRows_ = 0;              // the data rows read
  std::vector<std::vector<int>> groupColumns_;   // per --columns option
  std::vector<std::vector<int>> optionColumns_;  // per other option
  int numbersPerGroup_ = 0;
  int groupsWithCount_ = 0;  // the groups that hold numbersPerGroup_
  LineMessages refusals_;
  MessageList notes_;
  std::vector<PlacedNumber> numbers_;  // the group being read
};

}  // namespace prognoz
