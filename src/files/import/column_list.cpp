/*
 * Splits an option's text at its commas and sorts each trimmed piece into empty, positions or
 * name, without seeing a table. ReadItem tries positions first; what is left is a name that
 * carries its possible cuts, for the heading to decide between later.
 */
#include "files/import/column_list.h"

#include <algorithm>
#include <cstdint>

#include "files/base/decimal_number.h"
#include "files/import/table_text.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// A position held up to this value stands past every row's cells.
constexpr std::int64_t MaxPosition = 1'000'000;

bool IsDigits(std::string_view text) {
  // The emptiness test matters because all_of holds for no characters; without it `-5` would pass
  // as a range.
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The position `digits` give, held at MaxPosition.
int PositionValue(std::string_view digits) {
  // Holding the value before the cast keeps it within int: `2000000` becomes 1000000.
  return static_cast<int>(std::min(
      ReadDecimal<std::int64_t>(digits).value_or(MaxPosition), MaxPosition));
}

ColumnItem Positions(std::string_view item, std::string_view first,
                     std::string_view last) {
  ColumnItem read;
  read.kind = ColumnItem::Kind::Positions;
  read.text = item;
  read.first = PositionValue(first);
  read.last = PositionValue(last);
  read.firstText = first;
  read.lastText = last;
  return read;
}

ColumnItem ReadItem(std::string_view item) {
  if (IsDigits(item)) return Positions(item, item, item);
  const std::size_t dash = item.find('-');
  if (dash != std::string_view::npos) {
    // A range of positions has digits on both sides of its first dash.
    const std::string_view first = TrimBlanks(item.substr(0, dash));
    const std::string_view last = TrimBlanks(item.substr(dash + 1));
    if (IsDigits(first) && IsDigits(last)) return Positions(item, first, last);
  }
  ColumnItem read;
  read.text = item;
  // The kind is still Empty here, its default.
  if (item.empty()) return read;
  read.kind = ColumnItem::Kind::Name;
  // Each dash is tried in turn: `1-2-3` is no range of positions and gives the cuts `1` with `2-3`
  // and `1-2` with `3`.
  for (std::size_t at = dash; at != std::string_view::npos;
       at = item.find('-', at + 1)) {
    const std::string_view firstName = TrimBlanks(item.substr(0, at));
    const std::string_view lastName = TrimBlanks(item.substr(at + 1));
    // A dash at either end, as in `-5`, leaves one side empty and makes no cut.
    if (firstName.empty() || lastName.empty()) continue;
    read.cuts.push_back({std::string(firstName), std::string(lastName),
                         IsDigits(firstName), IsDigits(lastName)});
  }
  return read;
}

}  // namespace

ColumnList::ColumnList(std::string_view text) : text_(text) {
  while (true) {
    const std::size_t comma = text.find(',');
    // Runs before the test for the end, so an empty text gives one empty item and `5,` gives two.
    items_.push_back(ReadItem(TrimBlanks(text.substr(0, comma))));
    if (comma == std::string_view::npos) return;
    text.remove_prefix(comma + 1);
  }
}

bool ColumnList::UsesNames() const {
  return std::any_of(items_.begin(), items_.end(), [](const ColumnItem& item) {
    return item.kind == ColumnItem::Kind::Name;
  });
}

}  // namespace prognoz
