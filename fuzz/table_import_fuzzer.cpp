// Fuzz target: the table mode of `draws` and `forecast`, on arbitrary bytes
// as the export and arbitrary options. The first line of the input holds
// the options, separated by tabs: `columns=LIST` (repeatable),
// `delimiter=C`, `numbers=K`, `range=N`, `last=COUNT`, `first-number=N`,
// `draw-number=COLUMN`, `date=LIST` (one column or several, in the
// notation of `columns`, read as one date), `date-format=MDY|DMY`,
// `newest-first`, `sort-by-date`, `prize=H=COLUMN` (repeatable); what
// follows is the file. Options the command line would refuse together are
// dropped as it would not run. A history or a forecast that is imported
// must be one prognoz reads as sound: counts within the tables, numbers
// within the range, none repeated, draw numbers within 1..9999 and
// ascending. The prizes imported beside a history must be a row per draw
// and class, in the history's order, each known prize above 0, and read
// back from their prize file as they were. A refusal must say something.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/decimal_number.h"
#include "files/base/prize_file.h"
#include "files/import/draw_import.h"
#include "files/import/draw_table_import.h"
#include "files/import/forecast_table_import.h"
#include "input/layouts.h"

namespace prognoz::fuzzing {
namespace {

// The value of `text` when it is a whole number of five digits at most
// within low..high; else 0.
int WholeNumber(std::string_view text, int low, int high) {
  const int value = text.size() <= 5 ? ReadDecimal<int>(text).value_or(0) : 0;
  return value >= low && value <= high ? value : 0;
}

// Takes one `name=value` or `name` of the options line.
void TakeOption(std::string_view token, DrawTableOptions& options) {
  const std::size_t equals = token.find('=');
  const std::string_view name = token.substr(0, equals);
  const std::string_view value =
      equals == std::string_view::npos ? "" : token.substr(equals + 1);
  TableImportOptions& table = options.table;
  if (name == "columns") {
    table.columns.emplace_back(value);
  } else if (name == "delimiter" && value.size() == 1 && value != "\"" &&
             value != "\n" && value != "\r") {
    table.delimiter = value.front();
  } else if (name == "numbers") {
    table.numbersPerGroup = WholeNumber(value, 1, MaxNumbers);
  } else if (name == "range") {
    table.numberRange = WholeNumber(value, 1, MaxFieldNumber);
  } else if (name == "last") {
    options.keepLast = WholeNumber(value, 1, MaxDraws);
  } else if (name == "first-number") {
    options.firstNumber = WholeNumber(value, 1, MaxDrawNumber);
  } else if (name == "draw-number" && !value.empty()) {
    options.drawNumberColumn = value;
  } else if (name == "date" && !value.empty()) {
    options.dateColumn = value;
  } else if (name == "date-format") {
    options.dateFormat = value == "MDY"   ? SlashOrder::MonthFirst
                         : value == "DMY" ? SlashOrder::DayFirst
                                          : SlashOrder::Undecided;
  } else if (name == "newest-first") {
    options.newestFirst = true;
  } else if (name == "sort-by-date") {
    options.sortByDate = true;
  } else if (name == "prize") {
    const std::size_t at = value.find('=');
    const std::string_view hits = value.substr(0, at);
    const int h = hits == "0" ? 0 : WholeNumber(hits, 1, MaxNumbers);
    if (at != std::string_view::npos && at + 1 < value.size() &&
        (h > 0 || hits == "0"))
      options.prizeColumns.push_back({h, value.substr(at + 1)});
  }
}

// The options of the first line; false when the command line would refuse
// them as given together.
bool TakeOptions(std::string_view line, DrawTableOptions& options) {
  while (!line.empty()) {
    const std::size_t tab = line.find('\t');
    TakeOption(line.substr(0, tab), options);
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  if (options.table.columns.empty()) return false;
  const bool dated = options.dateColumn.has_value();
  if (options.drawNumberColumn.has_value() &&
      (options.firstNumber > 0 || options.newestFirst || options.sortByDate ||
       options.table.columns.size() > 1)) {
    return false;
  }
  if (options.sortByDate && (!dated || options.newestFirst)) return false;
  if (!options.prizeColumns.empty() && options.table.columns.size() > 1)
    return false;
  for (std::size_t i = 0; i < options.prizeColumns.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (options.prizeColumns[i].hits == options.prizeColumns[j].hits)
        return false;  // a class given twice
  return dated || options.dateFormat == SlashOrder::Undecided;
}

// Whether `numbers` lie within 1..highest with none repeated.
bool SoundGroup(const std::int32_t* numbers, int count, int highest) {
  for (int j = 0; j < count; ++j) {
    if (numbers[j] < 1 || numbers[j] > highest) return false;
    if (std::find(numbers, numbers + j, numbers[j]) != numbers + j) {
      return false;
    }
  }
  return true;
}

// The prizes imported beside `history`, and their file read back.
void CheckPrizes(const DrawHistory& history, const DrawTableOptions& options,
                 const std::vector<DrawPrize>& prizes) {
  const std::size_t classes = options.prizeColumns.size();
  if (prizes.size() != classes * static_cast<std::size_t>(history.drawCount))
    __builtin_trap();
  PrizeTable table;
  if (!ReadPrizeFile("prizes.csv", DrawPrizesText(prizes),
                     history.numbersPerDraw, table)
           .Ok())
    __builtin_trap();
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    const DrawPrize& row = prizes[i];
    if (row.drawNumber != history.drawNumber[i / classes] ||
        (row.prize && *row.prize <= 0))
      __builtin_trap();
    const ClassPrizes* read = table.PrizesOf(row.drawNumber);
    if (read == nullptr || (*read)[static_cast<std::size_t>(row.hits)] !=
                               row.prize.value_or(PrizeNotKnown))
      __builtin_trap();
  }
}

void ImportDraws(std::string_view text, const DrawTableOptions& options) {
  const ImportedHistory imported = ImportDrawTable("in.csv", text, options, {});
  const Status& outcome = imported.outcome;
  const DrawHistory* history = imported.history.get();
  if (!outcome.Ok()) {
    if (outcome.Messages().size() == 0) __builtin_trap();
    return;
  }
  const int highest = options.table.numberRange > 0 ? options.table.numberRange
                                                    : MaxFieldNumber;
  if (history->numbersPerDraw < 1 || history->numbersPerDraw > MaxNumbers ||
      history->drawCount < 1 || history->drawCount > MaxDraws ||
      history->numberRange < 1 || history->numberRange > highest) {
    __builtin_trap();
  }
  for (int row = 0; row < history->drawCount; ++row) {
    const std::int32_t number = history->drawNumber[row];
    if (number < 1 || number > MaxDrawNumber ||
        (row > 0 && number <= history->drawNumber[row - 1]) ||
        !SoundGroup(history->drawnNumbers[row], history->numbersPerDraw,
                    history->numberRange)) {
      __builtin_trap();
    }
  }
  CheckPrizes(*history, options, imported.prizes);
}

void ImportForecast(std::string_view text, const TableImportOptions& options) {
  const ImportedForecast imported =
      ImportForecastTable("in.csv", text, options, {});
  const Status& outcome = imported.outcome;
  const ForecastSet* forecast = imported.forecast.get();
  if (!outcome.Ok()) {
    if (outcome.Messages().size() == 0) __builtin_trap();
    return;
  }
  const int highest =
      options.numberRange > 0 ? options.numberRange : MaxFieldNumber;
  const int length = forecast->numbersPerCombination;
  if (length < 1 || length > MaxNumbers || forecast->combinationCount < 1 ||
      forecast->combinationCount > MaxCombinations) {
    __builtin_trap();
  }
  for (int row = 0; row < forecast->combinationCount; ++row) {
    if (!SoundGroup(forecast->combinations[row], length, highest)) {
      __builtin_trap();
    }
  }
}

}  // namespace
}  // namespace prognoz::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t end = bytes.find('\n');
  if (end == std::string_view::npos) return 0;
  prognoz::DrawTableOptions options;
  if (!prognoz::fuzzing::TakeOptions(bytes.substr(0, end), options)) return 0;
  const std::string_view text = bytes.substr(end + 1);
  prognoz::fuzzing::ImportDraws(text, options);
  prognoz::fuzzing::ImportForecast(text, options.table);
  return 0;
}
