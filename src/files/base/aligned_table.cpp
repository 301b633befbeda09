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
                         bool leftFirst) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], CodePoints(row[i]));
  }
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += "  ";
      const std::size_t pad = widths[i] - CodePoints(row[i]);
      const bool left = leftFirst && i == 0;
      if (!left) text.append(pad, ' ');
      text += row[i];
      // A left-aligned first cell is padded on its right, unless it ends
      // the row.
      if (left && row.size() > 1) text.append(pad, ' ');
    }
    text += '\n';
  }
  return text;
}

}  // namespace prognoz
