// Import of free-form forecast combinations into a forecast set, ready to
// be written as Prognoz.txt.
#pragma once

#include <cstddef>
#include <string_view>

#include "input/input_tables.h"
#include "textio/message_list.h"

namespace prognoz {

struct ForecastImportOptions {
  int numberRange = 0;  // N; 0 when not given
};

// Reads one combination per line of `text` into `forecast`, in input order;
// all combinations must have as many numbers as the first. Lines without
// digits are passed over, and so are lines whose digits touch a letter
// (`Nr1`), with a note. Returns false when the input is refused; `messages`
// then names every offending line. A combination longer than prognoz
// compares gives a warning only.
bool ImportForecast(std::string_view inputName, std::string_view text,
                    const ForecastImportOptions& options, ForecastSet& forecast,
                    MessageList& messages);

// Whether `count` combinations fit in a forecast; refuses them in
// `messages` if not.
bool FitsInForecast(std::string_view inputName, std::size_t count,
                    MessageList& messages);

// Warns when `length` numbers per combination are more than prognoz
// compares, at `line` of the input (0: none).
void WarnOfUncomparedNumbers(std::string_view inputName, int line,
                             std::size_t length, MessageList& messages);

}  // namespace prognoz
