#include "files/import/table_import.h"

#include <algorithm>

#include "files/import/cell_numbers.h"
#include "files/import/column_choice.h"
#include "input/input_layouts.h"
#include "input/number_rules.h"

namespace prognoz {
namespace {

constexpr std::string_view ColumnsAdvice =
    "--columns chooses the cells that hold the numbers";

// Puts column choice faults into `messages` as usage errors: those about
// the option's text alone without the file's name.
void AddUsageFaults(std::string_view inputName,
                    std::span<const TableFault> faults, MessageList& messages) {
  for (const TableFault& fault : faults) {
    if (fault.line == 0) {
      messages.Add(fault.text);
    } else {
      messages.Add(inputName, fault.line, fault.column, fault.text);
    }
  }
}

}  // namespace

TableImport::TableImport(std::string_view inputName, std::string_view text,
                         const TableImportOptions& options)
    : inputName_(inputName),
      options_(options),
      text_(text),
      refusals_(inputName, "more lines refused") {}

ImportStatus TableImport::FindColumns(
    std::span<const SingleColumnOption> singles, MessageList& messages) {
  table_ = ReadTableText(text_, options_.delimiter);
  if (table_.rows.empty()) {
    AddTableFaults(inputName_, table_.faults, messages);
    return ImportStatus::Refused;
  }
  refusals_.Add(table_.faults);

  std::vector<std::string_view> named(options_.columns.begin(),
                                      options_.columns.end());
  for (const SingleColumnOption& single : singles) {
    if (!single.column.empty()) named.push_back(single.column);
  }
  const bool namesUsed = ColumnsUseNames(named);
  const TableRow& first = table_.rows.front();
  heading_ = IsHeadingRow(first, namesUsed);

  const std::span<const std::string_view> columns(named.data(),
                                                  options_.columns.size());
  ColumnChoice choice = ChooseColumns(columns, first, heading_);
  groupColumns_ = std::move(choice.draws);
  std::vector<TableFault> faults = std::move(choice.faults);
  for (const SingleColumnOption& single : singles) {
    int& column = singleColumns_.emplace_back(-1);
    if (single.column.empty()) continue;
    const std::string_view option[] = {single.column};
    ColumnChoice one = ChooseColumns(option, first, heading_, single.option);
    faults.insert(faults.end(), one.faults.begin(), one.faults.end());
    const std::vector<int>& found = one.draws.front();
    if (found.size() > 1) {
      faults.push_back({0, 0,
                        std::string(single.option) + " \"" +
                            std::string(single.column) + "\" names " +
                            std::to_string(found.size()) +
                            " columns; it takes one"});
    } else if (found.size() == 1) {
      column = found.front();
    }
  }
  if (!faults.empty()) {
    AddUsageFaults(inputName_, faults, messages);
    return ImportStatus::WrongOptions;
  }
  if (DataRows().empty()) {
    messages.Add(inputName_, first.line, 0,
                 "no data rows after the heading on this line");
    return ImportStatus::Refused;
  }
  NoteDataLikeHeading(namesUsed);
  return ImportStatus::Imported;
}

// A first row taken for the heading because of a cell such as a date,
// although its chosen cells hold integers, is most likely a draw of a file
// without a heading.
void TableImport::NoteDataLikeHeading(bool namesUsed) {
  if (!heading_ || namesUsed) return;
  const TableRow& first = table_.rows.front();
  for (const std::vector<int>& columns : groupColumns_) {
    for (const int column : columns) {
      const auto at = static_cast<std::size_t>(column);
      if (at >= first.cells.size() || !HoldsIntegers(first.cells[at].text)) {
        return;
      }
    }
  }
  notes_.Add(inputName_, first.line, 0,
             "note: this line is taken as the heading, since a cell of it is "
             "not an integer, although its chosen cells hold integers; a draw "
             "here is not read: put a heading line before it");
}

std::span<const TableRow> TableImport::DataRows() const {
  return std::span<const TableRow>(table_.rows).subspan(heading_ ? 1 : 0);
}

const TableRow* TableImport::Heading() const {
  return heading_ ? &table_.rows.front() : nullptr;
}

std::string TableImport::Label(int column) const {
  return ColumnLabel(Heading(), column);
}

std::vector<RowGroup> TableImport::ReadGroups(std::string_view group) {
  numbersPerGroup_ = options_.numbersPerGroup;
  std::vector<RowGroup> groups;
  const std::span<const TableRow> rows = DataRows();
  for (std::size_t r = 0; r < rows.size() && !stopped_; ++r) {
    refusals_.CountDataLine();
    for (const std::vector<int>& columns : groupColumns_) {
      RowGroup read;
      read.row = r;
      if (ReadGroup(rows[r], columns, group, read)) groups.push_back(read);
      if (stopped_) break;
    }
  }
  return groups;
}

bool TableImport::ReadGroup(const TableRow& row,
                            const std::vector<int>& columns,
                            std::string_view group, RowGroup& read) {
  numbers_.clear();
  std::vector<TableFault> faults;
  if (!ReadRowNumbers(row, columns, Heading(), numbers_, faults)) {
    refusals_.Add(faults,
                  "every data row has a chosen cell that holds no integers: " +
                      std::string(ColumnsAdvice));
    return false;
  }
  const std::string groupName(group);
  if (numbersPerGroup_ == 0) {
    if (numbers_.size() > static_cast<std::size_t>(MaxNumbers)) {
      refusals_.Add(row.line, 0,
                    CountOf(numbers_.size(), "number", "numbers") + " in a " +
                        groupName + "; a " + groupName + " holds at most " +
                        std::to_string(MaxNumbers) + ": " +
                        std::string(ColumnsAdvice) +
                        ", and --numbers K keeps the first K");
      // The other groups have no count to be judged by.
      stopped_ = true;
      return false;
    }
    numbersPerGroup_ = static_cast<int>(numbers_.size());
    firstGroupLine_ = row.line;
  }
  const auto expected = static_cast<std::size_t>(numbersPerGroup_);
  if (options_.numbersPerGroup > 0 && numbers_.size() > expected) {
    numbers_.resize(expected);
  }
  if (numbers_.size() != expected) {
    const bool few = numbers_.size() < expected;
    const std::string counted =
        CountOf(numbers_.size(), "number", "numbers") + " in the " + groupName;
    if (options_.numbersPerGroup > 0) {
      refusals_.Add(row.line, 0,
                    "too few numbers: " + counted + ", --numbers asks for " +
                        std::to_string(expected),
                    "every data row holds fewer numbers in a " + groupName +
                        " than the " + std::to_string(expected) +
                        " --numbers asks for: " + std::string(ColumnsAdvice));
    } else {
      refusals_.Add(row.line, few ? 0 : numbers_[expected].column,
                    std::string(few ? "too few" : "too many") +
                        " numbers: " + counted + ", " +
                        std::to_string(expected) + " as in the first on line " +
                        std::to_string(firstGroupLine_));
    }
    return false;
  }
  const int highest =
      options_.numberRange > 0 ? options_.numberRange : MaxFieldNumber;
  std::vector<NumberFault> broken;
  FindGroupFaults(numbers_, highest, "", group, broken);
  for (const NumberFault& fault : broken) {
    refusals_.Add(row.line, fault.column, fault.text,
                  fault.outsideRange
                      ? "every data row has a number outside 1.." +
                            std::to_string(highest) +
                            ": --range gives the lottery's numbers; " +
                            std::string(ColumnsAdvice) +
                            ", and --numbers K keeps the first K of each, "
                            "leaving out a bonus"
                      : std::string());
  }
  if (!broken.empty()) return false;
  read.count = numbersPerGroup_;
  for (std::size_t j = 0; j < numbers_.size(); ++j) {
    read.numbers[j] = static_cast<std::int32_t>(numbers_[j].value);
  }
  return true;
}

bool TableImport::Finish(MessageList& messages) {
  for (const std::string& note : notes_.Lines()) messages.Add(note);
  refusals_.AddTo(messages);
  return refusals_.Empty();
}

}  // namespace prognoz
