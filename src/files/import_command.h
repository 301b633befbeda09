// Code the draws and forecast commands both use before they import: the
// options both have (--output, --delimiter, --quiet), the check that every
// option given fits the mode (a table with --columns, free-form text
// without), and the reading of their INPUT file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/bounded_read.h"
#include "files/base/refusal.h"
#include "files/command_line.h"
#include "files/file_overlap.h"
#include "files/import/setting_names.h"

namespace prognoz {

// INPUT: a file, or standard input when absent or "-".
inline constexpr OperandRule InputOperand{TrMark("INPUT"),
                                          TrMark("a file name"), true};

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

// The settings of the import named as the options of `rows` that give
// them name them: "--numbers", and its value "K"; a setting that none of
// them gives is named by empty words.
SettingNames SettingNamesOf(std::span<const OptionRow* const> rows);

// Refuses the first option of `rows`, in their order, that is given but
// does not apply in the mode `columns` sets: a table when it is given,
// free-form text when not.
Status CheckMode(const CommandLine& line,
                 std::span<const OptionRow* const> rows,
                 const OptionRow& columns);

// --delimiter C of a table: its text, which TakeDelimiter takes.
OptionRow DelimiterRow(std::string* text);

// Takes the delimiter `text` names, the value of `row`: one character
// other than a quote or a line end, or the word tab; none when `text` is
// empty.
Status TakeDelimiter(const OptionRow& row, const std::string& text,
                     std::optional<char>& delimiter);

// -q, --quiet of draws and forecast.
OptionRow QuietImportRow(bool* quiet);

// The name messages give an import command's output: --output, or
// standard output's when `output` is empty or "-".
NamedFile OutputNamed(const std::string& output);

// The input of an import command as it was read.
struct ImportInput {
  // Sound; or refusing the command line, when an output would write over
  // the input or another output, or the files, when the input could not
  // be read.
  Status outcome;
  std::string name;  // how messages name it
  std::string text;  // its bytes
};

// Refuses an output of `outputs` that would write over `input` or another
// output, then reads `input` (standard input when empty) within
// InputBounds.
ImportInput ReadImportInput(const std::string& input,
                            const std::vector<NamedFile>& outputs);

}  // namespace prognoz
