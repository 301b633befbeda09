// The draw-by-draw check allocates nothing: the hit counter's index, its
// classes and the report's records all live in the work tables and the
// units. Each case runs the check over a history and a forecast of
// realistic size into a real report file and a console on /dev/null, down
// every counting path: the combination index, the multiplicity table for
// combinations that repeat a number, and the pair-by-pair count for draws
// spread too far for that table.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "alloc/allocation_counter.h"
#include "check/check_draw_range.h"
#include "check/checked_tables.h"
#include "platform/system.h"
#include "support/program_runner.h"
#include "textio/byte_channel.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

using tests::AllocationsDuring;

struct CheckCase {
  const char* name;
  std::int32_t numbersPerDraw;
  std::int32_t numberRange;
  std::int32_t draws;
  std::int32_t numbersPerCombination;
  std::int32_t combinations;
  // Every this many combinations repeats its first number; 0: none does.
  std::int32_t repeatEvery;
  // Added to every number of every third draw, to spread those draws
  // beyond the multiplicity table.
  std::int32_t farOffset;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

constexpr CheckCase Cases[] = {
    {"KenoForecastOfTwentyCappedToTen", 20, 80, 150, 20, 3000, 0, 0},
    {"SixOfFortyNine", 6, 49, 200, 6, 3000, 0, 0},
    {"CombinationsRepeatingANumber", 20, 80, 60, 20, 3000, 7, 0},
    {"DrawsSpreadFarApart", 20, 80, 60, 10, 3000, 5, 1'000'000'000},
};

// A fixed pseudo-random sequence, the same on every machine.
class Sequence {
 public:
  std::int32_t Below(std::int32_t bound) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::int32_t>((state_ >> 33) %
                                     static_cast<std::uint64_t>(bound));
  }

 private:
  std::uint64_t state_ = 2026;  // advances once per value
};

// `count` distinct numbers of 1..range into `row`.
void PickDistinct(Sequence& sequence, std::int32_t count, std::int32_t range,
                  std::int32_t* row) {
  for (std::int32_t n = 0; n < count;) {
    const std::int32_t number = 1 + sequence.Below(range);
    bool taken = false;
    for (std::int32_t m = 0; m < n; ++m) taken = taken || row[m] == number;
    if (!taken) row[n++] = number;
  }
}

std::unique_ptr<tests::CheckedTables> TablesFor(const CheckCase& c) {
  auto tables = std::make_unique<tests::CheckedTables>();
  Sequence sequence;
  DrawHistory& history = tables->drawHistory;
  history.numbersPerDraw = c.numbersPerDraw;
  history.numberRange = c.numberRange;
  history.drawCount = c.draws;
  for (std::int32_t row = 0; row < c.draws; ++row) {
    history.drawNumber[row] = 1000 + row;
    PickDistinct(sequence, c.numbersPerDraw, c.numberRange,
                 history.drawnNumbers[row]);
    if (row % 3 == 2) {
      for (std::int32_t j = 0; j < c.numbersPerDraw; j += 2) {
        history.drawnNumbers[row][j] += c.farOffset;
      }
    }
  }
  ForecastSet& forecast = tables->forecastSet;
  forecast.numbersPerCombination = c.numbersPerCombination;
  forecast.combinationCount = c.combinations;
  for (std::int32_t row = 0; row < c.combinations; ++row) {
    std::int32_t* numbers = forecast.combinations[row];
    PickDistinct(sequence, c.numbersPerCombination, c.numberRange, numbers);
    if (c.repeatEvery > 0 && row % c.repeatEvery == 0) numbers[1] = numbers[0];
  }
  return tables;
}

class CheckDrawRangeAllocation : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckDrawRangeAllocation, AllocatesNothing) {
  const CheckCase& c = GetParam();
  tests::ScratchFolder folder;
  folder.Write("Rezult.txt", "old content");
  platform::Handle file = platform::NoHandle;
  ASSERT_TRUE(platform::OpenExisting(folder.PathOf("Rezult.txt").c_str(),
                                     platform::Access::ReadWrite, file)
                  .Ok());
  platform::Handle null = platform::NoHandle;
  ASSERT_TRUE(
      platform::OpenExisting("/dev/null", platform::Access::WriteOnly, null)
          .Ok());
  const std::unique_ptr<tests::CheckedTables> tables = TablesFor(c);

  SystemChannel fileChannel(file);
  TextUnit report(UnitKind::File, "Rezult.txt", fileChannel, fileChannel);
  SystemChannel nullChannel(null);
  TextUnit console(UnitKind::Console, "CON", nullChannel, nullChannel);
  const std::int64_t allocations = AllocationsDuring([&] {
    tests::CheckTablesFrom(console, report, *tables, 1);
    report.Close();
    console.Close();
  });
  nullChannel.Close();
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(tables->check.checkTotals.checkedCount, c.draws);
  EXPECT_EQ(tables->forecastSet.numbersPerCombination, c.numbersPerCombination);

  // The stretch did the whole check: the file holds what a memory report
  // of the same check gets.
  const std::unique_ptr<tests::CheckedTables> again = TablesFor(c);
  MemoryChannel memoryReport;
  MemoryChannel memoryIn;
  MemoryChannel memoryOut;
  TextUnit expectedReport(UnitKind::File, "Rezult.txt", memoryReport,
                          memoryReport);
  TextUnit expectedConsole(UnitKind::Console, "CON", memoryIn, memoryOut);
  tests::CheckTablesFrom(expectedConsole, expectedReport, *again, 1);
  expectedReport.Close();
  EXPECT_EQ(folder.Read("Rezult.txt"), memoryReport.Bytes());
}

INSTANTIATE_TEST_SUITE_P(NoAllocation, CheckDrawRangeAllocation,
                         ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace prognoz
