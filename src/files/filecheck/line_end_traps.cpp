#include "files/filecheck/line_end_traps.h"

#include <string_view>

#include "files/base/translation.h"

namespace prognoz {

void FindLoneCarriageReturns(const InputFile& file, MessageList& findings) {
  const std::string_view bytes = file.bytes;
  int line = 1;
  std::size_t lineStart = 0;
  int found = 0;
  int firstLine = 0;
  int firstColumn = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\n') {
      ++line;
      lineStart = at + 1;
    } else if (bytes[at] == '\r' &&
               (at + 1 == bytes.size() || bytes[at + 1] != '\n')) {
      if (found++ == 0) {
        firstLine = line;
        // A byte is a character in code page 866.
        firstColumn = static_cast<int>(at - lineStart) + 1;
      }
    }
  }
  if (found == 0) return;
  std::string message = Message(
      "a carriage return (CR) without a line feed (LF) after it: prognoz "
      "ends a record only at LF and reads what follows as part of this "
      "record");
  if (found > 1) {
    message += Message("; %d more in the file", found - 1);
  }
  findings.Add(file.name, firstLine, firstColumn, message);
}

}  // namespace prognoz
