// A table of text for a terminal: its columns aligned by characters, not
// bytes, so that Cyrillic headings line up with the figures under them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace prognoz {

// The rows with every column right-aligned to its widest cell, two blanks
// between columns, each row ended by a line feed; a column a row lacks is
// left empty. The first column is left-aligned when `leftFirst`.
std::string AlignedTable(const std::vector<std::vector<std::string>>& rows,
                         bool leftFirst = false);

}  // namespace prognoz
