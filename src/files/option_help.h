// A command's --help: prose, and between its paragraphs the lists of the
// command's options, each line written from an option's row.
#pragma once

#include <span>
#include <string>

#include "files/command_line.h"

namespace prognoz {

// A piece of a command's help: prose, then the options whose help is
// given for one of `listed` (none: no options follow). The prose and the
// options' help are marked with TrMark (textio/catalog_mark.h) and written
// in the installed catalog's language; each is a C format without
// placeholders, "%%" a percent sign.
struct HelpPart {
  const char* prose;
  std::span<const Mode> listed = {};
};

// The help of `parts`, the options listed from `rows` in their order:
// "  -o, --output FILE  " and then the row's help, its further lines
// indented as far; the help starts two blanks after the longest option, at
// column 22 at most, further right for a longer option.
std::string HelpText(std::span<const HelpPart> parts,
                     std::span<const OptionRow* const> rows);

// Writes HelpText(parts, rows) to standard output; returns the exit status
// of a command that showed its help.
int ShowHelp(std::span<const HelpPart> parts,
             std::span<const OptionRow* const> rows);

}  // namespace prognoz
