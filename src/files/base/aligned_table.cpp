/*
 * Measures each column's widest cell in a first pass over the rows, then pads and joins the cells
 * in a second.
 */
#include "files/base/aligned_table.h"

#include <algorithm>

#include "textio/text_chars.h"

namespace prognoz {
namespace {

std::size_t CodePoints(const std::string& text) {
  return static_cast<std::size_t>(CharacterCount(text));
}

}  // namespace

std::string AlignedTable(const std::vector<std::vector<std::string>>& rows,
                         std::string_view align) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length: `widths` only grows, and a new column starts at 0.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], CodePoints(row[i]));
  }
  std::string text;
  for (const auto& row : rows) {
    std::size_t owed = 0;  // blanks a left-aligned cell leaves to pad
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text.append(owed + 2, ' ');
      // Cannot wrap below zero, since the first pass measured this same cell.
      const std::size_t pad = widths[i] - CodePoints(row[i]);
      const bool left = i < align.size() && align[i] == 'l';
      if (!left) text.append(pad, ' ');
      text += row[i];
      // Paid only before a next cell, so a left-aligned last cell leaves no trailing blanks; "abc"
      // in a column of 5 owes 2, making 4 with the gap.
      owed = left ? pad : 0;
    }
    text += '\n';
  }
  return text;
}

}  // namespace prognoz
