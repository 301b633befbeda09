/*
 * Passes faults collected as values on to the message list, in their order and under one file
 * name.
 */
#include "files/base/table_fault.h"

namespace prognoz {

void AddTableFaults(std::string_view file, std::span<const TableFault> faults,
                    MessageList& messages) {
  for (const TableFault& fault : faults) {
    messages.Add(file, fault.line, fault.column, fault.text);
  }
}

}  // namespace prognoz
