#include "files/import/column_choice.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "files/import/cell_numbers.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// A position held up to this value stands past every row's cells.
constexpr std::int64_t MaxPosition = 1'000'000;

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

int PositionValue(std::string_view digits) {
  std::int64_t value = 0;
  for (const char c : digits) {
    value = std::min(MaxPosition, value * 10 + (c - '0'));
  }
  return static_cast<int>(value);
}

// The two ends of an item of positions (`5`, `5-24`); none for a name.
std::optional<std::pair<std::string_view, std::string_view>> PositionEnds(
    std::string_view item) {
  if (IsDigits(item)) return std::pair{item, item};
  const std::size_t dash = item.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view first = TrimBlanks(item.substr(0, dash));
  const std::string_view last = TrimBlanks(item.substr(dash + 1));
  if (!IsDigits(first) || !IsDigits(last)) return std::nullopt;
  return std::pair{first, last};
}

// Calls `visit` with each item of `option`, blanks around it trimmed.
template <typename Visit>
void ForEachItem(std::string_view option, Visit visit) {
  while (true) {
    const std::size_t comma = option.find(',');
    visit(TrimBlanks(option.substr(0, comma)));
    if (comma == std::string_view::npos) return;
    option.remove_prefix(comma + 1);
  }
}

// Finds the columns of the items of one option in the first row.
class ColumnFinder {
 public:
  ColumnFinder(const TableRow& first, bool heading, std::string_view option,
               std::vector<TableFault>& faults)
      : first_(first), heading_(heading), option_(option), faults_(faults) {}

  // Appends the columns `item` of `option` stands for; false with a fault.
  bool Find(std::string_view option, std::string_view item,
            std::vector<int>& columns) {
    if (item.empty()) return OptionFault(option, "an empty item");
    std::optional<std::pair<int, int>> range;
    if (const auto ends = PositionEnds(item)) {
      range = PositionRange(item, *ends);
    } else if (!heading_) {
      return OptionFault(item, "there is no heading to find a name in");
    } else {
      range = NameRange(item);
    }
    if (!range.has_value()) return false;
    for (int column = range->first; column <= range->second; ++column) {
      columns.push_back(column);
    }
    return true;
  }

  // A fault about the option's text alone, with no place in the file.
  bool OptionFault(std::string_view text, const std::string& what) {
    faults_.push_back(
        {0, 0, std::string(option_) + " " + Quoted(text) + ": " + what});
    return false;
  }

 private:
  enum class Lookup { Found, Missing, Twice };

  // A fault about how an item meets the first row, placed at its line.
  bool RowFault(std::string_view item, const std::string& what) {
    faults_.push_back(
        {first_.line, 0,
         std::string(option_) + " " + Quoted(item) + ": " + what});
    return false;
  }

