// Whether a command would write over what it reads: an output that is an
// input or another output, by name, through a link or a hard link, or as
// the file standard input or standard output is. An output that is not
// there yet is known by the file it will make: its links followed as far
// as they lead, its name made absolute and normal, and on Windows as the
// system reads it. Checked before anything is read, as a usage error.
#pragma once

#include <string>
#include <vector>

#include "files/base/refusal.h"

namespace prognoz {

// A file a command reads or writes and how a message names it. An input
// without a path is standard input; an output without a path, or named
// "-", is standard output.
struct NamedFile {
  std::string label;
  std::string path;
};

// What a command writes besides its named outputs: its text on standard
// output (what it found, its figures), or nothing.
enum class CommandText { OnStandardOutput, None };

// Refuses the command line when an output would write over an input that
// is a file (not a terminal, a pipe or a device, which are never written
// over) or over another output; ok when each has a file of its own.
// Standard output counts as an output unless `text` is None or an output
// writes there in its place.
Status CheckOverlap(const std::vector<NamedFile>& inputs,
                    const std::vector<NamedFile>& outputs,
                    CommandText text = CommandText::OnStandardOutput);

}  // namespace prognoz
