/*
 * Finds which way a list of dated rows runs by counting rising and falling neighbours, then
 * reports the places that go the other way. OrderChecker::Check must set the direction before it
 * looks for those places, because StepAt and InOrder judge each pair by it. A single contrary pair
 * goes to PairFault and a longer stretch to StretchFault; both write to the caller's fault list
 * and may mark the result as having runs. Sorting is separate and uses no result of the check.
 */
#include "files/import/date_order.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "files/base/message_list.h"
#include "files/base/translation.h"

namespace prognoz {
namespace {

enum class Step { With, Against, Same };

// TRANSLATORS: how dates run through a file, as the end of "the file's
// dates run newest first".
std::string DirectionName(DateDirection direction) {
  return direction == DateDirection::NewestFirst ? Message("newest first")
                                                 : Message("oldest first");
}

class OrderChecker {
 public:
  OrderChecker(std::span<const DatedRow> rows, const SettingNames& names,
               DateOrderCheck& check, LineMessages& faults)
      : rows_(rows), names_(names), check_(check), faults_(faults) {}

  void Check() {
    int rising = 0;
    int falling = 0;
    // Written as i + 1 < size because size - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < rows_.size(); ++i) {
      if (rows_[i].date < rows_[i + 1].date) ++rising;
      if (rows_[i + 1].date < rows_[i].date) ++falling;
    }
    // Zero of each is no tie: with no rows, one row or a single date throughout, the direction
    // falls to oldest first and there is no fault.
    if (rising > 0 && rising == falling) {
      check_.direction = DateDirection::Unknown;
      faults_.Add(
          0, 0,
          PluralMessage("the dates rise from one row to the next %1$d time "
                        "and fall as often, so the file's order cannot be "
                        "told; %2$s orders the draws by date",
                        "the dates rise from one row to the next %1$d "
                        "times and fall as often, so the file's order "
                        "cannot be told; %2$s orders the draws by date",
                        rising, rising, names_.Option(Setting::SortByDate)));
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
      // Pairs of one date neither end the stretch nor count against the order. For days 1, 2, 9,
      // 8, 7, 10, 11 the walk starts at the pair 9, 8, takes in 8, 7 and stops at 7, 10, so the
      // fault spans the rows of 9 to 7.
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
      // Resumes at the stretch's last row, whose pair with the next row has not been reported.
      i = last + 1;
    }
  }

 private:
  // Whether `a` may stand before `b` in the file's direction.
  bool InOrder(const DatedRow& a, const DatedRow& b) const {
    // Negating the reversed comparison lets equal dates stand in either order.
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
    // True when the row before the pair fits straight before `b`, so that taking `a` out would
    // mend the order. The next line asks the same of `b`. A missing neighbour counts as agreeing.
    const bool firstAlone = i == 0 || InOrder(rows_[i - 1], b);
    const bool secondAlone = i + 2 >= rows_.size() || InOrder(a, rows_[i + 2]);
    // In days 1, 2, 9, 3, 4 the pair is 9, 3: 2 fits before 3 but 9 does not fit before 4, so 9 is
    // blamed. In 5, 6, 1, 7 it is the 1. When both or neither could be blamed, the second row is.
    const bool atFirst = firstAlone && !secondAlone;
    // Away from the ends, two rows that each fit the other's neighbours
    // stand swapped: a run of two.
    if (firstAlone && secondAlone && i > 0 && i + 2 < rows_.size()) {
      check_.runs = true;
    }
    const DatedRow& here = atFirst ? a : b;
    const DatedRow& there = atFirst ? b : a;
    // The two dates differ, as the pair goes against the order, so not later means earlier.
    const bool later = there.date < here.date;
    const std::string date = Quoted(here.text);
    const std::string other = Quoted(there.text);
    const std::string order = DirectionName(check_.direction);
    std::string text;
    if (later && atFirst) {
      text = Message(
          // TRANSLATORS: "date \"2024-05-08\" is later than \"2024-05-01\"
          // on line 7 after it; the file's dates run oldest first".
          "date %1$s is later than %2$s on line %3$d after it; the "
          "file's dates run %4$s",
          date, other, there.line, order);
    } else if (later) {
      text = Message(
          "date %1$s is later than %2$s on line %3$d before it; "
          "the file's dates run %4$s",
          date, other, there.line, order);
    } else if (atFirst) {
      text = Message(
          "date %1$s is earlier than %2$s on line %3$d after it; "
          "the file's dates run %4$s",
          date, other, there.line, order);
    } else {
      text = Message(
          "date %1$s is earlier than %2$s on line %3$d before it; "
          "the file's dates run %4$s",
          date, other, there.line, order);
    }
    faults_.Add(here.line, here.column, std::move(text));
  }

  void StretchFault(const DatedRow& first, const DatedRow& last) {
    check_.runs = true;
    // The direction is known here, since Check returns before this when it is Unknown.
    const DateDirection other = check_.direction == DateDirection::NewestFirst
                                    ? DateDirection::OldestFirst
                                    : DateDirection::NewestFirst;
    // TRANSLATORS: "lines 12-15 run newest first, against the file's order
    // (oldest first): \"2024-05-08\" on line 12 to \"2024-04-17\" on line
    // 15".
    faults_.Add(first.line, first.column,
                Message("lines %1$d-%2$d run %3$s, against the file's order "
                        "(%4$s): %5$s on line %1$d to %6$s on line %2$d",
                        first.line, last.line, DirectionName(other),
                        DirectionName(check_.direction), Quoted(first.text),
                        Quoted(last.text)));
  }

  std::span<const DatedRow> rows_;
  const SettingNames& names_;
  DateOrderCheck& check_;
  LineMessages& faults_;
};

}  // namespace

DateOrderCheck CheckDateOrder(std::span<const DatedRow> rows,
                              const SettingNames& names, LineMessages& faults) {
  // Filled in through the checker's reference, so it must outlive the checker, which lasts only
  // for the next statement.
  DateOrderCheck check;
  OrderChecker(rows, names, check, faults).Check();
  return check;
}

void SortByDate(std::span<DatedRow> rows) {
  // Sorts upward whichever way the file runs. A newest-first file is therefore not simply
  // reversed: two rows of one date stay in the order the file had them.
  std::stable_sort(
      rows.begin(), rows.end(),
      [](const DatedRow& a, const DatedRow& b) { return a.date < b.date; });
}

}  // namespace prognoz
