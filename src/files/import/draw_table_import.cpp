#include "files/import/draw_table_import.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "files/import/cell_numbers.h"
#include "files/import/date_order.h"
#include "files/import/draw_import.h"
#include "input/input_layouts.h"

namespace prognoz {
namespace {

// The single-column options, in the order TableImport is given them.
enum SingleOption : std::size_t { DrawNumberOption, DateOption };

class DrawTableReader {
 public:
  DrawTableReader(std::string_view inputName, std::string_view text,
                  const DrawTableOptions& options, MessageList& messages)
      : inputName_(inputName),
        options_(options),
        messages_(messages),
        table_(inputName, text, options.table) {}

  ImportStatus Import(DrawHistory& history) {
    const SingleColumnOption singles[] = {
        {"--draw-number", options_.drawNumberColumn},
        {"--date", options_.dateColumn}};
    const ImportStatus status = table_.FindColumns(singles, messages_);
    if (status != ImportStatus::Imported) return status;
    rows_ = table_.DataRows();
    rank_.resize(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) rank_[r] = r;
    groups_ = table_.ReadGroups("draw");
    const int drawNumberColumn = table_.SingleColumn(DrawNumberOption);
    if (drawNumberColumn >= 0) ReadDrawNumbers(drawNumberColumn);
    const int dateColumn = table_.SingleColumn(DateOption);
    if (dateColumn >= 0) ReadDates(dateColumn, drawNumberColumn < 0);
    if (!table_.Finish(messages_)) return ImportStatus::Refused;
    PutInOrder(drawNumberColumn >= 0);
    return Fill(drawNumberColumn >= 0, history) ? ImportStatus::Imported
                                                : ImportStatus::Refused;
  }

 private:
  void ReadDrawNumbers(int column) {
    const std::string label = table_.Label(column);
    const std::string hint = "every data row has no draw number in column " +
                             label +
                             " that can be read: --draw-number names the "
                             "column of the draw numbers";
    LineMessages& refusals = table_.Refusals();
    drawNumbers_.assign(rows_.size(), 0);
    std::unordered_map<std::int32_t, int> firstLineOf;
    std::vector<PlacedNumber> numbers;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      const TableRow& row = rows_[r];
      const auto at = static_cast<std::size_t>(column);
      if (at >= row.cells.size()) {
        const TableFault missing = MissingCellFault(row, label);
        refusals.Add(missing.line, missing.column, missing.text, hint);
        continue;
      }
      const TableCell& cell = row.cells[at];
      numbers.clear();
      if (const auto fault = ReadCellNumbers(cell, label, numbers)) {
        refusals.Add(fault->line, fault->column, fault->text, hint);
        continue;
      }
      const PlacedNumber& number = numbers.front();
      if (numbers.size() > 1) {
        refusals.Add(cell.line, number.column,
                     Quoted(TrimBlanks(cell.text)) + " in column " + label +
                         " holds " + std::to_string(numbers.size()) +
                         " integers; a draw number is one",
                     hint);
      } else if (number.value < 1 || number.value > MaxDrawNumber) {
        refusals.Add(cell.line, number.column,
                     "draw number " + std::string(number.text) +
                         " is outside 1.." + std::to_string(MaxDrawNumber),
                     hint);
      } else {
        const auto value = static_cast<std::int32_t>(number.value);
        const auto [earlier, added] = firstLineOf.try_emplace(value, row.line);
        if (added) {
          drawNumbers_[r] = value;
        } else {
          refusals.Add(cell.line, number.column,
                       "draw number " + std::string(number.text) +
                           " is also on line " +
                           std::to_string(earlier->second));
        }
      }
    }
  }

  void ReadDates(int column, bool directionMatters) {
    const std::string label = table_.Label(column);
    DrawDates dates = ReadDrawDates(rows_, column, label, options_.dateFormat);
    LineMessages& refusals = table_.Refusals();
    refusals.Add(dates.faults, "every data row has no date in column " + label +
                                   " that can be read: --date names the "
                                   "column of the dates");
    if (options_.sortByDate) {
      SortByDate(dates.rows);
      for (std::size_t i = 0; i < dates.rows.size(); ++i) {
        rank_[dates.rows[i].row] = i;
      }
      return;
    }
    const DateOrderCheck check = CheckDateOrder(dates.rows);
    refusals.Add(check.faults);
    if (directionMatters) CheckDirection(check.direction, dates.rows);
  }

