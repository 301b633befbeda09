// Input files for examples, benchmarks and tests: a draw history and a
// forecast of random numbers from a seed, in the columns prognoz reads.
// The generator is splitmix64, fully defined, unlike the standard library's
// distributions, so a seed gives the same bytes on every machine.
#pragma once

#include <cstdint>
#include <string>

namespace prognoz::tools {

inline constexpr int MaxNumbers = 20;      // numbers per draw or combination
inline constexpr int MaxNumberRange = 99;  // a number has two columns
inline constexpr int MaxCount = 9999;      // a header's count has four
inline constexpr int MaxDrawNumber = 9999;

// What to generate. GenerateInput expects every value within the limits
// above, K and M at most N, and the last draw number at most
// MaxDrawNumber; the command line checks them.
struct InputShape {
  int numbersPerDraw = 0;  // K
  int numberRange = 0;     // N: the numbers run from 1 to N
  int drawCount = 0;
  int firstDrawNumber = 1;        // the draws are numbered on from it
  int numbersPerCombination = 0;  // M
  int combinationCount = 0;
  std::uint64_t seed = 0;
  // Each number of a line drawn on its own, so numbers may repeat, left in
  // the order drawn; otherwise a line's numbers are distinct and ascending.
  bool repeats = false;
};

struct GeneratedInput {
  std::string history;   // Tyraji.txt
  std::string forecast;  // Prognoz.txt
};

// The two files for `shape`: the draws first, then the combinations, from
// one random sequence; CR LF line ends.
GeneratedInput GenerateInput(const InputShape& shape);

}  // namespace prognoz::tools
