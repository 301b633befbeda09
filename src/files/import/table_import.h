// What the table mode of draws and forecast shares: the export read as a
// table, its heading told apart, the columns of the options found in it,
// and the numbers of each group of a row (a draw or a combination) read
// and checked against the number rules. Faults of the options refuse the
// command line; faults of the file refuse the files.
#pragma once

#include <cstddef>
#include <cstdint>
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
#include "files/import/setting_names.h"
#include "files/import/table_text.h"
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

// A draw or a combination read soundly from a data row.
struct RowGroup {
  std::size_t row = 0;  // index among the data rows
  int count = 0;        // numbers held
  std::int32_t numbers[MaxNumbers] = {};
};

class TableImport {
 public:
  // `inputName`, `text`, `options` and `names` must outlive this; `names`
  // names the options messages point to. The text is read in its encoding
  // (import_text.h), and every cell and message is UTF-8.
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

  std::span<const TableRow> DataRows() const;
  // The heading, or null when the first row is data.
  const TableRow* Heading() const;
  // How messages name the 0-based `column`.
  std::string Label(int column) const;

  // Reads one group per --columns option from each data row, in row and
  // option order; every refused group is listed in Refusals().
  std::vector<RowGroup> ReadGroups(GroupKind group);

  // The numbers per group, from --numbers or the count most groups whose
  // cells hold integers have (a tie goes to the larger).
  int NumbersPerGroup() const { return numbersPerGroup_; }

  // Where every refusal goes, for the command's own checks too.
  LineMessages& Refusals() { return refusals_; }

  // Adds the notes and the refusals to `outcome`, refusing the files when
  // a line was refused.
  void Finish(Status& outcome);

  // What was read, `records` the draws or combinations of the data rows.
  ImportTally Tally(int records) const;

 private:
  // Reads the text as a delimited table or as JSON into table_; false with
  // the refusal in `outcome`.
  bool ReadTable(std::span<const ColumnOption> others, Status& outcome);
  // Takes the one array of `arrays` whose keys the options name into
  // table_; false with the refusal in `outcome`.
  bool ChooseJsonArray(std::vector<JsonArray>& arrays,
                       std::span<const ColumnOption> others, Status& outcome);
  // Takes the count most groups hold as the numbers per group.
  void TakeMostCommonCount();
  // Reads the numbers of one group of `row`; false when it is refused.
  bool ReadGroup(const TableRow& row, const std::vector<int>& columns,
                 GroupKind group, RowGroup& read);
  void NoteDataLikeHeading(bool namesUsed);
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
  TableText table_;
  bool heading_ = false;                         // the first row is the heading
  std::vector<std::vector<int>> groupColumns_;   // per --columns option
  std::vector<std::vector<int>> optionColumns_;  // per other option
  int numbersPerGroup_ = 0;
  int groupsWithCount_ = 0;  // the groups that hold numbersPerGroup_
  LineMessages refusals_;
  MessageList notes_;
  std::vector<PlacedNumber> numbers_;  // the group being read
};

}  // namespace prognoz