  // The dates must run the way the rows are taken: a file whose rows run
  // from the newest down without --newest-first would be numbered
  // backwards.
  void CheckDirection(DateDirection direction,
                      std::span<const DatedRow> dates) {
    if (direction == DateDirection::Unknown) return;
    const bool newestFirst = direction == DateDirection::NewestFirst;
    if (newestFirst == options_.newestFirst) return;
    const auto step = std::adjacent_find(
        dates.begin(), dates.end(),
        [](const DatedRow& a, const DatedRow& b) { return a.date != b.date; });
    if (step == dates.end()) return;  // one date throughout tells nothing
    const DatedRow& first = dates.front();
    const DatedRow& last = dates.back();
    const std::string run =
        "the dates run " + std::string(newestFirst ? "newest" : "oldest") +
        " first, from " + Quoted(first.text) + " on line " +
        std::to_string(first.line) + " to " + Quoted(last.text) + " on line " +
        std::to_string(last.line);
    table_.Refusals().Add(
        0, 0,
        run + (newestFirst
                   ? ", but the rows are taken oldest first: --newest-first "
                     "takes them from the newest down"
                   : ", but --newest-first takes the rows from the newest "
                     "down"));
  }

  // Oldest draw first; the draws of one row keep their option order.
  void PutInOrder(bool byDrawNumber) {
    if (byDrawNumber) {
      std::stable_sort(groups_.begin(), groups_.end(),
                       [this](const RowGroup& a, const RowGroup& b) {
                         return drawNumbers_[a.row] < drawNumbers_[b.row];
                       });
    } else if (options_.sortByDate) {
      std::stable_sort(groups_.begin(), groups_.end(),
                       [this](const RowGroup& a, const RowGroup& b) {
                         return rank_[a.row] < rank_[b.row];
                       });
    } else if (options_.newestFirst) {
      std::stable_sort(
          groups_.begin(), groups_.end(),
          [](const RowGroup& a, const RowGroup& b) { return a.row > b.row; });
    }
  }

  // Keeps and numbers the draws into `history`; false, with the reason,
  // when they do not fit.
  bool Fill(bool byDrawNumber, DrawHistory& history) {
    const std::size_t count = groups_.size();
    if (count == 0) {
      messages_.Add(inputName_, 0, 0, "no draws");
      return false;
    }
    bool fits = true;
    if (count > static_cast<std::size_t>(MaxDraws) && options_.keepLast == 0) {
      messages_.Add(inputName_, 0, 0,
                    CountOf(count, "draw", "draws") +
                        "; a history holds at most " +
                        std::to_string(MaxDraws) + " (--last " +
                        std::to_string(MaxDraws) + " keeps the newest)");
      fits = false;
    }
    const std::size_t kept =
        options_.keepLast > 0
            ? std::min(count, static_cast<std::size_t>(options_.keepLast))
            : count;
    const std::size_t first = count - kept;
    // The oldest draw of the file is 1, or the oldest kept is firstNumber.
    const std::int64_t oldestNumber =
        options_.firstNumber > 0
            ? options_.firstNumber - static_cast<std::int64_t>(first)
            : 1;
    const std::int64_t newest =
        oldestNumber + static_cast<std::int64_t>(count) - 1;
    if (!byDrawNumber && newest > MaxDrawNumber) {
      messages_.Add(inputName_, 0, 0, NumberingFault(newest, kept));
      fits = false;
    }
    if (!fits) return false;
    history.numbersPerDraw = table_.NumbersPerGroup();
    history.drawCount = static_cast<std::int32_t>(kept);
    for (std::size_t i = first; i < count; ++i) {
      const RowGroup& group = groups_[i];
      const std::size_t row = i - first;
      history.drawNumber[row] =
          byDrawNumber ? drawNumbers_[group.row]
                       : static_cast<std::int32_t>(
                             oldestNumber + static_cast<std::int64_t>(i));
      std::copy_n(group.numbers, MaxNumbers, history.drawnNumbers[row]);
    }
    SetNumberRange(inputName_, options_.table.numberRange, history, messages_);
    return true;
  }

  std::string NumberingFault(std::int64_t newest, std::size_t kept) const {
    const std::string past = ", past " + std::to_string(MaxDrawNumber);
    if (options_.firstNumber > 0) {
      return "--first-number " + std::to_string(options_.firstNumber) +
             " numbers the newest of the " + CountOf(kept, "draw", "draws") +
             " kept " + std::to_string(newest) + past + "; it takes at most " +
             std::to_string(MaxDrawNumber - static_cast<std::int64_t>(kept) +
                            1) +
             " for them";
    }
    return "the draws are numbered from 1 at the oldest of the file, so the "
           "newest would be " +
           std::to_string(newest) + past +
           ": --first-number N numbers the oldest draw kept N instead";
  }

  std::string_view inputName_;
  const DrawTableOptions& options_;
  MessageList& messages_;
  TableImport table_;
  std::span<const TableRow> rows_;         // the data rows
  std::vector<RowGroup> groups_;           // the sound draws
  std::vector<std::int32_t> drawNumbers_;  // per data row, from its column
  std::vector<std::size_t> rank_;          // per data row, its place by date
};

}  // namespace

ImportStatus ImportDrawTable(std::string_view inputName, std::string_view text,
                             const DrawTableOptions& options,
                             DrawHistory& history, MessageList& messages) {
  return DrawTableReader(inputName, text, options, messages).Import(history);
}

}  // namespace prognoz
