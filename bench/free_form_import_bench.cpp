// The free-form import of `prognoz-files draws` on 10,000 lines of 6-of-49
// results as a results page is copied: a draw number, then the six numbers
// drawn. BM_ImportDrawLines reads `1234 3 17 22 28 35 41`, and
// BM_ImportDrawLinesWithDates the same lines with a label and a date,
// `1234. 12.07.2025 3, 17, 22, 28, 35, 41`. The newest 3000 draws are kept.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "files/import/draw_import.h"
#include "history_import_loop.h"

namespace prognoz::bench {
namespace {

constexpr int Lines = 9'999;  // every draw number a history can write

std::string DrawLines(bool dated) {
  std::string text;
  std::mt19937 random(11);
  for (int line = 1; line <= Lines; ++line) {
    text += std::to_string(line);
    if (dated) {
      text += ". " + std::to_string(1 + line % 28);
      text += "." + std::to_string(1 + line % 12);
      text += "." + std::to_string(2000 + line / 365);
    }
    bool drawn[50] = {};
    for (int picked = 0; picked < 6;) {
      const int number = 1 + static_cast<int>(random() % 49);
      if (drawn[number]) continue;
      drawn[number] = true;
      text += dated && picked > 0 ? ", " : " ";
      text += std::to_string(number);
      ++picked;
    }
    text += "\r\n";
  }
  return text;
}

void Import(benchmark::State& state, bool dated) {
  const std::string text = DrawLines(dated);
  DrawImportOptions options;
  options.numberRange = 49;
  options.keepLast = 3000;
  RunHistoryImport(state, text,
                   [&] { return ImportDraws("draws.txt", text, options, {}); });
}

void BM_ImportDrawLines(benchmark::State& state) { Import(state, false); }
void BM_ImportDrawLinesWithDates(benchmark::State& state) {
  Import(state, true);
}

BENCHMARK(BM_ImportDrawLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportDrawLinesWithDates)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace prognoz::bench