  std::optional<std::pair<int, int>> PositionRange(
      std::string_view item,
      std::pair<std::string_view, std::string_view> ends) {
    const int first = PositionValue(ends.first);
    const int last = PositionValue(ends.second);
    const auto cells = static_cast<int>(first_.cells.size());
    if (first == 0 || last == 0) {
      OptionFault(item, "positions count from 1");
    } else if (first > last) {
      OptionFault(item, "the range runs backwards; write " +
                            Quoted(std::string(ends.second) + "-" +
                                   std::string(ends.first)));
    } else if (last > cells) {
      RowFault(item, "the line has " + std::to_string(cells) +
                         (cells == 1 ? " cell" : " cells"));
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

  std::optional<std::pair<int, int>> NameRange(std::string_view item) {
    const NameLookup whole = FindName(item);
    if (whole.found == Lookup::Found) {
      return std::pair{whole.column, whole.column};
    }
    if (whole.found == Lookup::Twice) return TwiceFault(item, item, whole);
    return SplitRange(item);
  }

  // The range `item` stands for when cut at one of its dashes into two
  // names of the heading; the cut must be the only one that works.
  std::optional<std::pair<int, int>> SplitRange(std::string_view item) {
    struct Cut {
      std::string_view first;
      std::string_view last;
      NameLookup firstLookup;
      NameLookup lastLookup;
    };
    std::vector<Cut> cuts;
    std::string_view missing = item;  // the name to say is not there
    bool mixed = false;
    for (std::size_t dash = item.find('-'); dash != std::string_view::npos;
         dash = item.find('-', dash + 1)) {
      const std::string_view firstName = TrimBlanks(item.substr(0, dash));
      const std::string_view lastName = TrimBlanks(item.substr(dash + 1));
      if (firstName.empty() || lastName.empty()) continue;
      const Cut cut{firstName, lastName, FindName(firstName),
                    FindName(lastName)};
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
        const std::string_view other =
            first == Lookup::Found ? cut.last : cut.first;
        mixed = mixed || IsDigits(other);
        missing = other;
      }
    }
    if (cuts.size() > 1) {
      RowFault(item, "reads as " + Quoted(cuts[0].first) + " to " +
                         Quoted(cuts[0].last) + " and as " +
                         Quoted(cuts[1].first) + " to " + Quoted(cuts[1].last) +
                         "; give positions");
    } else if (cuts.size() == 1) {
      const Cut& cut = cuts.front();
      const int first = cut.firstLookup.column;
      const int last = cut.lastLookup.column;
      if (first <= last) return std::pair{first, last};
      RowFault(
          item,
          "the range runs backwards (column " + std::to_string(first + 1) +
              " to column " + std::to_string(last + 1) + "); write " +
              Quoted(std::string(cut.last) + "-" + std::string(cut.first)));
    } else if (mixed) {
      OptionFault(item,
                  "a range runs from a name to a name or from a "
                  "position to a position");
    } else {
      RowFault(item, (missing == item ? std::string("no column of that name")
                                      : "no column named " + Quoted(missing)) +
                         "; the heading's names are " + HeadingNames());
    }
    return std::nullopt;
  }

  std::optional<std::pair<int, int>> TwiceFault(std::string_view item,
                                                std::string_view name,
                                                const NameLookup& lookup) {
    RowFault(item, "the heading has " + Quoted(name) + " in columns " +
                       std::to_string(lookup.column + 1) + " and " +
                       std::to_string(lookup.second + 1) +
                       "; give the position");
    return std::nullopt;
  }

  std::string HeadingNames() const {
    std::string names;
    for (const TableCell& cell : first_.cells) {
      const std::string_view name = TrimBlanks(cell.text);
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
  std::vector<int> sorted = columns;
  std::sort(sorted.begin(), sorted.end());
  const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
  if (twice == sorted.end()) return false;
  finder.OptionFault(
      option, "column " + ColumnLabel(heading ? &first : nullptr, *twice) +
                  " is chosen twice");
  return true;
}

}  // namespace

bool ColumnsUseNames(std::span<const std::string_view> options) {
  bool names = false;
  for (const std::string_view option : options) {
    ForEachItem(option, [&names](std::string_view item) {
      if (!item.empty() && !PositionEnds(item).has_value()) names = true;
    });
  }
  return names;
}

bool IsHeadingRow(const TableRow& first, bool namesUsed) {
  return namesUsed || std::any_of(first.cells.begin(), first.cells.end(),
                                  [](const TableCell& cell) {
                                    return !TrimBlanks(cell.text).empty() &&
                                           !HoldsIntegers(cell.text);
                                  });
}

ColumnChoice ChooseColumns(std::span<const std::string_view> options,
                           const TableRow& first, bool heading,
                           std::string_view optionName) {
  ColumnChoice choice;
  ColumnFinder finder(first, heading, optionName, choice.faults);
  for (const std::string_view option : options) {
    std::vector<int>& columns = choice.draws.emplace_back();
    bool sound = true;
    ForEachItem(option, [&](std::string_view item) {
      if (!finder.Find(option, item, columns)) sound = false;
    });
    if (sound) sound = !ChosenTwice(finder, option, first, heading, columns);
    if (!sound) columns.clear();
  }
  return choice;
}

}  // namespace prognoz
