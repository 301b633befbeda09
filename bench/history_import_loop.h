// The loop of the import benchmarks: one import of the whole text an
// iteration, the bytes read counted, a refusal ending the run with its
// messages.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "files/import/imported.h"

namespace prognoz::bench {

// Runs `import`, which returns an ImportedHistory of `text`, once per
// iteration of `state`.
template <typename Import>
void RunHistoryImport(benchmark::State& state, const std::string& text,
                      Import import) {
  for (auto _ : state) {
    const ImportedHistory imported = import();
    if (!imported.outcome.Ok()) {
      state.SkipWithError(MessagesText(imported.outcome).c_str());
      break;
    }
    benchmark::DoNotOptimize(imported.history->drawNumber[0]);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

}  // namespace prognoz::bench
