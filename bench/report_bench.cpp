// The report at full capacity: 3000 draws of 20 of 80 against 3000
// combinations of 20 numbers (10 compared), written by the input generator
// as `generate-input --lottery 20-of-80 --draws 3000 --combinations 3000
// --combination-size 20 --seed 1` writes them, and read back as the command
// reads them. One iteration of BM_ReportFigures is the whole check and the
// figures gathered; the outputs are timed from those figures. Repeats: the
// same with numbers repeated within lines (--repeats), which the hit
// counter counts one by one. WithPrizes: the same check with a fixed KENO
// table, or with the prizes of each of the 3000 draws (10 classes each),
// and the page made from its figures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/base/input_files.h"
#include "files/base/prize_file.h"
#include "files/report/forecast_check.h"
#include "files/report/json.h"
#include "files/report/page.h"
#include "files/report/text.h"
#include "input/tables.h"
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
    if (!ReadHistoryFile({"Tyraji.txt", {}, {}, input.history}, *history)
             .Ok() ||
        !ReadForecastFile({"Prognoz.txt", {}, {}, input.forecast}, *forecast)
             .Ok()) {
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
    const std::string page = ReportPage(figures, Language::English);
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
    const std::string text = ReportText(figures, Language::English);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ReportText)->Unit(benchmark::kMicrosecond);

// A fixed table of a 10-number KENO ticket, or every draw's prizes of the
// classes 1 to 10, some of them not known.
const PrizeTable& Prizes(bool perDraw) {
  static const PrizeTable tables[2] = {
      [] {
        PrizeTable table;
        // Both tables are sound; a refused one would measure nothing.
        if (!ReadPrizeFile("keno.txt",
                           "hits;prize\n10;100000\n9;5000\n8;500\n7;50\n"
                           "6;10\n5;2\n0;2\n",
                           MaxNumbers, table)
                 .Ok())
          std::abort();
        return table;
      }(),
      [] {
        std::vector<DrawPrize> rows;
        const DrawHistory& history = *Input(false).history;
        for (int d = 0; d < history.drawCount; ++d)
          for (int h = 10; h >= 1; --h)
            rows.push_back({history.drawNumber[d], h,
                            (d + h) % 7 == 0
                                ? std::nullopt
                                : std::optional<MinorUnits>(h * h * 1001)});
        PrizeTable table;
        if (!ReadPrizeFile("prizes.csv", DrawPrizesText(rows),
                           history.numbersPerDraw, table)
                 .Ok())
          std::abort();
        return table;
      }()};
  return tables[perDraw ? 1 : 0];
}

ReportPrizes PrizesOf(bool perDraw) {
  return {std::make_shared<const PrizeTable>(Prizes(perDraw)), "prizes.csv",
          100, "EUR"};
}

void BM_ReportFiguresWithPrizes(benchmark::State& state) {
  const FullCapacity& input = Input(false);
  const ReportPrizes prizes = PrizesOf(state.range(0) != 0);
  for (auto _ : state) {
    ReportFigures figures =
        CheckForReport(*input.history, *input.forecast, 1, Names, prizes);
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(BM_ReportFiguresWithPrizes)
    ->ArgName("perDraw")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_ReportPageWithPrizes(benchmark::State& state) {
  const ReportFigures figures = CheckForReport(
      *Input(false).history, *Input(false).forecast, 1, Names, PrizesOf(true));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string page = ReportPage(figures, Language::English);
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportPageWithPrizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace prognoz::bench
