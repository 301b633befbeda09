/*
 * Builds fixed lottery inputs and turns them into figures for the tests. An input is counted pair
 * by pair into a table with one row per draw and one column per combination, which
 * BuildReportFigures then reads through a callback. The language switch stands apart: it changes
 * state outside its own object, so its lifetime matters.
 */
#include "files/report/report_case.h"

#include <algorithm>

#include "files/message_language.h"

namespace prognoz::tests {

std::vector<std::vector<std::int32_t>> CountHitsPlainly(
    const ReportInput& input) {
  const auto compared = static_cast<std::size_t>(
      std::clamp(input.numbersPerCombination, 0, MaxComparedNumbers));
  std::vector<std::vector<std::int32_t>> hits;
  for (const ReportDraw& draw : input.draws) {
    std::vector<std::int32_t>& drawHits = hits.emplace_back();
    for (const ReportCombination& combination : input.combinations) {
      std::int32_t count = 0;
      // Reads numbers[i] unchecked, so each combination must hold at least `compared` numbers.
      for (std::size_t i = 0; i < compared; ++i)
        for (const std::int32_t drawn : draw.numbers)
          if (combination.numbers[i] == drawn) ++count;
      drawHits.push_back(count);
    }
  }
  return hits;
}

ReportFigures FiguresOf(const ReportInput& input) {
  const std::vector<std::vector<std::int32_t>> hits = CountHitsPlainly(input);
  // The spans point into the local `hits`, so they are good only while it lives.
  return BuildReportFigures(input, [&hits](std::size_t draw) {
    return std::span<const std::int32_t>(hits[draw]);
  });
}

ReportInput SmallReportInput() {
  ReportInput input;
  input.historyName = "Tyraji.txt";
  input.forecastName = "Prognoz.txt";
  input.numbersPerDraw = 3;
  input.numberRange = 8;
  input.numbersPerCombination = 3;
  input.draws = {{4, 104, {1, 2, 6}}, {5, 105, {3, 4, 7}}, {6, 106, {2, 5, 8}}};
  input.combinations = {{1, {1, 2, 3}}, {2, {3, 4, 5}}};
  return input;
}

ReportInput HeldDrawsInput() {
  ReportInput input;
  input.historyName = "Tyraji.txt";
  input.forecastName = "Prognoz.txt";
  input.numbersPerDraw = 3;
  input.numberRange = 30;
  input.numbersPerCombination = 3;
  for (int row = 1; row <= 10; ++row) {
    // The other rows run from {4, 14, 21} to {13, 23, 30}, so they never meet 1 to 3 and stay
    // within 30.
    const bool held = row == 4 || row == 9;
    input.draws.push_back(
        {row, 20 + row,
         held ? std::vector<std::int32_t>{3, 1, 2}
              : std::vector<std::int32_t>{row + 3, row + 13, row + 20}});
  }
  input.combinations = {{1, {1, 2, 3}}};
  return input;
}

Speaking::Speaking(Language language) {
  SpeakLanguage(language == Language::Russian ? Language::Russian
                                              : Language::English);
}

// Goes back to English, not to the language set before, so these objects should not be nested.
Speaking::~Speaking() { SpeakLanguage(Language::English); }

}  // namespace prognoz::tests
