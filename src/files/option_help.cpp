#include "files/option_help.h"

#include <algorithm>
#include <string_view>

#include "files/base/translation.h"
#include "files/command_io.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// Where the help of an option starts at most, counted from 0.
constexpr std::size_t MaxHelpColumn = 21;
// The blanks before an option and between it and its help.
constexpr std::size_t Indent = 2;

// The option as the help shows it: "-o, --output FILE".
std::string Usage(const OptionRow& row) {
  std::string usage;
  if (row.letter != 0) {
    usage += '-';
    usage += row.letter;
    usage += ", ";
  }
  usage += OptionName(row);
  if (row.valueName != nullptr) {
    usage += ' ';
    usage += MarkedMessage(row.valueName);
  }
  return usage;
}

// The width of `text` on a terminal: its characters, not its bytes, so
// that a Cyrillic value name aligns as a Latin one does.
std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(CharacterCount(text));
}

void AddOption(const std::string& usage, std::string_view help,
               std::size_t column, std::string& text) {
  const std::string line = std::string(Indent, ' ') + usage;
  const std::size_t width = Width(line);
  text += line;
  text.append(width + Indent <= column ? column - width : Indent, ' ');
  for (std::size_t start = 0;;) {
    const std::size_t end = help.find('\n', start);
    if (start > 0) text.append(column, ' ');
    text += help.substr(start, end - start);
    text += '\n';
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

}  // namespace

std::string HelpText(std::span<const HelpPart> parts,
                     std::span<const OptionRow* const> rows) {
  std::size_t longest = 0;
  for (const OptionRow* row : rows) {
    longest = std::max(longest, Width(Usage(*row)));
  }
  const std::size_t column = std::min(MaxHelpColumn, Indent + longest + Indent);
  std::string text;
  for (const HelpPart& part : parts) {
    text += MarkedMessage(part.prose);
    for (const OptionRow* row : rows) {
      for (const OptionHelp& help : row->help) {
        if (help.text == nullptr ||
            std::find(part.listed.begin(), part.listed.end(), help.mode) ==
                part.listed.end()) {
          continue;
        }
        AddOption(Usage(*row), MarkedMessage(help.text), column, text);
      }
    }
  }
  return text;
}

int ShowHelp(std::span<const HelpPart> parts,
             std::span<const OptionRow* const> rows) {
  PrintText(HelpText(parts, rows));
  return ExitSound;
}

}  // namespace prognoz
