/*
 * Works out which way the dates of a file run and reports the rows that go the other way. The
 * direction is settled first by counting rises and falls between neighbouring rows, since every
 * later test is made relative to it. A second pass then gathers the contrary steps into stretches
 * and gives each one fault, worded for a single pair or for a whole run of lines. The rows are
 * only read for this; sorting them is a separate step that puts the oldest first.
 */
#include "files/import/date_order.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "textio/message_list.h"

namespace prognoz {
namespace {

enum class Step { With, Against, Same };

std::string_view DirectionName(DateDirection direction) {
  return direction == DateDirection::NewestFirst ? "newest first"
                                                 : "oldest first";
}

class OrderChecker {
 public:
  OrderChecker(std::span<const DatedRow> rows, const SettingNames& names,
               DateOrderCheck& check)
      : rows_(rows), names_(names), check_(check) {}

  void Check() {
    int rising = 0;
    int falling = 0;
    for (std::size_t i = 0; i + 1 < rows_.size(); ++i) {
      if (rows_[i].date < rows_[i + 1].date) ++rising;
      if (rows_[i + 1].date < rows_[i].date) ++falling;
    }
    // Only a real tie is undecided. With no rises and no falls, as for no rows, one row or equal
    // dates, the direction falls to oldest first and no fault arises.
    if (rising > 0 && rising == falling) {
      check_.direction = DateDirection::Unknown;
      check_.faults.push_back(
          {0, 0,
           "the dates rise from one row to the next " + std::to_string(rising) +
               " times and fall as often, so the file's order cannot be "
               "told; " +
               names_.Option(Setting::SortByDate) +
               " orders the draws by date"});
      return;
    }
    check_.direction = falling > rising ? DateDirection::NewestFirst
                                        : DateDirection::OldestFirst;
    std::size_t i = 0;
    while (i + 1 < rows_.size()) {
      if (StepAt(i) != Step::Against) {
        ++i;
        continue;
      }
      // A stretch of pairs none of which goes the file's way, ending in
      // one that goes against it.
      std::size_t last = i;
      int against = 0;
      // Equal dates neither end a stretch nor extend it by themselves. In 1 2 9 8 8 7 7 10 11 12
      // the stretch starts at 9, passes the equal 8s and ends at the first 7; the second 7 is left
      // out because `last` moves only on a step against.
      for (std::size_t j = i; j + 1 < rows_.size() && StepAt(j) != Step::With;
           ++j) {
        if (StepAt(j) == Step::Against) {
          last = j;
          ++against;
        }
      }
      if (against == 1) {
        PairFault(i);
      } else {
        StretchFault(rows_[i], rows_[last + 1]);
      }
      // Resumes at the row that ended the stretch, so no step against the order is reported twice.
      i = last + 1;
    }
  }

 private:
  // Whether `a` may stand before `b` in the file's direction.
  bool InOrder(const DatedRow& a, const DatedRow& b) const {
    // Equal dates are in order either way, hence the negated comparisons. `check_.direction` must
    // be set before this is called.
    return check_.direction == DateDirection::NewestFirst ? !(a.date < b.date)
                                                          : !(b.date < a.date);
  }

  Step StepAt(std::size_t i) const {
    const DrawDate& a = rows_[i].date;
    const DrawDate& b = rows_[i + 1].date;
    if (a == b) return Step::Same;
    return InOrder(rows_[i], rows_[i + 1]) ? Step::With : Step::Against;
  }

  // The pair at `i` against the direction, its neighbours with it.
  void PairFault(std::size_t i) {
    const DatedRow& a = rows_[i];
    const DatedRow& b = rows_[i + 1];
    // Each flag asks whether the order is mended by leaving one row of the pair out. In 1 9 3 4,
    // dropping 9 leaves 1 before 3, but dropping 3 leaves 9 before 4, so 9 gets the blame. At
    // either end of the file the missing neighbour counts as fitting. When both rows or neither
    // could be at fault, the second is reported.
    const bool firstAlone = i == 0 || InOrder(rows_[i - 1], b);
    const bool secondAlone = i + 2 >= rows_.size() || InOrder(a, rows_[i + 2]);
    const bool atFirst = firstAlone && !secondAlone;
    // Away from the ends, two rows that each fit the other's neighbours
    // stand swapped: a run of two.
    if (firstAlone && secondAlone && i > 0 && i + 2 < rows_.size()) {
      // For example 5 and 4 in 1 2 3 5 4 6.
      check_.runs = true;
    }
    const DatedRow& here = atFirst ? a : b;
    const DatedRow& there = atFirst ? b : a;
    const bool later = there.date < here.date;
    check_.faults.push_back(
        {here.line, here.column,
         "date " + Quoted(here.text) + (later ? " is later" : " is earlier") +
             " than " + Quoted(there.text) + " on line " +
             std::to_string(there.line) + (atFirst ? " after" : " before") +
             " it; the file's dates run " +
             std::string(DirectionName(check_.direction))});
  }

  // `first` and `last` are the outer rows of at least two steps against the order.
  void StretchFault(const DatedRow& first, const DatedRow& last) {
    check_.runs = true;
    const DateDirection other = check_.direction == DateDirection::NewestFirst
                                    ? DateDirection::OldestFirst
                                    : DateDirection::NewestFirst;
    check_.faults.push_back({first.line, first.column,
                             "lines " + std::to_string(first.line) + "-" +
                                 std::to_string(last.line) + " run " +
                                 std::string(DirectionName(other)) +
                                 ", against the file's order (" +
                                 std::string(DirectionName(check_.direction)) +
                                 "): " + Quoted(first.text) + " on line " +
                                 std::to_string(first.line) + " to " +
                                 Quoted(last.text) + " on line " +
                                 std::to_string(last.line)});
  }

  std::span<const DatedRow> rows_;
  const SettingNames& names_;
  DateOrderCheck& check_;
};

}  // namespace

DateOrderCheck CheckDateOrder(std::span<const DatedRow> rows,
                              const SettingNames& names) {
  DateOrderCheck check;
  OrderChecker(rows, names, check).Check();
  return check;
}

void SortByDate(std::span<DatedRow> rows) {
  // A stable sort keeps rows of the same date in the order they had in the file.
  std::stable_sort(
      rows.begin(), rows.end(),
      [](const DatedRow& a, const DatedRow& b) { return a.date < b.date; });
}

}  // namespace prognoz
