// The table import of `prognoz-files draws` on a 20-of-80 export of 10,000
// rows as a daily lottery publishes it: a byte order mark, CR LF, a heading
// Year;Week;Day;Date;Nr1;...;Nr20 and the newest draw first. One iteration
// imports the whole export as the command would, the newest 3000 draws
// kept and numbered from 1: the table read, the columns chosen, every
// row's numbers read and checked, and, in BM_ImportDatedTable, the dates
// read and their order checked too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "files/import/draw_table_import.h"

namespace prognoz::bench {
namespace {

constexpr int Rows = 10'000;

std::string KenoExport() {
  std::string text = "\xEF\xBB\xBF\r\nYear;Week;Day;Date";
  for (int n = 1; n <= 20; ++n) text += ";Nr" + std::to_string(n);
  text += "\r\n";
  std::mt19937 random(7);
  // Daily draws counted back from 2025-08-29, months taken as 28 days.
  for (int row = 0; row < Rows; ++row) {
    const int daysBack = row;
    const int year = 2025 - daysBack / 336;
    const int month = 12 - (daysBack % 336) / 28;
    const int day = 28 - daysBack % 28;
    char date[32];
    std::snprintf(date, sizeof date, "%d;%d;%d;%04d.%02d.%02d.", year,
                  1 + (daysBack % 336) / 7, 1 + daysBack % 7, year, month, day);
    text += date;
    bool drawn[81] = {};
    for (int picked = 0; picked < 20;) {
      const int number = 1 + static_cast<int>(random() % 80);
      if (drawn[number]) continue;
      drawn[number] = true;
      ++picked;
    }
    for (int number = 1; number <= 80; ++number) {
      if (drawn[number]) text += ";" + std::to_string(number);
    }
    text += "\r\n";
  }
  return text;
}

DrawTableOptions KenoOptions(bool dated) {
  DrawTableOptions options;
  options.table.columns = {"Nr1-Nr20"};
  options.table.numberRange = 80;
  options.newestFirst = true;
  options.keepLast = 3000;
  options.firstNumber = 1;
  if (dated) options.dateColumn = "Date";
  return options;
}

void ImportTable(benchmark::State& state, bool dated) {
  const std::string text = KenoExport();
  const DrawTableOptions options = KenoOptions(dated);
  for (auto _ : state) {
    const ImportedHistory imported =
        ImportDrawTable("keno.csv", text, options, {});
    if (!imported.outcome.Ok()) {
      state.SkipWithError(MessagesText(imported.outcome).c_str());
      break;
    }
    benchmark::DoNotOptimize(imported.history->drawNumber[0]);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

void BM_ImportTable(benchmark::State& state) { ImportTable(state, false); }
void BM_ImportDatedTable(benchmark::State& state) { ImportTable(state, true); }

BENCHMARK(BM_ImportTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportDatedTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace prognoz::bench
