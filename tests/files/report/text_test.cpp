// The report's lines for standard output, whole, in both languages.
#include "files/report/text.h"

#include <gtest/gtest.h>

#include "files/report/report_case.h"
#include "support/small_report_text.h"

namespace prognoz {
namespace {

TEST(ReportText, SmallCaseInEnglish) {
  EXPECT_EQ(ReportText(tests::FiguresOf(tests::SmallReportInput()),
                       ReportLanguage::English),
            tests::SmallReportInEnglish());
}

TEST(ReportText, SmallCaseInRussianAlignsByCharacters) {
  EXPECT_EQ(ReportText(tests::FiguresOf(tests::SmallReportInput()),
                       ReportLanguage::Russian),
            tests::SmallReportInRussian());
}

TEST(ReportText, WithoutTheChanceModelOnlyTheObservedAndTheReason) {
  ReportInput input = tests::SmallReportInput();
  // 4 twice in draw 105 and in combination 2: 4 hits there.
  input.draws[1].numbers = {3, 4, 4};
  input.combinations[1].numbers = {4, 4, 5};
  EXPECT_EQ(ReportText(tests::FiguresOf(input), ReportLanguage::English),
            "Lottery: 3 of 8\n"
            "Checked draws: rows 4–6, draw numbers 104–106, 3 draws\n"
            "Forecast: 2 combinations of 3 numbers, 3 compared\n"
            "Hits  Observed\n"
            "   0         1\n"
            "   1         3\n"
            "   2         1\n"
            "   3         0\n"
            "Total matches: 9\n"
            "Chance cannot be judged here: combination 2 holds 4 twice. No "
            "expected figures are given.\n"
            "Pairs with more than 3 hits through repeated numbers, counted in "
            "no class: 1.\n"
            "A lottery has no memory: a forecast that beat chance on past "
            "draws says nothing certain of the next draw.\n");
}

TEST(ReportText, ABetterForecastIsSaidToBeatChance) {
  // Six draws in which both combinations hit all three numbers. Each
  // number is held twice: Var[T] = 6 * (15/64 * 12 - 15/448 * 24).
  ReportInput input = tests::SmallReportInput();
  input.combinations[1].numbers = {1, 2, 3};
  input.draws.clear();
  for (int row = 1; row <= 6; ++row)
    input.draws.push_back({row, row, {1, 2, 3}});
  const std::string text =
      ReportText(tests::FiguresOf(input), ReportLanguage::English);
  EXPECT_NE(text.find("\nTotal matches: 36; expected by chance 13.50, sd "
                      "3.472, z 6.48, p < 0.001\n"
                      "The forecast did better than chance at the 5 % level: "
                      "its total matches lie above what random combinations "
                      "give (p < 0.001).\n"),
            std::string::npos)
      << text;
}

TEST(ReportText, OneDrawAndOneCombinationAreNamedInTheSingular) {
  ReportInput input = tests::SmallReportInput();
  input.draws.resize(1);
  input.combinations.resize(1);
  input.numbersPerCombination = 1;
  input.combinations[0].numbers = {2};
  const std::string english =
      ReportText(tests::FiguresOf(input), ReportLanguage::English);
  EXPECT_EQ(english.substr(0, english.find("\nHits")),
            "Lottery: 3 of 8\n"
            "Checked draws: row 4, draw number 104, 1 draw\n"
            "Forecast: 1 combination of 1 number, 1 compared");
  const std::string russian =
      ReportText(tests::FiguresOf(input), ReportLanguage::Russian);
  EXPECT_EQ(russian.substr(0, russian.find("\nСовпадений")),
            "Лотерея: 3 из 8\n"
            "Проверенные тиражи: строка 4, номер тиража 104, всего тиражей: "
            "1\n"
            "Прогноз: комбинаций: 1, чисел в комбинации: 1, сравниваются: 1");
}

}  // namespace
}  // namespace prognoz
