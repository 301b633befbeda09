#include "files/import/draw_table_import.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "files/base/draw_number_gaps.h"
#include "files/base/translation.h"
#include "files/import/cell_numbers.h"
#include "files/import/date_order.h"
#include "files/import/draw_import.h"
#include "files/import/prize_cells.h"
#include "input/layouts.h"

namespace prognoz {
namespace {

// The options naming columns besides --columns, in the order TableImport
// is given them; the prize columns follow.
enum OtherOption : std::size_t { DrawNumberOption, DateOption, FirstPrize };

const ColumnList* GivenList(const std::optional<ColumnList>& list) {
  return list.has_value() ? &*list : nullptr;
}

class DrawTableReader {
 public:
  DrawTableReader(std::string_view inputName, std::string_view text,
                  const DrawTableOptions& options, const SettingNames& names)
      : inputName_(inputName),
        options_(options),
        names_(names),
        table_(inputName, text, options.table, names) {}

  Status Import(DrawHistory& history, std::vector<DrawPrize>& prizes) {
    std::vector<ColumnOption> others = {
        {Setting::DrawNumber, GivenList(options_.drawNumberColumn)},
        {Setting::Date, GivenList(options_.dateColumn), true}};
    for (const PrizeColumn& prize : options_.prizeColumns)
      others.push_back({Setting::Prize, &prize.column});
    outcome_ = table_.FindColumns(others);
    if (!outcome_.Ok()) return outcome_;
    rows_ = table_.DataRows();
    rank_.resize(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) rank_[r] = r;
    groups_ = table_.ReadGroups(GroupKind::Draw);
    if (!CheckPrizeClasses()) return outcome_;
    ReadPrizes();
    const std::span<const int> drawNumberColumn =
        table_.OptionColumns(DrawNumberOption);
    const bool byDrawNumber = !drawNumberColumn.empty();
    if (byDrawNumber) ReadDrawNumbers(drawNumberColumn.front());
    const std::span<const int> dateColumns = table_.OptionColumns(DateOption);
    if (!dateColumns.empty()) ReadDates(dateColumns, !byDrawNumber);
    table_.Finish(outcome_);
    if (!outcome_.Ok()) return outcome_;
    PutInOrder(byDrawNumber);
    Fill(byDrawNumber, history, prizes);
    if (outcome_.Ok()) {
      tally_ = table_.Tally(static_cast<int>(groups_.size()));
    }
    return outcome_;
  }

  // What was read, once Import is done.
  const ImportTally& Tally() const { return tally_; }

 private:
  void ReadDrawNumbers(int column) {
    const std::string label = table_.Label(column);
    const std::string hint = Message(
        "every data row has no draw number in column %1$s that can "
        "be read: %2$s names the column of the draw numbers",
        label, names_.Option(Setting::DrawNumber));
    LineMessages& refusals = table_.Refusals();
    drawNumbers_.assign(rows_.size(), 0);
    drawNumberColumns_.assign(rows_.size(), 0);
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
        // TRANSLATORS: "\"12 13\" in column Draw holds 2 integers; a draw
        // number is one".
        refusals.Add(
            cell.line, number.column,
            PluralMessage("%1$s in column %2$s holds %3$d integer; a draw "
                          "number is one",
                          "%1$s in column %2$s holds %3$d integers; a draw "
                          "number is one",
                          static_cast<std::int64_t>(numbers.size()),
                          Quoted(TrimBlanks(cell.text)), label, numbers.size()),
            hint);
      } else if (number.value < 1 || number.value > MaxDrawNumber) {
        refusals.Add(cell.line, number.column,
                     Message("draw number %1$s is outside 1..%2$d",
                             Excerpt(number.text), MaxDrawNumber),
                     hint);
      } else {
        const auto value = static_cast<std::int32_t>(number.value);
        const auto [earlier, added] = firstLineOf.try_emplace(value, row.line);
        if (added) {
          drawNumbers_[r] = value;
          drawNumberColumns_[r] = number.column;
        } else {
          refusals.Add(cell.line, number.column,
                       Message("draw number %1$s is also on line %2$d",
                               Excerpt(number.text), earlier->second));
        }
      }
    }
  }

