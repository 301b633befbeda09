// The report at full capacity: 3000 draws of 20 of 80 against 3000
// combinations of 20 numbers (10 compared), written by the input generator
// as `generate-input --lottery 20-of-80 --draws 3000 --combinations 3000
// --combination-size 20 --seed 1` writes them, and read back as the command
// reads them. One iteration of BM_ReportFigures is the whole check and the
// figures gathered; the outputs are timed from those figures. Repeats: the
// same with numbers repeated within lines (--repeats), which the hit
// counter counts one by one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "files/report/forecast_check.h"
#include "files/report/json.h"
#include "files/report/page.h"
#include "files/report/text.h"
#include "input/input_files.h"
#include "input/input_tables.h"
#include "tools/input_generator.h"

namespace prognoz::bench {
namespace {

const ReportFileNames Names{"Tyraji.txt", "Prognoz.txt"};

struct FullCapacity {
  explicit FullCapacity(bool repeats) {
    tools::InputShape shape;
    shape.numbersPerDraw = 20;
    shape.numberRange = 80;
    shape.drawCount = MaxDraws;
    shape.numbersPerCombination = MaxNumbers;
    shape.combinationCount = MaxCombinations;
    shape.seed = 1;
    shape.repeats = repeats;
    const tools::GeneratedInput input = tools::GenerateInput(shape);
    MessageList messages;
    if (!ReadHistoryFile({"Tyraji.txt", {}, {}, input.history}, *history,
                         messages) ||
        !ReadForecastFile({"Prognoz.txt", {}, {}, input.forecast}, *forecast,
                          messages)) {
      std::abort();  // the generator writes what prognoz reads
    }
  }
  std::unique_ptr<DrawHistory> history = std::make_unique<DrawHistory>();
  std::unique_ptr<ForecastSet> forecast = std::make_unique<ForecastSet>();
};

const FullCapacity& Input(bool repeats) {
  static const FullCapacity plain(false);
  static const FullCapacity repeated(true);
  return repeats ? repeated : plain;
}

const ReportFigures& Figures(bool repeats) {
  static const ReportFigures plain =
      CheckForReport(*Input(false).history, *Input(false).forecast, 1, Names);
  static const ReportFigures repeated =
      CheckForReport(*Input(true).history, *Input(true).forecast, 1, Names);
  return repeats ? repeated : plain;
}

void BM_ReportFigures(benchmark::State& state) {
  const FullCapacity& input = Input(state.range(0) != 0);
  for (auto _ : state) {
    ReportFigures figures =
        CheckForReport(*input.history, *input.forecast, 1, Names);
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(BM_ReportFigures)
    ->ArgName("repeats")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_ReportPage(benchmark::State& state) {
  const ReportFigures& figures = Figures(state.range(0) != 0);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string page = ReportPage(figures, ReportLanguage::English);
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportPage)
    ->ArgName("repeats")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_ReportJson(benchmark::State& state) {
  const ReportFigures& figures = Figures(false);
  for (auto _ : state) {
    const std::string json = ReportJson(figures);
    benchmark::DoNotOptimize(json.data());
  }
}
BENCHMARK(BM_ReportJson)->Unit(benchmark::kMillisecond);

void BM_ReportText(benchmark::State& state) {
  const ReportFigures& figures = Figures(false);
  for (auto _ : state) {
    const std::string text = ReportText(figures, ReportLanguage::English);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ReportText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace prognoz::bench
