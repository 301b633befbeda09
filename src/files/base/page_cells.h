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
// data-value, in the JSON's form; no id when `id` is empty. `label`, its
// column's heading, is what a table of cards shows before the value.
std::string Cell(const std::string& id, const std::string& shown,
                 const std::string& exact, const std::string& label = "");

// A count, shown in `style`.
std::string CountCell(const std::string& id, std::int64_t value,
                      NumberStyle style, const std::string& label = "");

// An expected figure, a ratio or an average, shown in `style`.
std::string FigureCell(const std::string& id, double value, NumberStyle style,
                       const std::string& label = "");

// A cell of text, `shown` HTML already, of class `cssClass` (none when
// empty) under the heading `label`.
std::string TextCell(const char* cssClass, const std::string& label,
                     const std::string& shown);

// The attribute that gives a cell its column's heading: ` data-label="…"`.
std::string LabelAttribute(const std::string& label);

// A table in a box of its own, which scrolls sideways when the table is
// wider than the page. A table of class "cards" (TableOpen) never is: on a
// narrow page each of its rows is a block of its own, one line a cell,
// the cell's heading before its value.
std::string Boxed(const std::string& table);

// The start of a table, its id and, for `cards`, its class.
std::string TableOpen(const char* id, bool cards);

// A row of heading cells, each label escaped.
std::string HeadingRow(const std::vector<std::string>& labels);

// A table's start up to its body: TableOpen, then a heading row of `labels`.
std::string TableStart(const char* id, bool cards,
                       const std::vector<std::string>& labels);

}  // namespace prognoz
