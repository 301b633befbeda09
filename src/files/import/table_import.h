// What the table mode of draws and forecast shares: the export read as a
// table, its heading told apart, the columns of the options found in it,
// and the numbers of each group of a row (a draw or a combination) read
// and checked against the number rules. Faults of the options are usage
// errors; faults of the file refuse it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/import/line_messages.h"
#include "files/import/table_text.h"
#include "input/input_tables.h"
#include "input/number_rules.h"
#include "textio/message_list.h"

namespace prognoz {

struct TableImportOptions {
  std::vector<std::string> columns = {};         // each --columns, a group each
  std::optional<char> delimiter = std::nullopt;  // none: found in the file
  int numbersPerGroup = 0;  // --numbers K keeps the first K; 0: as the first
  int numberRange = 0;      // N; 0 accepts 1..99
};

enum class ImportStatus {
  Imported,     // the table is filled
  Refused,      // the messages name what refused the input
  WrongOptions  // the messages hold only usage errors
};

// An option naming one column, such as --date; `column` empty when absent.
struct SingleColumnOption {
  std::string_view option;  // "--date"
  std::string_view column;  // its value
};

// A draw or a combination read soundly from a data row.
struct RowGroup {
  std::size_t row = 0;  // index among the data rows
  int count = 0;        // numbers held
  std::int32_t numbers[MaxNumbers] = {};
};

class TableImport {
 public:
  // `inputName`, `text` and `options` must outlive this.
  TableImport(std::string_view inputName, std::string_view text,
              const TableImportOptions& options);

  // Reads the table and finds the columns of --columns and of `singles`.
  // Imported when all is found; WrongOptions with the usage errors in
  // `messages`; Refused, with the reason in `messages`, when the file
  // holds no table or no data row.
  ImportStatus FindColumns(std::span<const SingleColumnOption> singles,
                           MessageList& messages);

  // The column of singles[i], -1 when it was not given.
  int SingleColumn(std::size_t i) const { return singleColumns_.at(i); }

  std::span<const TableRow> DataRows() const;
  // The heading, or null when the first row is data.
  const TableRow* Heading() const;
  // How messages name the 0-based `column`.
  std::string Label(int column) const;

  // Reads one group per --columns option from each data row, in row and
  // option order; every refused group is listed in Refusals(). `group` is
  // "draw" or "combination".
  std::vector<RowGroup> ReadGroups(std::string_view group);

  // The numbers per group, from --numbers or from the first sound group.
  int NumbersPerGroup() const { return numbersPerGroup_; }

  // Where every refusal goes, for the command's own checks too.
  LineMessages& Refusals() { return refusals_; }

  // Adds the notes and the refusals to `messages`; false when something
  // was refused.
  bool Finish(MessageList& messages);

 private:
  // Reads the numbers of one group of `row`; false when it is refused.
  bool ReadGroup(const TableRow& row, const std::vector<int>& columns,
                 std::string_view group, RowGroup& read);
  void NoteDataLikeHeading(bool namesUsed);

  std::string_view inputName_;
  const TableImportOptions& options_;
  std::string_view text_;
  TableText table_;
  bool heading_ = false;                        // the first row is the heading
  std::vector<std::vector<int>> groupColumns_;  // per --columns option
  std::vector<int> singleColumns_;              // per single-column option
  int numbersPerGroup_ = 0;
  bool stopped_ = false;  // the first group was too long to judge others
  int firstGroupLine_ = 0;
  LineMessages refusals_;
  MessageList notes_;
  std::vector<PlacedNumber> numbers_;  // the group being read
};

}  // namespace prognoz
