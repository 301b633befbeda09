// Where the companion's written files go: a named file, replaced only once
// it is complete, or standard output.
#pragma once

#include <functional>
#include <string_view>

#include "platform/status.h"
#include "textio/catalog_mark.h"
#include "textio/text_unit.h"

namespace prognoz {

// The name of standard output in messages, marked for the catalog: shown
// with MarkedMessage.
// TRANSLATORS: how messages name standard output, where they name a file.
inline constexpr const char* StandardOutputName = TrMark("<stdout>");
// The name that stands for standard output where a file is named.
inline constexpr char StandardStreamName[] = "-";

// Whether `path` writes to standard output: empty, "-", or a name that
// leads to the file standard output is (/dev/stdout, or /dev/null when
// standard output goes there).
bool WritesToStandardOutput(std::string_view path);

// Writes the records `write` puts on its unit to `path`, or to standard
// output where WritesToStandardOutput says so. A named file is replaced
// whole, through a symbolic link to the file it names; a folder, a device,
// a FIFO or a socket is refused. Refuses the files, with a message saying
// why, when the file could not be written whole; a named file is then left
// as it was. A write failure that `write` raises as a RunFailure ends here.
Status WriteOutputFile(std::string_view path,
                       const std::function<void(TextUnit&)>& write);

// Writes `table` to `path` by `write` (WriteDrawHistory, WriteForecastSet),
// as WriteOutputFile writes its records.
template <class Table>
Status WriteTableFile(std::string_view path,
                      void (*write)(TextUnit&, const Table&),
                      const Table& table) {
  return WriteOutputFile(
      path, [write, &table](TextUnit& unit) { write(unit, table); });
}

// Writes `bytes`, held whole (such as the report page), as WriteOutputFile
// writes its records.
Status WriteWholeFile(std::string_view path, std::string_view bytes);

}  // namespace prognoz
