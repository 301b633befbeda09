#include "support/small_report_text.h"

namespace prognoz::tests {

std::string SmallReportInEnglish() {
  return "Lottery: 3 of 8\n"
         "Checked draws: rows 4–6, draw numbers 104–106, 3 draws\n"
         "Forecast: 2 combinations of 3 numbers, 3 compared\n"
         "Wins with 2 hits:\n"
         "  combination 1 (1, 2, 3), draw 104: 2 hits\n"
         "  combination 2 (3, 4, 5), draw 105: 2 hits\n"
         "Hits  Observed  Expected by chance  Observed / expected\n"
         "   0         1               1.071               0.9333\n"
         "   1         3               3.214               0.9333\n"
         "   2         2               1.607                1.244\n"
         "   3         0              0.1071                    0\n"
         "Total matches: 7; expected by chance 6.750, sd 1.677, z 0.15, p "
         "0.555 (exact)\n"
         "Observed / expected 1.037; chance alone gives 0.5926–1.481 in 95 % "
         "of runs\n"
         "The forecast was not shown to be better than chance (p = 0.555).\n"
         "A lottery has no memory: a forecast that beat chance on past draws "
         "says nothing certain of the next draw.\n";
}

std::string SmallReportInRussian() {
  return "Лотерея: 3 из 8\n"
         "Проверенные тиражи: строки 4–6, номера тиражей 104–106, всего "
         "тиражей: 3\n"
         "Прогноз: комбинаций: 2, чисел в комбинации: 3, сравниваются: 3\n"
         "Выигрыши с 2 совпадениями:\n"
         "  комбинация 1 (1, 2, 3), тираж 104, совпадений: 2\n"
         "  комбинация 2 (3, 4, 5), тираж 105, совпадений: 2\n"
         "Совпадений  Наблюдалось  Ожидается при случайном выборе  "
         "Наблюдалось / ожидается\n"
         "         0            1                           1,071         "
         "          0,9333\n"
         "         1            3                           3,214         "
         "          0,9333\n"
         "         2            2                           1,607         "
         "           1,244\n"
         "         3            0                          0,1071         "
         "               0\n"
         "Всего совпадений: 7; ожидается при случайном выборе 6,750, ст. откл. "
         "1,677, z 0,15, p 0,555 (точно)\n"
         "Наблюдалось / ожидается 1,037; случай сам по себе даёт 0,5926–1,481 "
         "в 95 % серий\n"
         "Не доказано, что прогноз лучше случайного выбора (p = 0,555).\n"
         "У лотереи нет памяти: прогноз, превзошедший случай на прошлых "
         "тиражах, ничего не говорит наверняка о следующем тираже.\n";
}

}  // namespace prognoz::tests
