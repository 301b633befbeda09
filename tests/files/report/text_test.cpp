// The report's lines for standard output, whole, in both languages.
#include "files/report/text.h"

#include <gtest/gtest.h>

#include <string>

#include "files/report/report_case.h"
#include "support/small_report_text.h"

namespace prognoz {
namespace {

#define NBSP "\u00A0"

TEST(ReportText, SmallCaseInEnglish) {
  EXPECT_EQ(ReportText(tests::FiguresOf(tests::SmallReportInput()),
                       Language::English),
            tests::SmallReportInEnglish());
}

TEST(ReportText, SmallCaseInRussianAlignsByCharacters) {
  const tests::Speaking russian(Language::Russian);
  EXPECT_EQ(ReportText(tests::FiguresOf(tests::SmallReportInput()),
                       Language::Russian),
            tests::SmallReportInRussian());
}

TEST(ReportText, WithoutTheChanceModelOnlyTheObservedAndTheReason) {
  ReportInput input = tests::SmallReportInput();
  // 4 twice in draw 105 and in combination 2: 4 hits there.
  input.draws[1].numbers = {3, 4, 4};
  input.combinations[1].numbers = {4, 4, 5};
  EXPECT_EQ(ReportText(tests::FiguresOf(input), Language::English),
            "Lottery: 3 of 8\n"
            "Checked draws: rows 4–6, draw numbers 104–106, 3 draws\n"
            "Forecast: 2 combinations of 3 numbers, 3 compared\n"
            "Wins with 3 or more hits:\n"
            "  combination 2 (4, 4, 5), draw 105: 4 hits\n"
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
  // number is held twice: Var[T] = 6 * (15/64 * 12 - 15/448 * 24). No class
  // is rare: the two combinations are one, q_3 = 1/56. The exact p is
  // (1/56)^6, the normal law's 4.6e-11 a figure no more.
  ReportInput input = tests::SmallReportInput();
  input.combinations[1].numbers = {1, 2, 3};
  input.draws.clear();
  for (int row = 1; row <= 6; ++row)
    input.draws.push_back({row, row, {1, 2, 3}});
  const std::string text =
      ReportText(tests::FiguresOf(input), Language::English);
  EXPECT_NE(text.find("\nTotal matches: 36; expected by chance 13.50, sd "
                      "3.472, z 6.48, p 3.2" NBSP "·" NBSP "10⁻¹¹ (exact)\n"
                      "Observed / expected 2.667; chance alone gives "
                      "0.4444–1.481 in 95 % of runs\n"
                      "The forecast did better than chance at the 5 % level "
                      "(p = 3.2" NBSP "·" NBSP "10⁻¹¹).\n"),
            std::string::npos)
      << text;
}

TEST(ReportText, ARareClassDecidesAndAHeldDrawIsCautioned) {
  const ReportFigures figures = tests::FiguresOf(tests::HeldDrawsInput());
  EXPECT_EQ(
      ReportText(figures, Language::English),
      "Lottery: 3 of 30\n"
      "Checked draws: rows 1–10, draw numbers 21–30, 10 draws\n"
      "Forecast: 1 combination of 3 numbers, 3 compared\n"
      "Caution: combination 1 holds every number of draw 24, one of the "
      "checked draws, and so does 1 more pair. A forecast written after its "
      "draws shows this; check it only against the draws after it was "
      "made.\n"
      "Wins with 3 hits:\n"
      "  combination 1 (1, 2, 3), draw 24: 3 hits\n"
      "  combination 1 (1, 2, 3), draw 29: 3 hits\n"
      "Hits  Observed  Expected by chance  Observed / expected\n"
      "   0         8               7.204                1.110\n"
      "   1         0               2.594                    0\n"
      "   2         0              0.1995                    0\n"
      "   3         2            0.002463                812.0\n"
      "Total matches: 6; expected by chance 3.000, sd 1.585, z 1.89, p "
      "0.066 (exact)\n"
      "Observed / expected 2.000; chance alone gives 0–2.000 in 95 % of "
      "runs\n"
      "Draws with 3 hits: 2; expected by chance 0.002463, p 2.7" NBSP "·" NBSP
      "10⁻⁶\n"
      "The forecast did better than chance at the 5 % level (p ≤ 7.4" NBSP
      "·" NBSP
      "10⁻⁶): 2 draws with 3 hits, 0.002463 expected by chance.\n"
      "A lottery has no memory: a forecast that beat chance on past draws "
      "says nothing certain of the next draw.\n");
  const tests::Speaking inRussian(Language::Russian);
  const std::string russian = ReportText(figures, Language::Russian);
  for (const char* line :
       {"\nВнимание: комбинация 1 содержит все числа тиража 24 из "
        "проверенных, и ещё 1 такая пара. Так выглядит прогноз, написанный "
        "после своих тиражей; проверяйте его только на тиражах после того, "
        "как он составлен.\n",
        "\nТиражей с 3 совпадениями: 2; случайно ожидается 0,002463, p "
        "2,7" NBSP "·" NBSP "10⁻⁶\n",
        "\nПрогноз оказался лучше случайного выбора на уровне 5 % (p ≤ "
        "7,4" NBSP "·" NBSP "10⁻⁶): тиражей с 3 совпадениями — 2, а "
        "случайно ожидается 0,002463.\n"})
    EXPECT_NE(russian.find(line), std::string::npos) << line << russian;
}

TEST(ReportText, OneDrawAndOneCombinationAreNamedInTheSingular) {
  ReportInput input = tests::SmallReportInput();
  input.draws.resize(1);
  input.combinations.resize(1);
  input.numbersPerCombination = 1;
  input.combinations[0].numbers = {2};
  const std::string english =
      ReportText(tests::FiguresOf(input), Language::English);
  EXPECT_EQ(english.substr(0, english.find("\nHits")),
            "Lottery: 3 of 8\n"
            "Checked draws: row 4, draw number 104, 1 draw\n"
            "Forecast: 1 combination of 1 number, 1 compared\n"
            "Wins with 1 hit:\n"
            "  combination 1 (2), draw 104: 1 hit");
  const tests::Speaking inRussian(Language::Russian);
  const std::string russian =
      ReportText(tests::FiguresOf(input), Language::Russian);
  EXPECT_EQ(russian.substr(0, russian.find("\nСовпадений")),
            "Лотерея: 3 из 8\n"
            "Проверенные тиражи: строка 4, номер тиража 104, всего тиражей: "
            "1\n"
            "Прогноз: комбинаций: 1, чисел в комбинации: 1, сравниваются: 1\n"
            "Выигрыши с 1 совпадением:\n"
            "  комбинация 1 (2), тираж 104, совпадений: 1");
}

}  // namespace
}  // namespace prognoz
