// What the draws and forecast commands share: the rows of the options both
// have, the rule of their INPUT, the checks of the two modes (a table with
// --columns, free-form text without) and the run from input to output.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/bounded_read.h"
#include "files/base/outcome.h"
#include "files/command_line.h"
#include "files/import/import_tally.h"
#include "files/import/setting_names.h"
#include "textio/text_unit.h"

namespace prognoz {

// INPUT: a file, or standard input when absent or "-".
inline constexpr OperandRule InputOperand{"INPUT", TrMark("a file name"), true};

// The most an INPUT may hold: a larger one, a longer one or one with a
// longer line is refused as soon as the reading passes the bound, so that
// no input (an endless pipe, /dev/zero) takes more memory or time. The
// line bound is for text: JSON is often written on one line, and a
// workbook or a page is read whole to be named.
inline constexpr ReadBounds InputBounds{.maxBytes = std::size_t{64} << 20,
                                        .maxLines = 1'000'000,
                                        .maxLineBytes = std::size_t{64} << 10,
                                        .lineBoundForTextOnly = true};

// -o, --output FILE; "-" is standard output.
OptionRow OutputRow(std::string* output);

// A setting of the import named as `row`, the option that gives it, names
// it: "--numbers", and its value "K".
SettingName NameOf(const OptionRow& row);

// Refuses the first option of `rows`, in their order, that is given but
// does not apply in the mode `columns` sets: a table when it is given,
// free-form text when not.
Outcome CheckMode(const CommandLine& line,
                  std::span<const OptionRow* const> rows,
                  const OptionRow& columns);

// --delimiter C of a table: its text, which TakeDelimiter takes.
OptionRow DelimiterRow(std::string* text);

// Takes the delimiter `text` names, the value of `row`: one character
// other than a quote or a line end, or the word tab; none when `text` is
// empty.
Outcome TakeDelimiter(const OptionRow& row, const std::string& text,
                      std::optional<char>& delimiter);

// -q, --quiet of draws and forecast.
OptionRow QuietImportRow(bool* quiet);

// A file a command writes beside its output, such as the prize file of
// draws: made whole in memory once the import is sound.
struct SideFile {
  std::string label;  // the option naming it, for messages: "--prizes-out"
  std::string path;
  // What it holds, and what that is for the line that says so.
  std::function<std::string()> bytes;
  std::function<std::string()> written;
};

// How a command imports and writes its files.
struct ImportSteps {
  // Imports `text`, the input's bytes, `name` naming it in messages.
  std::function<Outcome(std::string_view name, std::string_view text)> import;
  // Writes what was imported.
  std::function<void(TextUnit&)> write;
  // What the file written holds, for the line that says so.
  std::function<std::string()> written;
  std::vector<SideFile> sideFiles = {};  // written after the output
};

// Refuses an `output` or a side file that would write over `input` or
// another output, then reads `input` (standard input when empty) within
// InputBounds, imports it, and writes what it imported to `output`
// (standard output when empty or "-") and to each side file, each whatever
// became of the others; then, unless `quiet`, says what it wrote in one
// line each. Every message goes to the error output; returns the exit
// status of `command`.
int ImportAndWrite(std::string_view command, const std::string& input,
                   const std::string& output, const ImportSteps& steps,
                   bool quiet);

// "1234 lines read, 2 passed over", or "300 objects read" of JSON, as the
// line that says what was written ends.
std::string LinesReadText(const ImportTally& tally);

}  // namespace prognoz
