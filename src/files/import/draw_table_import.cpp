#include "files/import/draw_table_import.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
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
    table_.SettleNumbersPerGroup();
    if (!CheckPrizeClasses()) return outcome_;
    const std::span<const int> drawNumberColumn =
        table_.OptionColumns(DrawNumberOption);
    const bool byDrawNumber = !drawNumberColumn.empty();
    if (byDrawNumber) StartDrawNumbers(drawNumberColumn.front());
    const std::span<const int> dateColumns = table_.OptionColumns(DateOption);
    std::vector<std::string> dateLabels;
    for (const int column : dateColumns)
      dateLabels.push_back(table_.Label(column));
    std::optional<DrawDateReader> dates;
    if (!dateColumns.empty())
      dates.emplace(DateColumns{dateColumns, dateLabels}, names_,
                    table_.Refusals(), table_.Text());
    // Without --date a column of dates is read aside, to say whether the
    // rows are out of order.
    const std::optional<int> dateLike =
        dates || byDrawNumber ? std::nullopt : table_.DateLikeColumn();
    LineMessages aside(inputName_, LineMessages::Kind::Refused);
    if (dateLike) {
      dateLabels.push_back(table_.Label(*dateLike));
      dates.emplace(DateColumns{std::span(&*dateLike, 1), dateLabels}, names_,
                    aside, table_.Text());
    }
    StartPrizes();
    groups_ = table_.ReadGroups(GroupKind::Draw,
                                [&](std::size_t r, const TableRow& row) {
                                  rowLines_.push_back(row.line);
                                  if (byDrawNumber) ReadDrawNumber(r, row);
                                  if (dates) dates->Read(r, row);
                                  ReadPrizes(row);
                                });
    rows_ = table_.DataRowCount();
    NameShiftThatFits(span_, options_.drawNumberShift, names_,
                      table_.Refusals());
    if (dateLike) {
      NoteDateColumn(dates->Finish(options_.dateFormat), dateLabels.front());
    } else if (dates) {
      TakeDates(dates->Finish(options_.dateFormat), !byDrawNumber);
    }
    TakeRepeats(byDrawNumber);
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
  // Readies the reading of the draw numbers in `column`.
  void StartDrawNumbers(int column) {
    drawNumberColumn_ = column;
    drawNumberLabel_ = table_.Label(column);
    drawNumberHint_ = Message(
        "every data row has no draw number in column %1$s that can "
        "be read: %2$s names the column of the draw numbers",
        drawNumberLabel_, names_.Option(Setting::DrawNumber));
  }

  // Reads the draw number of the data row `r`, 0 when it is refused.
  void ReadDrawNumber(std::size_t r, const TableRow& row) {
    drawNumbers_.push_back(0);
    drawNumberPlaces_.push_back({row.line, 0});
    const std::string& label = drawNumberLabel_;
    const std::string& hint = drawNumberHint_;
    LineMessages& refusals = table_.Refusals();
    const auto at = static_cast<std::size_t>(drawNumberColumn_);
    if (at >= row.cells.size()) {
      const TableFault missing = MissingCellFault(row, label);
      refusals.Add(missing.line, missing.column, missing.text, hint);
      return;
    }
    const TableCell& cell = row.cells[at];
    numbers_.clear();
    if (const auto fault = ReadCellNumbers(cell, label, numbers_)) {
      refusals.Add(fault->line, fault->column, fault->text, hint);
      return;
    }
    const PlacedNumber& number = numbers_.front();
    if (numbers_.size() > 1) {
      // TRANSLATORS: "\"12 13\" in column Draw holds 2 integers; a draw
      // number is one".
      refusals.Add(
          cell.line, number.column,
          PluralMessage("%1$s in column %2$s holds %3$d integer; a draw "
                        "number is one",
                        "%1$s in column %2$s holds %3$d integers; a draw "
                        "number is one",
                        static_cast<std::int64_t>(numbers_.size()),
                        Quoted(TrimBlanks(cell.text)), label, numbers_.size()),
          hint);
    } else {
      const int shift = options_.drawNumberShift;
      span_.Take(number.value, shift);
      if (!DrawNumberFits(number.value, shift)) {
        refusals.Add(cell.line, number.column,
                     DrawNumberOutside(number.text, shift), hint);
        return;
      }
      const auto value = static_cast<std::int32_t>(number.value);
      drawNumbers_[r] = value;
      drawNumberPlaces_[r] = {cell.line, number.column};
      const auto [first, added] = firstRowOf_.try_emplace(value, r);
      if (!added) {
        repeats_.push_back({r, first->second, std::string(number.text)});
      }
    }
  }

  // The groups read of the data row `row`, from the first; none when it
  // was refused.
  std::pair<std::size_t, std::size_t> GroupsOf(std::size_t row) const {
    const std::size_t first = groups_.FirstOfRow(row);
    std::size_t end = first;
    while (end < groups_.size() && groups_.Row(end) == row) ++end;
    return {first, end - first};
  }

  // Whether the data rows `a` and `b` give the same draws, every one of
  // their groups read, and the same date when dates are read.
  bool SameDraws(std::size_t a, std::size_t b) const {
    const auto [first, count] = GroupsOf(a);
    const auto [second, other] = GroupsOf(b);
    if (count != options_.table.columns.size() || other != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
      const std::span<const std::uint8_t> numbers = groups_.Numbers(first + i);
      if (!std::ranges::equal(numbers, groups_.Numbers(second + i))) {
        return false;
      }
    }
    return rowDates_.empty() ||
           (rowDates_[a].has_value() && rowDates_[a] == rowDates_[b]);
  }

  // Reads each draw that rows repeat once, with a note; rows of one draw
  // number whose draws differ are refused.
  void TakeRepeats(bool byDrawNumber) {
    std::vector<bool> repeated(rows_);
    int count = 0;
    int firstLine = 0;
    const auto take = [&](std::size_t row, int line) {
      repeated[row] = true;
      if (count++ == 0) firstLine = line;
    };
    if (byDrawNumber) {
      for (const Repeat& repeat : repeats_) {
        const DrawNumberPlace& place = drawNumberPlaces_[repeat.row];
        if (SameDraws(repeat.first, repeat.row)) {
          take(repeat.row, place.line);
          continue;
        }
        table_.Refusals().Add(place.line, place.column,
                              Message("draw number %1$s is also on line %2$d",
                                      Excerpt(repeat.text),
                                      drawNumberPlaces_[repeat.first].line));
      }
    } else if (!rowDates_.empty()) {
      // Without dates two draws alike, one after the other, may well be
      // two draws: a small game draws the same numbers now and then.
      for (std::size_t i = 1; i < groups_.size(); ++i) {
        const std::size_t row = groups_.Row(i);
        const std::size_t before = groups_.Row(i - 1);
        if (row == before + 1 && !repeated[row] && SameDraws(before, row)) {
          take(row, rowLines_[row]);
        }
      }
    }
    if (count == 0) return;
    groups_.Drop(repeated);
    MessageList note;
    note.Add(inputName_, firstLine, 0,
             byDrawNumber
                 // TRANSLATORS: "note: 277 rows repeat the draw
                 // number and the numbers of an earlier row: each
                 // draw is written once".
                 ? PluralMessage("note: %d row repeats the draw number and "
                                 "the numbers of an earlier row: each draw is "
                                 "written once",
                                 "note: %d rows repeat the draw number and "
                                 "the numbers of an earlier row: each draw is "
                                 "written once",
                                 count, count)
                 : PluralMessage("note: %d row repeats every number and date "
                                 "of the row before it: each draw is written "
                                 "once",
                                 "note: %d rows repeat every number and date "
                                 "of the row before them: each draw is "
                                 "written once",
                                 count, count));
    outcome_.AddMessages(note.Lines());
  }

  void TakeDates(DrawDates dates, bool directionMatters) {
    rowDates_.resize(rows_);
    for (const DatedRow& dated : dates.rows) rowDates_[dated.row] = dated.date;
    LineMessages& refusals = table_.Refusals();
    if (!dates.noneRead.empty()) refusals.AddClosing(dates.noneRead);
    if (options_.sortByDate) {
      SortByDate(dates.rows);
      rank_.resize(rows_);
      std::iota(rank_.begin(), rank_.end(), 0U);
      for (std::size_t i = 0; i < dates.rows.size(); ++i) {
        rank_[dates.rows[i].row] = static_cast<std::uint32_t>(i);
      }
      return;
    }
    const DateOrderCheck check = CheckDateOrder(dates.rows, names_, refusals);
    if (check.runs) {
      refusals.AddClosing(
          Message("the file looks like runs of rows glued in different orders, "
                  "not like a row mistyped: %s orders its draws by date",
                  names_.Option(Setting::SortByDate)));
    }
    if (directionMatters) CheckDirection(check.direction, dates.rows);
  }

  // Without --date, the dates of the column `label` names, read aside:
  // when they go against the order the rows are
  // taken in, a note says so and names --date, since the draws would be
  // numbered out of order without a word.
  void NoteDateColumn(const DrawDates& dates, const std::string& label) {
    if (dates.rows.size() < 2) return;
    LineMessages order(inputName_, LineMessages::Kind::Refused);
    const DateOrderCheck check = CheckDateOrder(dates.rows, names_, order);
    const bool against =
        check.direction != DateDirection::Unknown &&
        (check.direction == DateDirection::NewestFirst) != options_.newestFirst;
    if (order.Empty() && !against) return;
    MessageList note;
    note.Add(inputName_, 0, 0,
             // TRANSLATORS: "note: the dates in column \"Date\" are out of
             // the order the rows are taken in: --date \"Date\" checks ...".
             Message("note: the dates in column %1$s are out of the order the "
                     "rows are taken in: %2$s %1$s checks the order by them, "
                     "and %3$s orders the draws by date",
                     label, names_.Option(Setting::Date),
                     names_.Option(Setting::SortByDate)));
    outcome_.AddMessages(note.Lines());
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
    // The message quotes the first date and the one farthest from it the
    // way the dates run, so that it reads the way they run; where no date
    // lies that way, the dates that go against the order are refused
    // already.
    const DatedRow& first = dates.front();
    const auto byDate = [](const DatedRow& a, const DatedRow& b) {
      return a.date < b.date;
    };
    const DatedRow& last =
        newestFirst ? *std::min_element(dates.begin(), dates.end(), byDate)
                    : *std::max_element(dates.begin(), dates.end(), byDate);
    if (first.date == last.date) return;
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

  // Oldest draw first; the draws of one row keep their option order. The
  // groups stay where they were read: `order_` lists them sorted.
  void PutInOrder(bool byDrawNumber) {
    const auto sortBy = [this](auto key) {
      order_.resize(groups_.size());
      std::iota(order_.begin(), order_.end(), 0U);
      std::stable_sort(order_.begin(), order_.end(),
                       [this, key](std::uint32_t a, std::uint32_t b) {
                         return key(groups_.Row(a)) < key(groups_.Row(b));
                       });
    };
    if (byDrawNumber) {
      sortBy([this](std::size_t row) { return drawNumbers_[row]; });
    } else if (options_.sortByDate) {
      sortBy([this](std::size_t row) { return rank_[row]; });
    } else if (options_.newestFirst) {
      // Rows from the last up, the groups of each in option order.
      sortBy([](std::size_t row) { return -static_cast<std::int64_t>(row); });
    }
  }

  // The group that comes `i`-th, oldest first.
  std::size_t Ordered(std::size_t i) const {
    return order_.empty() ? i : order_[i];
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

  // Readies the reading of the prize columns.
  void StartPrizes() {
    for (std::size_t c = 0; c < options_.prizeColumns.size(); ++c) {
      const int column = table_.OptionColumns(FirstPrize + c).front();
      prizeColumns_.push_back(column);
      prizeLabels_.push_back(table_.Label(column));
    }
  }

  // The prize of each class on a data row, PrizeNotKnown where it is not; a
  // cell that is no amount refuses its row.
  void ReadPrizes(const TableRow& row) {
    LineMessages& refusals = table_.Refusals();
    for (std::size_t c = 0; c < prizeColumns_.size(); ++c) {
      MinorUnits& prize = rowPrizes_.emplace_back(PrizeNotKnown);
      const auto at = static_cast<std::size_t>(prizeColumns_[c]);
      // A row cut short before the cell leaves its prize not known.
      if (at >= row.cells.size()) continue;
      const PrizeCell cell = ReadPrizeCell(row.cells[at], prizeLabels_[c]);
      if (cell.fault) {
        refusals.Add(cell.fault->line, cell.fault->column, cell.fault->text);
      } else if (cell.prize) {
        prize = *cell.prize;
      }
    }
  }

  // The prize rows of the draw `drawNumber`, read from the data row `row`,
  // the most hits first.
  void AddPrizes(std::size_t row, std::int32_t drawNumber,
                 std::vector<DrawPrize>& prizes) const {
    const std::size_t classes = prizeColumns_.size();
    std::vector<DrawPrize> rows;
    for (std::size_t c = 0; c < classes; ++c) {
      const MinorUnits prize = rowPrizes_[row * classes + c];
      rows.push_back({drawNumber, options_.prizeColumns[c].hits,
                      prize == PrizeNotKnown
                          ? std::nullopt
                          : std::optional<MinorUnits>(prize)});
    }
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
      const std::size_t group = Ordered(i);
      const std::size_t dataRow = groups_.Row(group);
      const std::size_t row = i - first;
      history.drawNumber[row] =
          byDrawNumber ? drawNumbers_[dataRow] - options_.drawNumberShift
                       : static_cast<std::int32_t>(
                             oldestNumber + static_cast<std::int64_t>(i));
      groups_.CopyNumbers(group, history.drawnNumbers[row]);
      if (!prizeColumns_.empty())
        AddPrizes(dataRow, history.drawNumber[row], prizes);
      if (byDrawNumber) {
        const DrawNumberPlace& place = drawNumberPlaces_[dataRow];
        // The notes give the file's own numbers.
        numbered.push_back({drawNumbers_[dataRow], place.line, place.column});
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

  // Where a draw number stands.
  struct DrawNumberPlace {
    int line = 0;
    int column = 0;
  };

  std::string_view inputName_;
  const DrawTableOptions& options_;
  const SettingNames& names_;
  Status outcome_;  // the messages so far, and what was refused
  TableImport table_;
  std::size_t rows_ = 0;              // the data rows, once read
  RowGroups groups_{0};               // the sound draws, as read
  std::vector<std::uint32_t> order_;  // groups_ oldest first; empty: as read
  // The draw numbers' column, as messages name it, and what helps when no
  // row has one.
  int drawNumberColumn_ = 0;
  std::string drawNumberLabel_;
  std::string drawNumberHint_;
  std::vector<std::int32_t> drawNumbers_;  // per data row; 0 when refused
  std::vector<DrawNumberPlace> drawNumberPlaces_;  // per data row
  // A data row whose draw number an earlier row has, and that row.
  struct Repeat {
    std::size_t row = 0;
    std::size_t first = 0;
    std::string text;  // the draw number as written
  };
  std::unordered_map<std::int32_t, std::size_t> firstRowOf_;  // per number
  std::vector<Repeat> repeats_;
  DrawNumberSpan span_;                            // the draw numbers read
  std::vector<int> rowLines_;                      // per data row, its line
  std::vector<std::optional<DrawDate>> rowDates_;  // per data row, if dated
  std::vector<PlacedNumber> numbers_;     // the draw number cell's integers
  std::vector<int> prizeColumns_;         // per --prize, its column
  std::vector<std::string> prizeLabels_;  // and how messages name it
  // Per data row, the prize of each --prize option in option order.
  std::vector<MinorUnits> rowPrizes_;
  ImportTally tally_;
  std::vector<std::uint32_t> rank_;  // per data row, its place by date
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
