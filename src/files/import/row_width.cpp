#include "files/import/row_width.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "files/base/message_list.h"
#include "files/base/translation.h"

namespace prognoz {
namespace {

// The name of the delimiter a cell holds when the file is cut at
// `delimiter`: a TAB, or `;` and `,` in each other's files.
struct StrayDelimiter {
  char c = 0;
  std::string name;
};

StrayDelimiter StrayIn(std::string_view text, char delimiter) {
  if (delimiter != '\t' && text.find('\t') != std::string_view::npos) {
    return {'\t', Message("a TAB")};
  }
  for (const char c : {';', ','}) {
    if (c != delimiter && (delimiter == ';' || delimiter == ',') &&
        text.find(c) != std::string_view::npos) {
      return {c, "'" + std::string(1, c) + "'"};
    }
  }
  return {};
}

}  // namespace

std::size_t FilledWidth(const TableRow& row) {
  std::size_t width = row.cells.size();
  while (width > 0 && TrimBlanks(row.cells[width - 1].text).empty()) --width;
  return width;
}

std::optional<TableFault> WidthFault(const TableRow& row,
                                     const TableWidth& width, char delimiter) {
  const std::size_t filled = FilledWidth(row);
  if (filled <= width.cells && row.cells.size() >= width.cells) {
    return std::nullopt;
  }
  const bool longer = filled > width.cells;
  const std::size_t held = longer ? filled : row.cells.size();
  const auto stray = std::find_if(row.cells.begin(), row.cells.end(),
                                  [delimiter](const TableCell& cell) {
                                    return StrayIn(cell.text, delimiter).c != 0;
                                  });
  if (!width.byPosition && !longer && stray == row.cells.end()) {
    return std::nullopt;
  }
  const auto n = static_cast<std::int64_t>(held);
  std::string text =
      width.fromHeading
          // TRANSLATORS: "the row has 8 cells where the heading has 9: it is
          // not read, so that no cell is read in another's column".
          ? PluralMessage(
                "the row has %1$d cell where the heading has %2$d: "
                "it is not read, so that no cell is read in "
                "another's column",
                "the row has %1$d cells where the heading has %2$d: "
                "it is not read, so that no cell is read in "
                "another's column",
                n, held, width.cells)
          : PluralMessage(
                "the row has %1$d cell where %2$d rows have %3$d: "
                "it is not read, so that no cell is read in "
                "another's column",
                "the row has %1$d cells where %2$d rows have %3$d: "
                "it is not read, so that no cell is read in "
                "another's column",
                n, held, width.rows, width.cells);
  if (stray == row.cells.end()) return TableFault{row.line, 0, std::move(text)};
  // TRANSLATORS: "...; cell 1, \"4277\\t1\", holds a TAB, where the
  // file's cells are cut at ';'".
  text += Message(
      "; cell %1$d, %2$s, holds %3$s, where the file's cells are "
      "cut at '%4$s'",
      stray - row.cells.begin() + 1, Quoted(stray->text),
      StrayIn(stray->text, delimiter).name, std::string(1, delimiter));
  return TableFault{stray->line, stray->column, std::move(text)};
}

}  // namespace prognoz