  void ReadDates(std::span<const int> columns, bool directionMatters) {
    std::vector<std::string> labels;
    for (const int column : columns) labels.push_back(table_.Label(column));
    DrawDates dates =
        ReadDrawDates(rows_, {columns, labels}, options_.dateFormat, names_);
    LineMessages& refusals = table_.Refusals();
    refusals.Add(dates.faults);
    if (!dates.noneRead.empty()) refusals.AddClosing(dates.noneRead);
    if (options_.sortByDate) {
      SortByDate(dates.rows);
      for (std::size_t i = 0; i < dates.rows.size(); ++i) {
        rank_[dates.rows[i].row] = i;
      }
      return;
    }
    const DateOrderCheck check = CheckDateOrder(dates.rows, names_);
    refusals.Add(check.faults);
    if (check.runs) {
      refusals.AddClosing(
          Message("the file looks like runs of rows glued in different orders, "
                  "not like a row mistyped: %s orders its draws by date",
                  names_.Option(Setting::SortByDate)));
    }
    if (directionMatters) CheckDirection(check.direction, dates.rows);
  }

  // The dates must run the way the rows are taken: a file whose rows run
  // from the newest down, taken oldest first, would be numbered backwards.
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
    // TRANSLATORS: "the dates run newest first, from \"2024-05-01\" on line
    // 2 to \"2020-01-04\" on line 230, but the rows are taken oldest first:
    // --newest-first takes them from the newest down".
    const std::string text =
        newestFirst
            ? Message(
                  "the dates run newest first, from %1$s on line %2$d to %3$s "
                  "on line %4$d, but the rows are taken oldest first: %5$s "
                  "takes them from the newest down",
                  Quoted(first.text), first.line, Quoted(last.text), last.line,
                  names_.Option(Setting::NewestFirst))
            : Message(
                  "the dates run oldest first, from %1$s on line %2$d to %3$s "
                  "on line %4$d, but %5$s takes the rows from the newest down",
                  Quoted(first.text), first.line, Quoted(last.text), last.line,
                  names_.Option(Setting::NewestFirst));
    table_.Refusals().Add(0, 0, text);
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

  // A class of more hits than a draw has numbers is a slip of --prize.
  bool CheckPrizeClasses() {
    const int drawn = table_.NumbersPerGroup();
    const auto beyond = std::find_if(
        options_.prizeColumns.begin(), options_.prizeColumns.end(),
        [drawn](const PrizeColumn& prize) { return prize.hits > drawn; });
    if (beyond == options_.prizeColumns.end()) return true;
    outcome_ = CommandLineRefused(
        Message("%1$s %2$d=%3$s: a draw of %4$d numbers has no class of "
                "%2$d hits",
                names_.Option(Setting::Prize), beyond->hits,
                beyond->column.Text(), drawn));
    return false;
  }

  // The prize of each class on each data row; a cell that is no amount
  // refuses its row.
  void ReadPrizes() {
    const std::size_t classes = options_.prizeColumns.size();
    if (classes == 0) return;
    rowPrizes_.assign(rows_.size(),
                      std::vector<std::optional<MinorUnits>>(classes));
    LineMessages& refusals = table_.Refusals();
    for (std::size_t c = 0; c < classes; ++c) {
      const int column = table_.OptionColumns(FirstPrize + c).front();
      const std::string label = table_.Label(column);
      const auto at = static_cast<std::size_t>(column);
      for (std::size_t r = 0; r < rows_.size(); ++r) {
        // A row cut short before the cell leaves its prize not known.
        if (at >= rows_[r].cells.size()) continue;
        const PrizeCell cell = ReadPrizeCell(rows_[r].cells[at], label);
        if (cell.fault) {
          refusals.Add(cell.fault->line, cell.fault->column, cell.fault->text);
        } else {
          rowPrizes_[r][c] = cell.prize;
        }
      }
    }
  }

