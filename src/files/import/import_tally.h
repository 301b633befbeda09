// What an import read, for the line a command prints once it has written
// the file.
#pragma once

namespace prognoz {

struct ImportTally {
  int linesRead = 0;        // lines holding something other than blanks
  int linesPassedOver = 0;  // of those, the lines that gave no record
  int recordsRead = 0;      // draws or combinations read, before any were
                            // left out to keep the newest
};

}  // namespace prognoz
