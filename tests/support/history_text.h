// The bytes of a Tyraji.txt and of a Prognoz.txt as prognoz reads them,
// written here without the program's writers, for the tests of what the
// companion imports and reads.
#pragma once

#include <string>
#include <vector>

namespace prognoz::tests {

// A draw: its number and its drawn numbers.
struct Draw {
  int number;
  std::vector<int> numbers;
};

// The header (numbers per draw of the first draw, `range`, the count), then
// per draw its number in columns 1-4, two blanks and the numbers in two
// columns each, every line ending in CR LF.
std::string HistoryText(int range, const std::vector<Draw>& draws);

// The header (numbers per combination of the first, 0, the count), then per
// combination its numbers, the first in columns 1-2 and each after it in
// three, every line ending in CR LF.
std::string ForecastText(const std::vector<std::vector<int>>& combinations);

}  // namespace prognoz::tests