  // The prize rows of the draw `drawNumber`, read from the data row `row`,
  // the most hits first.
  void AddPrizes(std::size_t row, std::int32_t drawNumber,
                 std::vector<DrawPrize>& prizes) const {
    std::vector<DrawPrize> rows;
    for (std::size_t c = 0; c < options_.prizeColumns.size(); ++c)
      rows.push_back(
          {drawNumber, options_.prizeColumns[c].hits, rowPrizes_[row][c]});
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const DrawPrize& a, const DrawPrize& b) { return a.hits > b.hits; });
    prizes.insert(prizes.end(), rows.begin(), rows.end());
  }

  // Keeps and numbers the draws into `history`, and their prizes into
  // `prizes` when they are read; refuses the files, with the reason, when
  // they do not fit.
  void Fill(bool byDrawNumber, DrawHistory& history,
            std::vector<DrawPrize>& prizes) {
    const std::size_t count = groups_.size();
    if (count == 0) {
      Refuse(outcome_, Fault::FilesRefused, inputName_, 0, 0,
             Message("no draws"));
      return;
    }
    if (count > static_cast<std::size_t>(MaxDraws) && options_.keepLast == 0) {
      Refuse(outcome_, Fault::FilesRefused, inputName_, 0, 0,
             TooManyDrawsRefusal(count, names_));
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
      Refuse(outcome_, Fault::FilesRefused, inputName_, 0, 0,
             NumberingFault(newest, kept));
    }
    if (!outcome_.Ok()) return;
    history.numbersPerDraw = table_.NumbersPerGroup();
    history.drawCount = static_cast<std::int32_t>(kept);
    std::vector<NumberedDraw> numbered;
    for (std::size_t i = first; i < count; ++i) {
      const RowGroup& group = groups_[i];
      const std::size_t row = i - first;
      history.drawNumber[row] =
          byDrawNumber ? drawNumbers_[group.row]
                       : static_cast<std::int32_t>(
                             oldestNumber + static_cast<std::int64_t>(i));
      std::copy_n(group.numbers, MaxNumbers, history.drawnNumbers[row]);
      if (!rowPrizes_.empty())
        AddPrizes(group.row, history.drawNumber[row], prizes);
      if (byDrawNumber) {
        numbered.push_back({history.drawNumber[row], rows_[group.row].line,
                            drawNumberColumns_[group.row]});
      }
    }
    MessageList notes;
    NoteDrawNumberGaps(inputName_, numbered, notes);
    SetNumberRange(inputName_, options_.table.numberRange, names_, history,
                   notes);
    outcome_.AddMessages(notes.Lines());
  }

  std::string NumberingFault(std::int64_t newest, std::size_t kept) const {
    const std::string& option = names_.Option(Setting::FirstNumber);
    if (options_.firstNumber > 0) {
      return PluralMessage(
          // TRANSLATORS: "--first-number 9000 numbers the newest of the 3000
          // draws kept 11999, past 9999; it takes at most 7000 for them".
          "%1$s %2$d numbers the newest of the %3$d draw kept %4$d, "
          "past %5$d; it takes at most %6$d for them",
          "%1$s %2$d numbers the newest of the %3$d draws kept %4$d, "
          "past %5$d; it takes at most %6$d for them",
          static_cast<std::int64_t>(kept), option, options_.firstNumber, kept,
          newest, MaxDrawNumber,
          MaxDrawNumber - static_cast<std::int64_t>(kept) + 1);
    }
    return Message(
        // TRANSLATORS: "... so the newest would be 10500, past 9999:
        // --first-number N numbers the oldest draw kept N instead".
        "the draws are numbered from 1 at the oldest of the "
        "file, so the newest would be %1$d, past %2$d: %3$s %4$s "
        "numbers the oldest draw kept %4$s instead",
        newest, MaxDrawNumber, option, names_.Value(Setting::FirstNumber));
  }

  std::string_view inputName_;
  const DrawTableOptions& options_;
  const SettingNames& names_;
  Status outcome_;  // the messages so far, and what was refused
  TableImport table_;
  std::span<const TableRow> rows_;         // the data rows
  std::vector<RowGroup> groups_;           // the sound draws
  std::vector<std::int32_t> drawNumbers_;  // per data row, from its column
  std::vector<int> drawNumberColumns_;     // per data row, where it stands
  // Per data row, the prize of each --prize option in option order.
  std::vector<std::vector<std::optional<MinorUnits>>> rowPrizes_;
  ImportTally tally_;
  std::vector<std::size_t> rank_;  // per data row, its place by date
};

}  // namespace

ImportedHistory ImportDrawTable(std::string_view inputName,
                                std::string_view text,
                                const DrawTableOptions& options,
                                const SettingNames& names) {
  DrawTableReader reader(inputName, text, options, names);
  ImportedHistory imported;
  imported.outcome = reader.Import(*imported.history, imported.prizes);
  imported.tally = reader.Tally();
  return imported;
}

}  // namespace prognoz
