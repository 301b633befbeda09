// q_h: the chance that a random draw gives some combination of the
// forecast h or more hits. Exact where the draws within reach of the
// combinations can be counted, or the inclusion-exclusion over the
// combinations ends soon; else the union bound, the combinations' count
// times the chance of one pair, which is never below it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace prognoz {

enum class ReachMethod { Exact, UnionBound };

struct ReachChance {
  double perDraw = 0;  // q_h, or the bound on it
  ReachMethod method = ReachMethod::Exact;
};

// The most draws within reach a count may list (8 bytes each: lotteries
// of 1..64, or of 9 numbers at most of 1..127), and the most steps the
// inclusion-exclusion may take.
inline constexpr double ReachDrawsListed = 1 << 20;
inline constexpr std::int64_t ReachSteps = 20'000'000;

class ReachCounter {
 public:
  // K = `numbersPerDraw` of N = `numberRange`, and the compared numbers of
  // each combination, every one within 1..N and none repeated, all of one
  // size; the same set twice counts once.
  ReachCounter(int numbersPerDraw, int numberRange,
               std::span<const std::vector<std::int32_t>> combinations);

  // q_h for `hits` >= 1; `pairChance` is P(>= hits) of one combination in
  // one draw. Where combinations whose draws within reach cannot overlap
  // already show q_h above `enough`, the union bound is given without the
  // count.
  ReachChance Chance(int hits, double pairChance, double enough = 1) const;

 private:
  // Inclusion-exclusion over the combinations, for a class that needs
  // every compared number: a draw holds a family of them whole exactly
  // when it holds their union. False when it takes too many steps.
  bool WholeCombinations(double& chance) const;
  // Whether combinations that no draw reaches two of at `hits` (sharing
  // fewer than 2 hits - K numbers) are so many that they alone give q_h
  // above `enough`.
  bool SurelyAbove(int hits, double pairChance, double enough) const;
  // The draws within reach listed and counted once each. False when they
  // are too many to list.
  bool CountedDraws(int hits, double pairChance, double& chance) const;

  int numbersPerDraw_;
  int numberRange_;
  std::vector<std::vector<std::int32_t>> distinct_;  // sorted, in order
};

}  // namespace prognoz
