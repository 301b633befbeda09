// What prognoz reads from a raw record otherwise than it looks: numbers
// that the columns cut apart or join, and text it never reads.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "files/base/message_list.h"
#include "files/base/record_columns.h"

namespace prognoz {

// Adds a finding for each field with a blank between digits, for each run
// of text that crosses a field end and stops inside a field or skip of the
// columns read, and one for text after the last column read. `values` are
// what the reader stored for the fields, in order.
void FindColumnTraps(std::string_view record, const RecordColumns& columns,
                     std::span<const std::int32_t> values,
                     const LinePlace& place, MessageList& findings);

}  // namespace prognoz
