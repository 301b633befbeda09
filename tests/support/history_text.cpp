/*
 * Formats draws and combinations as fixed-column text, a header and then a line for each; the
 * header takes its first number from the first entry, so neither list may be empty.
 */
#include "support/history_text.h"

#include <cstdio>

namespace prognoz::tests {

std::string HistoryText(int range, const std::vector<Draw>& draws) {
  char text[64];
  // Six numbers, range 49 and 300 draws give " 6 49 300".
  std::snprintf(text, sizeof text, "%2zu%3d%4zu\r\n",
                draws.front().numbers.size(), range, draws.size());
  std::string file = text;
  for (const Draw& draw : draws) {
    std::snprintf(text, sizeof text, "%4d  ", draw.number);
    file += text;
    for (const int number : draw.numbers) {
      std::snprintf(text, sizeof text, "%2d", number);
      file += text;
    }
    file += "\r\n";
  }
  return file;
}

std::string ForecastText(const std::vector<std::vector<int>>& combinations) {
  char text[64];
  std::snprintf(text, sizeof text, "%2zu%3d%4zu\r\n",
                combinations.front().size(), 0, combinations.size());
  std::string file = text;
  for (const std::vector<int>& combination : combinations) {
    for (std::size_t i = 0; i < combination.size(); ++i) {
      // The combination 1, 5, 12 becomes " 1  5 12".
      std::snprintf(text, sizeof text, i == 0 ? "%2d" : "%3d", combination[i]);
      file += text;
    }
    file += "\r\n";
  }
  return file;
}

}  // namespace prognoz::tests
