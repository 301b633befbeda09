// The value of a --columns option, split into its items before any table
// is read: items separated by commas, with the blanks around each trimmed.
// An item of digits (`5`) or of digits, a dash and digits (`5-24`) is a
// position or a range of positions from 1. Any other item is a name, which
// may hold blanks and dashes: the heading decides whether `Nr1-Nr20` is
// one name or, cut at one of its dashes, a range from one name to another,
// so the item keeps every cut it can be read with.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace prognoz {

// A name item cut at one of its dashes: the two names of a range.
struct NameCut {
  std::string first;
  std::string last;
  bool firstIsDigits = false;  // an end of digits mixes a name with a
  bool lastIsDigits = false;   // position when the other end is a name
};

struct ColumnItem {
  enum class Kind {
    Empty,      // nothing between two commas
    Positions,  // a position, or a range of positions
    Name        // a heading name, or a range of two
  };
  Kind kind = Kind::Empty;
  std::string text;  // the item as written, blanks around it trimmed
  // Positions: the first and the last, held at a value past every row.
  int first = 0;
  int last = 0;
  std::string firstText;  // both ends as written, for a range that runs
  std::string lastText;   //   backwards
  // Name: the cuts at its dashes with a name on both sides, in order.
  std::vector<NameCut> cuts;
};

class ColumnList {
 public:
  // Takes `text` apart. Implicit, so that a list is written as its text.
  ColumnList(std::string_view text);
  ColumnList(const char* text) : ColumnList(std::string_view(text)) {}
  ColumnList(const std::string& text) : ColumnList(std::string_view(text)) {}

  // The option's value as given.
  const std::string& Text() const { return text_; }
  // Its items, in order; one at least.
  std::span<const ColumnItem> Items() const { return items_; }
  // Whether an item is a name rather than a position.
  bool UsesNames() const;

 private:
  std::string text_;
  std::vector<ColumnItem> items_;
};

}  // namespace prognoz
