// Whether a command would write over what it reads: an output that names
// an input or another output, by name or through a link. Checked before
// anything is read, as a usage error.
#pragma once

#include <string>
#include <vector>

#include "textio/outcome.h"

namespace prognoz {

// A file a command reads or writes, and how a message names it.
struct NamedFile {
  std::string label;
  std::string path;
};

// Refuses the command line when an output would write over an input or
// over another output; sound when each has a file of its own.
Outcome CheckOverlap(const std::vector<NamedFile>& inputs,
                     const std::vector<NamedFile>& outputs);

}  // namespace prognoz
