// What an import read, for the line a command prints once it has written
// the file.
#pragma once

namespace prognoz {

struct ImportTally {
  int linesRead = 0;        // lines holding something other than blanks,
                            // or the objects of JSON
  int linesPassedOver = 0;  // of those, the lines that gave no record
  bool objects = false;     // linesRead counts objects of JSON, of which
                            // every one gives its records or is refused
  int recordsRead = 0;      // draws or combinations read, before any were
                            // left out to keep the newest
};

}  // namespace prognoz
