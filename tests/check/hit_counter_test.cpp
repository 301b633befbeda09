#include "check/hit_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "check/bit_instructions.h"
#include "check/counter_run.h"
#include "support/cp866_text.h"
#include "support/hit_listing.h"

namespace prognoz {
namespace {

using tests::Call;
using tests::Counter;
using tests::CountsText;
using tests::Cp866;
using tests::HitClasses;
using tests::HitListingBytes;
using tests::ListingWay;
using tests::ListingWays;
using tests::Numbers;
using tests::Range;
using tests::SameCounts;

TEST(HitCounter, WritesTheListingOfFourCombinationsAgainstSixNumbers) {
  Counter counter;
  counter.SetCombinations({{5, 11, 17, 23, 30, 41},
                           {1, 2, 3, 4, 5, 6},
                           {11, 30, 33, 34, 35, 36},
                           {7, 8, 17, 41, 44, 45}});
  counter.Forecast().numbersPerCombination = 6;
  const Call call = counter.Count({5, 11, 17, 23, 30, 41}, 6);
  EXPECT_EQ(call.report,
            Cp866("\r\n"
                  "     КОЛИЧЕСТВО И ТИП УГАДАННЫХ КОМБИНАЦИЙ\r\n"
                  "     ВСЕГО УГАДАНО В     4 ПРОГНОЗАХ:\r\n"
                  "\r\n"
                  "     \" 0\" всего угадано    0 штук в прогнозах:\r\n"
                  "\r\n"
                  "     \" 1\" всего угадано    1 штук в прогнозах:\r\n"
                  "    2\r\n"
                  "     \" 2\" всего угадано    2 штук в прогнозах:\r\n"
                  "    3    4\r\n"
                  "     \" 3\" всего угадано    0 штук в прогнозах:\r\n"
                  "\r\n"
                  "     \" 4\" всего угадано    0 штук в прогнозах:\r\n"
                  "\r\n"
                  "     \" 5\" всего угадано    0 штук в прогнозах:\r\n"
                  "\r\n"
                  "     \" 6\" всего угадано    1 штук в прогнозах:\r\n"
                  "    1\r\n"));
  EXPECT_TRUE(SameCounts(call.counts, {2, 0, 0, 0, 1}))
      << CountsText(call.counts);
  EXPECT_EQ(call.comparedNumbers, 6);
}

TEST(HitCounter, ListsAClassOfSeventeenOnTwoLines) {
  Counter counter;
  std::vector<Numbers> rows;
  for (int i = 1; i <= 33; ++i) {
    rows.push_back(i % 2 == 1 ? Numbers{1, 2, 3, 40, 41, 42}
                              : Numbers{40, 41, 42, 43, 44, 45});
  }
  counter.SetCombinations(rows);
  counter.Forecast().numbersPerCombination = 6;
  const std::string report = counter.Count({1, 2, 3, 4, 5, 6}, 6).report;
  EXPECT_NE(report.find(Cp866(
                "     \" 3\" всего угадано   17 штук в прогнозах:\r\n"
                "    1    3    5    7    9   11   13   15   17   19   21   23"
                "   25   27   29\r\n"
                "   31   33\r\n"
                "     \" 4\"")),
            std::string::npos)
      << report;
}

// A combination of `size` numbers with exactly `hits` of 1..hits and the
// rest from 101 on, none of which any draw below holds.
Numbers WithHits(int hits, int size) {
  Numbers numbers = Range(1, hits);
  for (int i = hits; i < size; ++i) numbers.push_back(101 + i);
  return numbers;
}

struct ListingCase {
  std::string name;
  Numbers draw;
  std::int32_t numbersPerDraw;
  std::int32_t numbersPerCombination;
  std::vector<Numbers> combinations;
  HitClasses classes;  // expected members of classes 0 to K
  HitCounts counts;
};

std::vector<ListingCase> ListingCases() {
  std::vector<ListingCase> cases;
  cases.push_back({"no hits",
                   Range(1, 6),
                   6,
                   6,
                   {Range(7, 12), Range(13, 18), Range(40, 45)},
                   {{1, 2, 3}, {}, {}, {}, {}, {}, {}},
                   {}});
  cases.push_back({"every combination equals the draw",
                   Range(1, 6),
                   6,
                   6,
                   {Range(1, 6), Range(1, 6), Range(1, 6), Range(1, 6)},
                   {{}, {}, {}, {}, {}, {}, {1, 2, 3, 4}},
                   {0, 0, 0, 0, 4}});
  cases.push_back(
      {"no combinations", Range(1, 6), 6, 6, {}, HitClasses(7), {}});
  {
    ListingCase full{"3000 combinations, the last in a class of its own",
                     Range(1, 6),
                     6,
                     6,
                     std::vector<Numbers>(MaxCombinations, Range(50, 55)),
                     HitClasses(7),
                     {1, 0, 0, 0, 0}};
    full.combinations.back() = WithHits(2, 6);
    full.classes[0] = Range(1, MaxCombinations - 1);
    full.classes[2] = {MaxCombinations};
    cases.push_back(full);
  }
  {
    ListingCase sizes{
        "classes of 15, 16 and 30", Range(1, 6), 6, 6, {}, HitClasses(7),
        {16, 30, 0, 0, 0}};
    for (int i = 1; i <= 61; ++i) {
      const int hits = i <= 15 ? 1 : i <= 31 ? 2 : 3;
      sizes.combinations.push_back(WithHits(hits, 6));
      sizes.classes[static_cast<std::size_t>(hits)].push_back(i);
    }
    cases.push_back(sizes);
  }
  cases.push_back({"five numbers per draw: a count above 5 is in no class",
                   Range(1, 5),
                   5,
                   6,
                   {Range(1, 6), {1, 1, 2, 3, 4, 5}, WithHits(2, 6)},
                   {{}, {}, {3}, {}, {}, {1}},
                   {1, 0, 0, 1, 0}});
  {
    ListingCase keno{"twenty numbers per draw, six per combination",
                     Range(1, 20),
                     20,
                     6,
                     {Range(15, 20), Range(18, 23), Range(30, 35)},
                     HitClasses(21),
                     {0, 1, 0, 0, 1}};
    keno.classes[0] = {3};
    keno.classes[3] = {2};
    keno.classes[6] = {1};
    cases.push_back(keno);
  }
  cases.push_back({"a number twice in the draw counts twice",
                   {7, 7, 1, 2, 3, 4},
                   6,
                   6,
                   {{7, 50, 51, 52, 53, 54}, {7, 7, 1, 50, 51, 52}},
                   {{}, {}, {1}, {}, {}, {2}, {}},
                   {1, 0, 0, 1, 0}});
  cases.push_back({"zero and negative numbers match",
                   {0, -5, 3, 4, 5, 6},
                   6,
                   6,
                   {{0, -5, -3, 50, 51, 52}, {-6, 1, 2, 50, 51, 52}},
                   {{2}, {}, {1}, {}, {}, {}, {}},
                   {1, 0, 0, 0, 0}});
  cases.push_back({"no numbers per combination: every count is 0",
                   Range(1, 6),
                   6,
                   0,
                   {Range(1, 6), Range(1, 6)},
                   {{1, 2}, {}, {}, {}, {}, {}, {}},
                   {}});
  cases.push_back({"no numbers per draw: class 0 only",
                   {},
                   0,
                   6,
                   {Range(1, 6), Range(1, 6)},
                   {{1, 2}},
                   {}});
  // Counts that fill every bit the counter keeps for them: as many hits as
  // a combination has numbers, and a number twenty times in the draw.
  for (const int m : {1, 2, 3, 4, 7, 8, 10}) {
    const auto one = [m](int hits) { return m == hits ? 1 : 0; };
    ListingCase all{"all " + std::to_string(m) + " numbers in the draw",
                    Range(1, 20),
                    20,
                    m,
                    {Range(1, m), Range(31, 30 + m)},
                    HitClasses(21),
                    {one(2), one(3), one(4), one(5), one(6)}};
    all.classes[static_cast<std::size_t>(m)] = {1};
    all.classes[0] = {2};
    cases.push_back(all);
  }
  {
    ListingCase twenty{
        "one number twenty times in the draw",  Numbers(20, 7), 20, 6,
        {{7, 50, 51, 52, 53, 54}, Range(1, 6)}, HitClasses(21), {}};
    twenty.classes[20] = {1};
    twenty.classes[0] = {2};
    cases.push_back(twenty);
  }
  cases.push_back({"negative numbers per draw: no class",
                   {},
                   -1,
                   6,
                   {Range(1, 6)},
                   {},
                   {}});
  return cases;
}

// Rows at the edges of the counter's 64-row words, with a last word that
// the rows fill or leave partly empty: rows 63, 64, 65, 128 and the last
// three hit 3, the others 0.
std::vector<ListingCase> WordEdgeCases() {
  std::vector<ListingCase> cases;
  for (const int rows : {64, 65, 127, 128, 129, 130, 191, 3000}) {
    ListingCase edges{"word edges, " + std::to_string(rows) + " rows",
                      Range(1, 6),
                      6,
                      6,
                      {},
                      HitClasses(7),
                      {0, 0, 0, 0, 0}};
    for (int row = 1; row <= rows; ++row) {
      const bool hit =
          row == 63 || row == 64 || row == 65 || row == 128 || row > rows - 3;
      edges.combinations.push_back(WithHits(hit ? 3 : 0, 6));
      edges.classes[hit ? 3 : 0].push_back(row);
    }
    edges.counts.exactly3 = static_cast<std::int32_t>(edges.classes[3].size());
    cases.push_back(edges);
  }
  return cases;
}

void ExpectListing(const ListingCase& c, const ListingWay& way) {
  Counter counter;
  counter.SetCombinations(c.combinations);
  counter.Forecast().numbersPerCombination = c.numbersPerCombination;
  const Call call = counter.Count(c.draw, c.numbersPerDraw, way.listing);
  const std::string where = c.name + ", " + way.name;
  EXPECT_EQ(call.report,
            HitListingBytes(static_cast<std::int32_t>(c.combinations.size()),
                            c.classes))
      << where;
  EXPECT_TRUE(SameCounts(call.counts, c.counts))
      << where << ": " << CountsText(call.counts);
  EXPECT_EQ(call.comparedNumbers, std::max(c.numbersPerCombination, 0))
      << where;
}

TEST(HitCounter, ListsEveryClassFromZeroToTheDrawSize) {
  std::vector<ListingCase> cases = ListingCases();
  for (ListingCase& edges : WordEdgeCases()) cases.push_back(edges);
  for (const ListingWay& way : ListingWays) {
    for (const ListingCase& c : cases) ExpectListing(c, way);
  }
}

// Row i (from 0) of a forecast whose classes change from draw to draw
// holds 1..HitsOfRow(i) and numbers no draw holds; the hits go round 0 to
// 6 in runs of one row, of whole words and more, and of a few rows, so
// that a class is dense in some words and empty in others.
int HitsOfRow(int i) {
  const int run = i < 300 ? 1 : i < 1200 ? 64 : i < 2000 ? 7 : 200;
  return (i / run) % 7;
}

// That forecast's classes against a draw holding k of 1..6: a row of h
// hits is in class min(h, k).
HitClasses ClassesHolding(int k) {
  HitClasses classes(7);
  for (int i = 0; i < MaxCombinations; ++i) {
    classes[static_cast<std::size_t>(std::min(HitsOfRow(i), k))].push_back(i +
                                                                           1);
  }
  return classes;
}

HitCounts CountsOf(const HitClasses& classes) {
  const auto size = [&](std::size_t c) {
    return static_cast<std::int32_t>(classes[c].size());
  };
  return {size(2), size(3), size(4), size(5), size(6)};
}

// The listing from row sets takes each class's rows a block of bits at a
// time, as many as the class had rows a word in the draw before: a class
// that grows or shrinks from one draw to the next, a whole word of rows in
// one class and rows in every class are listed all the same, draw after
// draw.
TEST(HitCounter, ListsClassesThatChangeFromDrawToDraw) {
  std::vector<Numbers> rows(MaxCombinations);
  for (int i = 0; i < MaxCombinations; ++i) {
    rows[static_cast<std::size_t>(i)] = WithHits(HitsOfRow(i), 6);
  }
  // How many of 1..6 each draw holds; its other numbers are in no row.
  const struct {
    Numbers numbers;
    int k;
  } draws[] = {{{1, 2, 3, 4, 5, 6}, 6},       {{1, 90, 91, 92, 93, 94}, 1},
               {{90, 91, 92, 93, 94, 95}, 0}, {{1, 2, 3, 4, 5, 6}, 6},
               {{1, 2, 3, 90, 91, 92}, 3},    {{1, 2, 3, 4, 5, 90}, 5}};
  for (const ListingWay& way : ListingWays) {
    Counter counter;
    counter.SetCombinations(rows);
    counter.Forecast().numbersPerCombination = 6;
    tests::CounterRun run(counter.Forecast(), 6, counter.Storage(),
                          way.listing);
    std::string expected;
    for (const auto& draw : draws) {
      const HitClasses classes = ClassesHolding(draw.k);
      const HitCounts counts = run.Count(draw.numbers);
      EXPECT_TRUE(SameCounts(counts, CountsOf(classes)))
          << way.name << ": " << CountsText(counts);
      expected += HitListingBytes(MaxCombinations, classes);
    }
    EXPECT_EQ(run.Report(), expected) << way.name;
  }
}

// The fastest listing renders from row sets only where every combination
// is counted through the combination index and the processor has the bit
// instructions; elsewhere it lists the sorted classes, as the other way
// always does.
TEST(HitCounter, ListsFromRowSetsOnlyWhereEveryRowIsRegular) {
  const struct {
    const char* name;
    std::vector<Numbers> combinations;
    HitCounter::Listing listing;
    bool fromRowSets;
  } cases[] = {
      {"distinct numbers",
       {Range(1, 6), Range(7, 12)},
       HitCounter::Listing::Fastest,
       HasBitInstructions()},
      {"no combinations",
       {},
       HitCounter::Listing::Fastest,
       HasBitInstructions()},
      {"a combination repeats a number",
       {Range(1, 6), {7, 7, 8, 9, 10, 11}},
       HitCounter::Listing::Fastest,
       false},
      {"numbers too far apart for the index",
       {Range(1, 6), {1000, 1001, 1002, 1003, 1004, 1005}},
       HitCounter::Listing::Fastest,
       false},
      {"distinct numbers, sorted classes asked for",
       {Range(1, 6), Range(7, 12)},
       HitCounter::Listing::SortedClasses,
       false},
  };
  for (const auto& c : cases) {
    Counter counter;
    counter.SetCombinations(c.combinations);
    counter.Forecast().numbersPerCombination = 6;
    const tests::CounterRun run(counter.Forecast(), 6, counter.Storage(),
                                c.listing);
    EXPECT_EQ(run.ListsFromRowSets(), c.fromRowSets) << c.name;
  }
}

TEST(HitCounter, ComparesTenOfTwelveNumbersPerCombinationInEveryDraw) {
  Counter counter;
  // Numbers 11 and 12 of the first combination are in the draw; a count of
  // all twelve would put it in class 4 instead of 2.
  counter.SetCombinations(
      {{1, 2, 50, 51, 52, 53, 54, 55, 56, 57, 3, 4}, Range(1, 12)});
  counter.Forecast().numbersPerCombination = 12;
  const HitClasses classes = {{}, {}, {1}, {},  {}, {}, {},
                              {}, {}, {},  {2}, {}, {}};
  tests::CounterRun run(counter.Forecast(), 12, counter.Storage());
  EXPECT_EQ(run.ComparedNumbers(), 10);
  for (int call = 1; call <= 2; ++call) {
    const HitCounts counts = run.Count(Range(1, 12));
    EXPECT_TRUE(SameCounts(counts, {1, 0, 0, 0, 0}))
        << "draw " << call << ": " << CountsText(counts);
  }
  EXPECT_EQ(run.Report(),
            HitListingBytes(2, classes) + HitListingBytes(2, classes));
  EXPECT_EQ(counter.Forecast().numbersPerCombination, 12)
      << "the forecast is left as it was read";
}

}  // namespace
}  // namespace prognoz
