/*
 * Turns the text of column options into lists of 0-based column indexes, checked against the first
 * row of a table. ChooseColumns runs one ColumnFinder over the items of each option, and Find
 * sends an item to PositionRange or NameRange, which falls back to SplitRange when no column bears
 * the whole text. These give an inclusive pair of columns, or nothing once a fault is recorded.
 * Faults gather in one list shared through the finder, so one bad item does not hide the next.
 */
#include "files/import/column_choice.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "files/base/translation.h"
#include "files/import/cell_numbers.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// Finds the columns of the items of one option in the first row.
class ColumnFinder {
 public:
  // Keeps references to the row and the fault list, so both must outlive the finder.
  ColumnFinder(const TableRow& first, bool heading, std::string_view option,
               std::vector<TableFault>& faults)
      : first_(first), heading_(heading), option_(option), faults_(faults) {}

  // Appends the columns `item` of `option` stands for; false with a fault.
  bool Find(std::string_view option, const ColumnItem& item,
            std::vector<int>& columns) {
    // Both ends are 0-based and inclusive; a single column is a pair with equal ends.
    std::optional<std::pair<int, int>> range;
    switch (item.kind) {
      case ColumnItem::Kind::Empty:
        return OptionFault(option, Message("an empty item"));
      case ColumnItem::Kind::Positions:
        range = PositionRange(item);
        break;
      case ColumnItem::Kind::Name:
        if (!heading_) {
          return OptionFault(item.text,
                             Message("there is no heading to find a name in"));
        }
        range = NameRange(item);
        break;
    }
    // The range functions record their own fault before they return nothing, so none is added
    // here.
    if (!range.has_value()) return false;
    for (int column = range->first; column <= range->second; ++column) {
      columns.push_back(column);
    }
    return true;
  }

  // A fault about the option's text alone, with no place in the file.
  bool OptionFault(std::string_view text, const std::string& what) {
    // Line and column 0 mark a fault with no place in the file.
    faults_.push_back({0, 0, ItemFault(text, what)});
    return false;
  }

 private:
  enum class Lookup { Found, Missing, Twice };

  // A fault about how an item meets the first row, placed at its line.
  bool RowFault(std::string_view item, const std::string& what) {
    faults_.push_back({first_.line, 0, ItemFault(item, what)});
    return false;
  }

  // TRANSLATORS: "--columns \"Nr1-Nr7\": no column named \"Nr7\"; ...":
  // the option, its item quoted, and what is wrong with it.
  std::string ItemFault(std::string_view item, const std::string& what) const {
    return Message("%1$s %2$s: %3$s", option_, Quoted(item), what);
  }

  std::optional<std::pair<int, int>> PositionRange(const ColumnItem& item) {
    const int first = item.first;
    const int last = item.last;
    const auto cells = static_cast<int>(first_.cells.size());
    // Zero is checked before the order of the ends, so `5-0` is told that positions count from 1,
    // not that it runs backwards.
    if (first == 0 || last == 0) {
      OptionFault(item.text, Message("positions count from 1"));
    } else if (first > last) {
      // The message offers the ends swapped as they were typed, since the numbers may have been
      // held at a limit: for `24-5` it suggests `5-24`.
      OptionFault(item.text,
                  Message("the range runs backwards; write %s",
                          Quoted(item.lastText + "-" + item.firstText)));
    } else if (last > cells) {
      // Only the last end needs checking against the row, as the first is no greater by now. With
      // 6 cells, `5-7` fails here while `5-6` gives columns 4 and 5.
      RowFault(item.text, PluralMessage("the line has %d cell",
                                        "the line has %d cells", cells, cells));
    } else {
      return std::pair{first - 1, last - 1};
    }
    return std::nullopt;
  }

  // Where `name` stands in the heading: its column and, for a name there
  // twice, the second one.
  struct NameLookup {
    Lookup found = Lookup::Missing;
    int column = 0;
    int second = 0;
  };

