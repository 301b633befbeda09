// Import of free-form forecast combinations into a forecast set, ready to
// be written as Prognoz.txt.
#pragma once

#include <cstddef>
#include <string_view>

#include "files/base/refusal.h"
#include "files/import/imported.h"
#include "files/import/setting_names.h"
#include "input/tables.h"

namespace prognoz {

struct ForecastImportOptions {
  int numberRange = 0;            // N; 0 when not given
  int numbersPerCombination = 0;  // K; 0 takes the count most lines hold
};

// Reads one combination per line of `text` (in its encoding, text_rules.h)
// into a forecast, in input order, as FreeFormLines sorts the lines: all
// combinations hold the count given or, when none is, the count most lines
// hold; a line's label (`1)`, `Комбинация 1:`) is passed over, with one note
// for the file, and so are its dates; lines without digits are
// passed over, and so are headings whose digits all touch letters (`N1`)
// and a title before the first combination, with a note; a line with a
// letter glued to some of its numbers and one of another count are refused.
// A workbook, an archive, a page and a JSON table are refused as
// OpenFreeForm (free_form_lines.h) says, a delimited table with dates too.
// The status refuses the files when the input is refused, its messages
// naming every offending line. A combination longer than prognoz compares
// gives a warning only. `names` names the options the messages point to.
ImportedForecast ImportForecast(std::string_view inputName,
                                std::string_view text,
                                const ForecastImportOptions& options,
                                const SettingNames& names);

// Whether `count` combinations fit in a forecast; refuses them in
// `messages` if not.
bool FitsInForecast(std::string_view inputName, std::size_t count,
                    MessageList& messages);

// Warns when `length` numbers per combination are more than prognoz
// compares, at `line` of the input (0: none).
void WarnOfUncomparedNumbers(std::string_view inputName, int line,
                             std::size_t length, MessageList& messages);

}  // namespace prognoz
