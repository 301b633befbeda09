/*
 * Turns the tallied lone CRs of one file into at most one finding.
 */
#include "files/filecheck/line_end_traps.h"

#include <string_view>

#include "files/base/translation.h"

namespace prognoz {

void FindLoneCarriageReturns(std::string_view name, const LineCounts& lines,
                             MessageList& findings) {
  const int found = lines.loneCarriageReturns;
  if (found == 0) return;
  std::string message = Message(
      "a carriage return (CR) without a line feed (LF) after it: prognoz "
      "ends a record only at LF and reads what follows as part of this "
      "record");
  // The place given is that of the first CR, so only the others are counted: 3 found add "2 more",
  // 1 adds nothing.
  if (found > 1) {
    message += Message("; %d more in the file", found - 1);
  }
  findings.Add(name, lines.firstLoneLine, lines.firstLoneColumn, message);
}

}  // namespace prognoz
