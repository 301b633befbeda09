// What an import read, handed back whole to the command that writes it:
// the draws or combinations, the prizes of the draws, what was read, and
// the outcome with its notes, warnings and refusals.
#pragma once

#include <memory>
#include <vector>

#include "files/base/prize_file.h"
#include "files/base/refusal.h"
#include "input/tables.h"

namespace prognoz {

// How much of the input an import read, for the line a command prints once
// it has written the file.
struct ImportTally {
  int linesRead = 0;        // lines holding something other than blanks,
                            // or the objects of JSON
  int linesPassedOver = 0;  // of those, the lines that gave no record
  bool objects = false;     // linesRead counts objects of JSON, of which
                            // every one gives its records or is refused
  int recordsRead = 0;      // draws or combinations read, before any were
                            // left out to keep the newest
};

// A draw history imported, ready to be written as Tyraji.txt.
struct ImportedHistory {
  // Sound, or what was refused; the messages either way. Only a sound
  // import is to be written.
  Status outcome;
  std::unique_ptr<DrawHistory> history = std::make_unique<DrawHistory>();
  ImportTally tally;  // all 0 unless the outcome is sound
  // With prize columns, a row per draw written and class, in the history's
  // order and the classes from the most hits down.
  std::vector<DrawPrize> prizes;
};

// A forecast imported, ready to be written as Prognoz.txt.
struct ImportedForecast {
  Status outcome;  // as ImportedHistory's
  std::unique_ptr<ForecastSet> forecast = std::make_unique<ForecastSet>();
  ImportTally tally;  // all 0 unless the outcome is sound
};

}  // namespace prognoz
