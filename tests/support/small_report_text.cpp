/*
 * Holds the whole expected report of one small case as two fixed texts, one for each language.
 * Both give the same figures in the same order, so a change in the report's rounding or layout has
 * to be made in both. The bytes are UTF-8, with en dashes in the ranges of rows and draws.
 */
#include "support/small_report_text.h"

namespace prognoz::tests {

std::string SmallReportInEnglish() {
  // Two combinations against three draws make 6 comparisons: combination 1 has 2, 1 and 1 hits,
  // combination 2 has 0, 2 and 1, which is 7 in all. Of the 56 possible draws, 10 give a
  // combination no hit, so chance gives 6 * 10 / 56 = 1.071 such cases, and the ratio is 1 / 1.071
  // = 0.9333. The average of all hits is 6 * 9 / 8 = 6.750.
  return "Lottery: 3 of 8\n"
         "Checked draws: 3 draws, rows 4–6, draw numbers 104–106\n"
         "Forecast: 2 combinations of 3 numbers\n"
         "A hit is a number of a combination that was drawn. \"By chance\" is "
         "what luck alone gives: the same forecast against draws made at "
         "random, every set of numbers as likely as any other, each draw on "
         "its own.\n"
         "Wins with 2 hits:\n"
         "  combination 1 (1, 2, 3), draw 104: 2 hits\n"
         "  combination 2 (3, 4, 5), draw 105: 2 hits\n"
         "Each combination is set against each checked draw, and each time "
         "counts once, by its hits, beside what chance gives on average and "
         "the ratio of the two.\n"
         "Hits  Seen  By chance   Ratio\n"
         "   0     1      1.071  0.9333\n"
         "   1     3      3.214  0.9333\n"
         "   2     2      1.607   1.244\n"
         "   3     0     0.1071       0\n"
         "All hits together: 7; by chance 6.750 on average, and 95 times in "
         "100 from 4 to 10.\n"
         "p, the chance that luck alone gives as many hits or more: 0.555 "
         "(exact).\n"
         "The forecast was not shown to be better than chance: luck alone may "
         "well do as much (p = 0.555).\n"
         "A lottery has no memory: a forecast that beat chance on past draws "
         "says nothing certain of the next draw.\n";
}

std::string SmallReportInRussian() {
  // The figures are the English ones with a decimal comma. Nouns change their form with the number
  // and the case: "2 совпадения" in the lines of wins, but "с 2 совпадениями" in their heading.
  // The first column is ten characters wide, the length of its heading, where the English one is
  // four.
  return "Лотерея: 3 из 8\n"
         "Проверенные тиражи: 3 тиража, строки 4–6, номера тиражей 104–106\n"
         "Прогноз: 2 комбинации по 3 числа\n"
         "Совпадение — число из комбинации, выпавшее в тираже. «Случайно» — "
         "то, что даёт одна удача: тот же прогноз против тиражей, выпавших "
         "наугад, где любой набор чисел так же вероятен, как любой другой, а "
         "каждый тираж не зависит от других.\n"
         "Выигрыши с 2 совпадениями:\n"
         "  комбинация 1 (1, 2, 3), тираж 104: 2 совпадения\n"
         "  комбинация 2 (3, 4, 5), тираж 105: 2 совпадения\n"
         "Каждая комбинация сравнивается с каждым проверенным тиражом; каждое "
         "такое сравнение считается один раз, по числу совпадений, рядом с "
         "тем, сколько их в среднем даёт случай, и отношением одного к "
         "другому.\n"
         "Совпадений  Было  Случайно  Отношение\n"
         "         0     1     1,071     0,9333\n"
         "         1     3     3,214     0,9333\n"
         "         2     2     1,607      1,244\n"
         "         3     0    0,1071          0\n"
         "Всего совпадений: 7; случайно в среднем 6,750, а в 95 случаях из 100 "
         "— от 4 до 10.\n"
         "p — вероятность, что одна удача даст столько совпадений или больше: "
         "0,555 (точно).\n"
         "Не доказано, что прогноз лучше случайного выбора: одна удача вполне "
         "может дать столько же (p = 0,555).\n"
         "У лотереи нет памяти: прогноз, превзошедший случай на прошлых "
         "тиражах, ничего не говорит наверняка о следующем тираже.\n";
}

}  // namespace prognoz::tests