  // Compares exactly, case included, with only the cell's surrounding blanks dropped. The search
  // goes on after a first match to learn whether the name is ambiguous, and stops at the second,
  // so a third is not noted.
  NameLookup FindName(std::string_view name) const {
    NameLookup lookup;
    for (std::size_t at = 0; at < first_.cells.size(); ++at) {
      if (TrimBlanks(first_.cells[at].text) != name) continue;
      if (lookup.found == Lookup::Found) {
        lookup.found = Lookup::Twice;
        lookup.second = static_cast<int>(at);
        return lookup;
      }
      lookup.found = Lookup::Found;
      lookup.column = static_cast<int>(at);
    }
    return lookup;
  }

  std::optional<std::pair<int, int>> NameRange(const ColumnItem& item) {
    // The whole text comes first, so a column called `Nr1-Nr7` wins over a range from `Nr1` to
    // `Nr7`. A whole name found twice is a fault at once and is not tried as a range.
    const NameLookup whole = FindName(item.text);
    if (whole.found == Lookup::Found) {
      return std::pair{whole.column, whole.column};
    }
    if (whole.found == Lookup::Twice) {
      return TwiceFault(item.text, item.text, whole);
    }
    return SplitRange(item);
  }

  // The range `item` stands for when read at one of its cuts as two names
  // of the heading; the cut must be the only one that works.
  std::optional<std::pair<int, int>> SplitRange(const ColumnItem& named) {
    struct Cut {
      std::string_view first;
      std::string_view last;
      NameLookup firstLookup;
      NameLookup lastLookup;
    };
    const std::string_view item = named.text;
    std::vector<Cut> cuts;
    // Stays equal to the item while no cut has a single end found. A cut's name is shorter than
    // the item, so the comparison below can tell the two cases apart.
    std::string_view missing = item;  // the name to say is not there
    bool mixed = false;
    for (const NameCut& nameCut : named.cuts) {
      const Cut cut{nameCut.first, nameCut.last, FindName(nameCut.first),
                    FindName(nameCut.last)};
      const Lookup first = cut.firstLookup.found;
      const Lookup last = cut.lastLookup.found;
      if (first == Lookup::Twice) {
        return TwiceFault(item, cut.first, cut.firstLookup);
      }
      if (last == Lookup::Twice) {
        return TwiceFault(item, cut.last, cut.lastLookup);
      }
      if (first == Lookup::Found && last == Lookup::Found) {
        cuts.push_back(cut);
      } else if (first == Lookup::Found || last == Lookup::Found) {
        const bool lastMissing = first == Lookup::Found;
        // One end is a heading name and the other is digits the heading lacks. With `Nr1` in the
        // heading but no `7`, `Nr1-7` sets this; if a column is named `7`, the cut is an ordinary
        // range of names.
        mixed = mixed ||
                (lastMissing ? nameCut.lastIsDigits : nameCut.firstIsDigits);
        // With several half-found cuts the last one decides which name is reported.
        missing = lastMissing ? cut.last : cut.first;
      }
    }
    if (cuts.size() > 1) {
      // TRANSLATORS: "reads as \"Nr1\" to \"Nr2-3\" and as \"Nr1-Nr2\" to
      // \"3\"; give positions": two ways to cut a range of names.
      RowFault(item, Message("reads as %1$s to %2$s and as %3$s to %4$s; "
                             "give positions",
                             Quoted(cuts[0].first), Quoted(cuts[0].last),
                             Quoted(cuts[1].first), Quoted(cuts[1].last)));
    } else if (cuts.size() == 1) {
      const Cut& cut = cuts.front();
      const int first = cut.firstLookup.column;
      const int last = cut.lastLookup.column;
      // Equal columns are allowed: `A-A` gives the one column A.
      if (first <= last) return std::pair{first, last};
      RowFault(item, Message("the range runs backwards (column %1$d to column "
                             "%2$d); write %3$s",
                             first + 1, last + 1,
                             Quoted(std::string(cut.last) + "-" +
                                    std::string(cut.first))));
    } else if (mixed) {
      // Comes before the missing-name fault, so that `Nr1-7` is not answered with a complaint that
      // no column is called 7.
      OptionFault(item, Message("a range runs from a name to a name or "
                                "from a position to a position"));
    } else {
      RowFault(item,
               missing == item
                   ? Message("no column of that name; the heading's names "
                             "are %s",
                             HeadingNames())
                   : Message("no column named %1$s; the heading's names "
                             "are %2$s",
                             Quoted(missing), HeadingNames()));
    }
    return std::nullopt;
  }

