// The table import of `prognoz-files draws` on a 20-of-80 export of 10,000
// rows as a daily lottery publishes it: a byte order mark, CR LF, a heading
// Year;Week;Day;Date;Nr1;...;Nr20 and the newest draw first. One iteration
// imports the whole export as the command would, the newest 3000 draws
// kept and numbered from 1: the table read, the columns chosen, every
// row's numbers read and checked, and, in BM_ImportDatedTable, the dates
// read and their order checked too; BM_ImportJson and BM_ImportDatedJson
// import the same draws as a JSON archive, an object a line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "files/import/draw_table_import.h"
#include "history_import_loop.h"

namespace prognoz::bench {
namespace {

constexpr int Rows = 10'000;

// One row of the export: its date's cells and its numbers, ascending.
struct KenoRow {
  int year = 0;
  int week = 0;
  int day = 0;
  char date[16] = {};  // as 2025.08.29.
  int numbers[20] = {};
};

std::vector<KenoRow> KenoRows() {
  std::vector<KenoRow> rows(Rows);
  std::mt19937 random(7);
  // Daily draws counted back from 2025-08-29, months taken as 28 days.
  for (int daysBack = 0; daysBack < Rows; ++daysBack) {
    KenoRow& row = rows[static_cast<std::size_t>(daysBack)];
    row.year = 2025 - daysBack / 336;
    row.week = 1 + (daysBack % 336) / 7;
    row.day = 1 + daysBack % 7;
    std::snprintf(row.date, sizeof row.date, "%04d.%02d.%02d.", row.year,
                  12 - (daysBack % 336) / 28, 28 - daysBack % 28);
    bool drawn[81] = {};
    for (int picked = 0; picked < 20;) {
      const int number = 1 + static_cast<int>(random() % 80);
      if (drawn[number]) continue;
      drawn[number] = true;
      ++picked;
    }
    int j = 0;
    for (int number = 1; number <= 80; ++number) {
      if (drawn[number]) row.numbers[j++] = number;
    }
  }
  return rows;
}

std::string KenoExport() {
  std::string text = "\xEF\xBB\xBF\r\nYear;Week;Day;Date";
  for (int n = 1; n <= 20; ++n) text += ";Nr" + std::to_string(n);
  text += "\r\n";
  for (const KenoRow& row : KenoRows()) {
    text += std::to_string(row.year) + ";" + std::to_string(row.week) + ";" +
            std::to_string(row.day) + ";" + row.date;
    for (const int number : row.numbers) text += ";" + std::to_string(number);
    text += "\r\n";
  }
  return text;
}

// The same draws as a JSON archive publishes them: an array of objects, an
// object a line, the numbers of a draw in one array.
std::string KenoJson() {
  std::string text = "[\n";
  bool first = true;
  for (const KenoRow& row : KenoRows()) {
    text += first ? "" : ",\n";
    first = false;
    text += "{\"year\": " + std::to_string(row.year) +
            ", \"week\": " + std::to_string(row.week) +
            ", \"day\": " + std::to_string(row.day) + ", \"date\": \"" +
            row.date + "\", \"numbers\": [";
    for (std::size_t j = 0; j < 20; ++j) {
      if (j > 0) text += ", ";
      text += std::to_string(row.numbers[j]);
    }
    text += "]}";
  }
  return text + "\n]\n";
}

DrawTableOptions KenoOptions(bool dated, const char* numbers = "Nr1-Nr20") {
  DrawTableOptions options;
  options.table.columns = {numbers};
  options.table.numberRange = 80;
  options.newestFirst = true;
  options.keepLast = 3000;
  options.firstNumber = 1;
  if (dated) options.dateColumn = "Date";
  return options;
}

void Import(benchmark::State& state, const std::string& text,
            const DrawTableOptions& options) {
  RunHistoryImport(state, text, [&] {
    return ImportDrawTable("keno.csv", text, options, {});
  });
}

void ImportTable(benchmark::State& state, bool dated) {
  Import(state, KenoExport(), KenoOptions(dated));
}

void ImportJson(benchmark::State& state, bool dated) {
  DrawTableOptions options = KenoOptions(false, "numbers");
  if (dated) options.dateColumn = "date";
  Import(state, KenoJson(), options);
}

void BM_ImportTable(benchmark::State& state) { ImportTable(state, false); }
void BM_ImportDatedTable(benchmark::State& state) { ImportTable(state, true); }

void BM_ImportJson(benchmark::State& state) { ImportJson(state, false); }
void BM_ImportDatedJson(benchmark::State& state) { ImportJson(state, true); }

BENCHMARK(BM_ImportTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportDatedTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportDatedJson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace prognoz::bench
