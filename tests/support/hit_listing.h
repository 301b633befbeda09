// Expected bytes of a draw's hit listing, built from the members of each hit
// class, for the tests of the hit counter and of the check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace prognoz::tests {

// The combination numbers of each hit class, class 0 first.
using HitClasses = std::vector<std::vector<std::int32_t>>;

// `value` right-aligned in `width` columns (the value must fit).
std::string RightAligned(std::int32_t value, int width);

// The report bytes of one hit listing: the header with `combinationCount`,
// then each class's line and its members, 15 to a line.
std::string HitListingBytes(std::int32_t combinationCount,
                            const HitClasses& classes);

}  // namespace prognoz::tests