  // Returns an empty range so that callers can report and leave in one statement. Columns are
  // stored from 0 and shown from 1.
  std::optional<std::pair<int, int>> TwiceFault(std::string_view item,
                                                std::string_view name,
                                                const NameLookup& lookup) {
    RowFault(item, Message("the heading has %1$s in columns %2$d and %3$d; "
                           "give the position",
                           Quoted(name), lookup.column + 1, lookup.second + 1));
    return std::nullopt;
  }

  std::string HeadingNames() const {
    std::string names;
    for (const TableCell& cell : first_.cells) {
      const std::string_view name = TrimBlanks(cell.text);
      // Blank cells have no name to offer, so they are left out of the list.
      if (name.empty()) continue;
      if (!names.empty()) names += ", ";
      names += Quoted(name);
    }
    return names;
  }

  const TableRow& first_;
  bool heading_;
  std::string_view option_;  // the option's name in faults
  std::vector<TableFault>& faults_;
};

// Whether `columns` holds a column twice, with a fault saying which.
bool ChosenTwice(ColumnFinder& finder, std::string_view option,
                 const TableRow& first, bool heading,
                 const std::vector<int>& columns) {
  // Sorts a copy, because the order of the caller's columns is the order they were chosen in. For
  // `1-3,2` the columns 0, 1, 2, 1 sort to 0, 1, 1, 2, and the neighbouring pair shows column 1
  // twice.
  std::vector<int> sorted = columns;
  std::sort(sorted.begin(), sorted.end());
  const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
  if (twice == sorted.end()) return false;
  // Quotes the whole option, since the two choices may come from different items.
  finder.OptionFault(option,
                     Message("column %s is chosen twice",
                             ColumnLabel(heading ? &first : nullptr, *twice)));
  return true;
}

}  // namespace

// False for an empty list of options.
bool ColumnsUseNames(std::span<const ColumnList> options) {
  return std::any_of(
      options.begin(), options.end(),
      [](const ColumnList& option) { return option.UsesNames(); });
}

bool IsHeadingRow(const TableRow& first, bool namesUsed) {
  // A name in the options settles the matter whatever the cells hold.
  return namesUsed || std::any_of(first.cells.begin(), first.cells.end(),
                                  [](const TableCell& cell) {
                                    // Blank cells are passed over first, so a row of integers with
                                    // gaps is not taken for a heading.
                                    return !TrimBlanks(cell.text).empty() &&
                                           !HoldsIntegers(cell.text);
                                  });
}

ColumnChoice ChooseColumns(std::span<const ColumnList> options,
                           const TableRow& first, bool heading,
                           const SettingNames& names, Setting setting) {
  ColumnChoice choice;
  ColumnFinder finder(first, heading, names.Option(setting), choice.faults);
  for (const ColumnList& list : options) {
    const std::string_view option = list.Text();
    // Added before any item is read, so each option has its entry at the same index even when it
    // fails. The reference holds until the next entry is added, in the next round.
    std::vector<int>& columns = choice.draws.emplace_back();
    bool sound = true;
    for (const ColumnItem& item : list.Items()) {
      // Goes on after a bad item so that the option's other faults are reported too.
      if (!finder.Find(option, item, columns)) sound = false;
    }
    // Checked only when every item was read, as the columns are incomplete otherwise.
    if (sound) sound = !ChosenTwice(finder, option, first, heading, columns);
    // Drops the columns of the good items too, so a faulty option never leaves a partial choice.
    if (!sound) columns.clear();
  }
  return choice;
}

}  // namespace prognoz
