// What chance pays a forecast of the same shape over the checked draws, as
// a law rather than a mean: its median, its 5 % and 95 % points, and the
// chance that it pays at least what the forecast won. Exact where the
// forecast is one combination (a draw's prize is then the prize of its
// hits, whose law is known) and the sum over the draws stays small enough
// to convolve; else a seeded simulation of whole runs, each draw's class
// counts drawn from a pool of random draws counted against the forecast,
// the draws reaching the lowest rare class drawn apart so that a pool of a
// few thousand still holds them at their true rate.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "files/base/chance/chance_model.h"
#include "files/base/money_amount.h"

namespace prognoz {

struct ChancePayFigures {
  bool exact = false;          // the exact law, else a simulation
  std::int64_t runs = 0;       // simulated runs of the checked draws
  std::int64_t poolDraws = 0;  // random draws the simulated ones come from
  // The 50 %, 5 % and 95 % points of what chance pays.
  MinorUnits median = 0;
  MinorUnits low = 0;
  MinorUnits high = 0;
  double atLeastWon = 1;  // P(chance pays at least what the forecast won)
  std::int64_t runsAtLeastWon = 0;  // of the simulated runs
  // The fewest classes from the top, from unlikelyHits up, that carry a
  // quarter of what chance pays on average (unlikelyShare) while a run
  // sees a pair of them with a chance of at most unlikelySeen, a quarter
  // at most; unlikelyHits is 0 when there are none.
  int unlikelyHits = 0;
  double unlikelyShare = 0;
  double unlikelySeen = 0;
};

struct ChancePayInput {
  int numbersPerDraw = 0;  // K
  int numberRange = 0;     // N
  // The compared numbers of each combination, within 1..N, none repeated.
  std::span<const std::vector<std::int32_t>> combinations;
  std::span<const double> probabilities;  // P(h) of a pair, h = 0 .. top
  // Each checked draw's prize of each class 0 .. top, 0 where not known.
  std::span<const std::vector<MinorUnits>> prizes;
  std::span<const RareWinTest> rareWins;  // in rising class
};

// A run of a simulation draws its draws one by one, a pool's draw each:
// the pool and the runs are kept within these many steps.
inline constexpr double PoolWork = 2.5e7;
inline constexpr double RunWork = 4e7;

ChancePayFigures ChancePays(const ChancePayInput& input, MinorUnits won);

}  // namespace prognoz
