// The pieces of the report pages' tables: figure cells that carry their
// exact value beside the text they show, heading rows, and the box a table
// scrolls sideways in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/base/numbers.h"

namespace prognoz {

// A figure cell: `shown`, HTML already, and the exact value in
// data-value, in the JSON's form; no id when `id` is empty.
std::string Cell(const std::string& id, const std::string& shown,
                 const std::string& exact);

// A count, shown in `style`.
std::string CountCell(const std::string& id, std::int64_t value,
                      NumberStyle style);

// An expected figure, a ratio or an average, shown in `style`.
std::string FigureCell(const std::string& id, double value, NumberStyle style);

// A table in a box of its own, which scrolls sideways when the table is
// wider than the page.
std::string Boxed(const std::string& table);

// A row of heading cells, each label escaped.
std::string HeadingRow(const std::vector<std::string>& labels);

}  // namespace prognoz
