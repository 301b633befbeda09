// A fault found while reading a table export or a prize file, returned as a
// value so that the command decides how to list it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "files/base/message_list.h"

namespace prognoz {

struct TableFault {
  int line = 0;      // from 1; 0 when no line is meant (an option's text)
  int column = 0;    // in characters from 1; 0 when the whole line is meant
  std::string text;  // the message, without its place
};

// Adds each fault to `messages` as `file:LINE:COLUMN: text`.
void AddTableFaults(std::string_view file, std::span<const TableFault> faults,
                    MessageList& messages);

}  // namespace prognoz
