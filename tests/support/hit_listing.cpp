/*
 * Composes an expected listing piece by piece: the Cyrillic wording goes through Cp866, while
 * padded numbers and line ends are appended as they are. The index of a class in `classes` is the
 * number printed for it.
 */
#include "support/hit_listing.h"

#include <cstddef>

#include "support/cp866_text.h"

namespace prognoz::tests {

std::string RightAligned(std::int32_t value, int width) {
  const std::string text = std::to_string(value);
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

std::string HitListingBytes(std::int32_t combinationCount,
                            const HitClasses& classes) {
  std::string bytes =
      "\r\n" + Cp866("     КОЛИЧЕСТВО И ТИП УГАДАННЫХ КОМБИНАЦИЙ") + "\r\n" +
      Cp866("     ВСЕГО УГАДАНО В ") + RightAligned(combinationCount, 5) +
      Cp866(" ПРОГНОЗАХ:") + "\r\n\r\n";
  for (std::size_t c = 0; c < classes.size(); ++c) {
    const std::vector<std::int32_t>& members = classes[c];
    bytes += "     \"" + RightAligned(static_cast<std::int32_t>(c), 2) +
             Cp866("\" всего угадано") +
             RightAligned(static_cast<std::int32_t>(members.size()), 5) +
             Cp866(" штук в прогнозах:") + "\r\n";
    // A class without members still takes up one blank line.
    if (members.empty()) bytes += "\r\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
      bytes += RightAligned(members[i], 5);
      // The line breaks after every fifteenth member and after the last, so 15 members end with
      // one line break, not two, and 16 make lines of 15 and 1.
      if (i % 15 == 14 || i + 1 == members.size()) bytes += "\r\n";
    }
  }
  return bytes;
}

}  // namespace prognoz::tests
