// A table of text for a terminal: its columns aligned by characters, not
// bytes, so that Cyrillic headings line up with the figures under them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace prognoz {

// The rows with every column aligned to its widest cell, two blanks
// between columns, each row ended by a line feed; a column a row lacks is
// left empty. Column i is left-aligned where `align`[i] is 'l', else
// right-aligned.
std::string AlignedTable(const std::vector<std::vector<std::string>>& rows,
                         std::string_view align = {});

}  // namespace prognoz
