// A hit counter counting draws with a forecast and a report in memory, for
// the hit counter's tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "check/hit_counter.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz::tests {

using Numbers = std::vector<std::int32_t>;

// Draws of `numbersPerDraw` numbers counted one after the other by one
// counter, as the check counts them, with the report in memory.
class CounterRun {
 public:
  CounterRun(const ForecastSet& forecast, std::int32_t numbersPerDraw,
             HitCounterStorage& storage,
             HitCounter::Listing listing = HitCounter::Listing::Fastest)
      : counter_(forecast, numbersPerDraw, storage, listing) {}

  // Counts `draw` and writes its listing.
  HitCounts Count(const Numbers& draw) {
    NumberRow currentDraw = {};
    std::copy(draw.begin(), draw.end(), currentDraw);
    return counter_.CountDrawHits(currentDraw, report_);
  }
  // Counts `draw` and sorts the combinations into classes, writing nothing.
  const HitClasses& Classify(const Numbers& draw) {
    NumberRow currentDraw = {};
    std::copy(draw.begin(), draw.end(), currentDraw);
    return counter_.ClassifyDraw(currentDraw);
  }
  int ComparedNumbers() const { return counter_.ComparedNumbers(); }
  bool ListsFromRowSets() const { return counter_.ListsFromRowSets(); }
  // The report of all calls.
  const std::string& Report() {
    report_.Close();
    return file_.Bytes();
  }

 private:
  MemoryChannel file_;
  TextUnit report_{UnitKind::File, "Rezult.txt", file_, file_};
  HitCounter counter_;
};

// One call of a fresh counter.
struct Call {
  std::string report;
  HitCounts counts;
  int comparedNumbers = 0;
};

// A forecast and the counter's storage.
class Counter {
 public:
  // Stores the combinations, each with as many numbers as its row gives.
  void SetCombinations(const std::vector<Numbers>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::copy(rows[i].begin(), rows[i].end(), forecast_->combinations[i]);
    }
    forecast_->combinationCount = static_cast<std::int32_t>(rows.size());
  }
  ForecastSet& Forecast() { return *forecast_; }
  HitCounterStorage& Storage() { return *storage_; }

  Call Count(const Numbers& draw, std::int32_t numbersPerDraw,
             HitCounter::Listing listing = HitCounter::Listing::Fastest) {
    CounterRun run(*forecast_, numbersPerDraw, *storage_, listing);
    const HitCounts counts = run.Count(draw);
    return {run.Report(), counts, run.ComparedNumbers()};
  }

 private:
  std::unique_ptr<ForecastSet> forecast_ = std::make_unique<ForecastSet>();
  std::unique_ptr<HitCounterStorage> storage_ =
      std::make_unique<HitCounterStorage>();
};

// Both ways the counter lists the classes, each with its name.
struct ListingWay {
  HitCounter::Listing listing;
  const char* name;
};
inline constexpr ListingWay ListingWays[] = {
    {HitCounter::Listing::Fastest, "the fastest listing"},
    {HitCounter::Listing::SortedClasses, "the listing of sorted classes"},
};

inline bool SameCounts(const HitCounts& a, const HitCounts& b) {
  return a.exactly2 == b.exactly2 && a.exactly3 == b.exactly3 &&
         a.exactly4 == b.exactly4 && a.exactly5 == b.exactly5 &&
         a.exactly6 == b.exactly6;
}

inline std::string CountsText(const HitCounts& c) {
  return std::to_string(c.exactly2) + " " + std::to_string(c.exactly3) + " " +
         std::to_string(c.exactly4) + " " + std::to_string(c.exactly5) + " " +
         std::to_string(c.exactly6);
}

inline Numbers Range(std::int32_t first, std::int32_t last) {
  Numbers numbers(static_cast<std::size_t>(last - first + 1));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

}  // namespace prognoz::tests
