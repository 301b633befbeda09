#include "tools/input_generator.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <numeric>
#include <vector>

namespace prognoz::tools {
namespace {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // A value in 0..bound-1.
  int Below(int bound) {
    return static_cast<int>(Next() % static_cast<std::uint64_t>(bound));
  }

 private:
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
  }

  std::uint64_t state_;  // advances by a fixed step per value
};

// `count` numbers of 1..range: distinct and ascending (the first `count`
// steps of a Fisher-Yates shuffle, sorted), or with `repeats` each drawn
// on its own, in the order drawn.
std::vector<int> Pick(Random& random, int count, int range, bool repeats) {
  std::vector<int> line;
  if (repeats) {
    for (int i = 0; i < count; ++i) line.push_back(1 + random.Below(range));
    return line;
  }
  line.resize(static_cast<std::size_t>(range));
  std::iota(line.begin(), line.end(), 1);
  for (int i = 0; i < count; ++i) {
    const int j = i + random.Below(range - i);
    std::swap(line[static_cast<std::size_t>(i)],
              line[static_cast<std::size_t>(j)]);
  }
  line.resize(static_cast<std::size_t>(count));
  std::sort(line.begin(), line.end());
  return line;
}

// `value` right-aligned in `width` columns; it must fit them.
void AppendField(std::string& text, int value, int width) {
  char digits[16];
  char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto length = static_cast<int>(end - digits);
  text.append(static_cast<std::size_t>(std::max(width - length, 0)), ' ');
  text.append(digits, end);
}

// The header of both files: I2, I3, I4.
void AppendHeader(std::string& text, int perLine, int range, int count) {
  AppendField(text, perLine, 2);
  AppendField(text, range, 3);
  AppendField(text, count, 4);
  text += "\r\n";
}

}  // namespace

GeneratedInput GenerateInput(const InputShape& shape) {
  Random random(shape.seed);
  GeneratedInput input;

  // Draw records: I4, 2X, 20I2.
  AppendHeader(input.history, shape.numbersPerDraw, shape.numberRange,
               shape.drawCount);
  for (int row = 0; row < shape.drawCount; ++row) {
    AppendField(input.history, shape.firstDrawNumber + row, 4);
    input.history += "  ";
    for (const int number :
         Pick(random, shape.numbersPerDraw, shape.numberRange, shape.repeats)) {
      AppendField(input.history, number, 2);
    }
    input.history += "\r\n";
  }

  // Combination records: I2, 19I3; the header's range is unused, 0.
  AppendHeader(input.forecast, shape.numbersPerCombination, 0,
               shape.combinationCount);
  for (int row = 0; row < shape.combinationCount; ++row) {
    int width = 2;
    for (const int number : Pick(random, shape.numbersPerCombination,
                                 shape.numberRange, shape.repeats)) {
      AppendField(input.forecast, number, width);
      width = 3;
    }
    input.forecast += "\r\n";
  }
  return input;
}

}  // namespace prognoz::tools
