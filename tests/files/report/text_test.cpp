// The report's lines for standard output, whole, in both languages.
#include "files/report/text.h"

#include <gtest/gtest.h>

#include <string>

#include "files/report/report_case.h"
#include "support/small_report_text.h"

namespace prognoz {
namespace {

// A macro rather than a constant, so that it joins the string literals around it at compile time.
// It keeps the no-break spaces in figures such as 3.2 · 10⁻¹¹ visible in the source, where they
// would look like plain ones.
#define NBSP "\u00A0"

TEST(ReportText, SmallCaseInEnglish) {
  EXPECT_EQ(ReportText(tests::FiguresOf(tests::SmallReportInput()),
                       Language::English),
            tests::SmallReportInEnglish());
}

// Cyrillic letters take two bytes each in UTF-8, so columns padded by byte length would come out
// crooked under Russian headings. Comparing the whole text catches that.
TEST(ReportText, SmallCaseInRussianAlignsByCharacters) {
  // Must be built before ReportText runs and live until the text is made. Its destructor puts
  // English back for the tests that follow in the same process.
  const tests::Speaking russian(Language::Russian);
  EXPECT_EQ(ReportText(tests::FiguresOf(tests::SmallReportInput()),
                       Language::Russian),
            tests::SmallReportInRussian());
}

// A number held twice rules out the chance figures, so the table keeps only its Hits and Seen
// columns and the reason takes the place of p and the verdict.
TEST(ReportText, WithoutTheChanceModelOnlyTheObservedAndTheReason) {
  ReportInput input = tests::SmallReportInput();
  // 4 twice in draw 105 and in combination 2: 4 hits there.
  input.draws[1].numbers = {3, 4, 4};
  // The hits become 2 and 0, 1 and 4, 1 and 1, which add up to 9. The 4 comes from two 4s meeting
  // two 4s. The table ends at 3 hits, so its rows count five of the six comparisons and the sixth
  // gets a line of its own.
  input.combinations[1].numbers = {4, 4, 5};
  EXPECT_EQ(
      ReportText(tests::FiguresOf(input), Language::English),
      "Lottery: 3 of 8\n"
      "Checked draws: 3 draws, rows 4–6, draw numbers 104–106\n"
      "Forecast: 2 combinations of 3 numbers\n"
      "A hit is a number of a combination that was drawn. \"By chance\" is "
      "what luck alone gives: the same forecast against draws made at random, "
      "every set of numbers as likely as any other, each draw on its own.\n"
      "Wins with 3 or more hits:\n"
      "  combination 2 (4, 4, 5), draw 105: 4 hits\n"
      "Each combination is set against each checked draw, and each time counts "
      "once, by its hits, beside what chance gives on average and the ratio of "
      "the two.\n"
      "Hits  Seen\n"
      "   0     1\n"
      "   1     3\n"
      "   2     1\n"
      "   3     0\n"
      "All hits together: 9.\n"
      "Chance cannot be judged here: combination 2 holds 4 twice. No expected "
      "figures are given.\n"
      "Times a combination had more than 3 hits in a draw, which only repeated "
      "numbers give and no row of the table counts: 1.\n"
      "A lottery has no memory: a forecast that beat chance on past draws says "
      "nothing certain of the next draw.\n");
}

// The total alone decides here. A draw with 3 hits has chance 1/56, above the 1 in 100 that makes
// a class rare, so there is one check and the verdict repeats its p with an equals sign.
TEST(ReportText, ABetterForecastIsSaidToBeatChance) {
  // Six draws in which both combinations hit all three numbers. Each
  // number is held twice: Var[T] = 6 * (15/64 * 12 - 15/448 * 24). No class
  // is rare: the two combinations are one, q_3 = 1/56. The exact p is
  // (1/56)^6, the normal law's 4.6e-11 a figure no more.
  ReportInput input = tests::SmallReportInput();
  input.combinations[1].numbers = {1, 2, 3};
  input.draws.clear();
  // Row and draw number are the same here, since the lines compared below name neither. The total
  // is 6 draws * 2 combinations * 3 hits = 36, the most possible. By chance a combination has 3 *
  // 3 / 8 = 1.125 hits in a draw, and twelve such comparisons give 13.50.
  for (int row = 1; row <= 6; ++row)
    input.draws.push_back({row, row, {1, 2, 3}});
  const std::string text =
      ReportText(tests::FiguresOf(input), Language::English);
  // One search for the whole run of lines also fixes their order: the total, its p, the caution,
  // then the verdict. The leading newline makes the match begin at the start of a line.
  EXPECT_NE(text.find("\nAll hits together: 36; by chance 13.50 on average, "
                      "and 95 times in 100 from 6 to 20.\n"
                      "p, the chance that luck alone gives as many hits or "
                      "more: 3.2" NBSP "·" NBSP "10⁻¹¹ (exact).\n"
                      "Caution: a combination holds every number of a checked "
                      "draw, as a forecast written after its draws does; what "
                      "follows holds only if the forecast was made before "
                      "them.\n"
                      "The forecast did better than chance: luck alone does as "
                      "well less often than 5 times in 100 (p = 3.2" NBSP
                      "·" NBSP "10⁻¹¹).\n"),
            std::string::npos)
      << text;
}

// The total of 6 against 3.000 has p 0.066, which would not pass the 5 in 100 mark, so the better
// verdict rests on the two draws with 3 hits. With two checks made, the verdict gives a bound, p ≤
// 7.4 · 10⁻⁶, larger than the 2.7 · 10⁻⁶ of the best check.
TEST(ReportText, ARareClassDecidesAndAHeldDrawIsCautioned) {
  const ReportFigures figures = tests::FiguresOf(tests::HeldDrawsInput());
  // The By chance column is ten draws times the chance of each class among the 4060 sets of 3 from
  // 30. No hits has 2925 of those sets, so 10 * 2925 / 4060 = 7.204; 3 hits has one set, so
  // 0.002463, and the ratio is 2 / 0.002463 = 812.0. Draw 24 is named in the first caution because
  // it is the first one held; draw 29 is the "1 more time".
  EXPECT_EQ(
      ReportText(figures, Language::English),
      "Lottery: 3 of 30\n"
      "Checked draws: 10 draws, rows 1–10, draw numbers 21–30\n"
      "Forecast: 1 combination of 3 numbers\n"
      "A hit is a number of a combination that was drawn. \"By chance\" is "
      "what luck alone gives: the same forecast against draws made at random, "
      "every set of numbers as likely as any other, each draw on its own.\n"
      "Caution: combination 1 holds every number of draw 24, one of the "
      "checked draws, and a combination holds a checked draw whole 1 more "
      "time. A forecast written after its draws does this; check it only "
      "against the draws after it was made.\n"
      "Wins with 3 hits:\n"
      "  combination 1 (1, 2, 3), draw 24: 3 hits\n"
      "  combination 1 (1, 2, 3), draw 29: 3 hits\n"
      "Each combination is set against each checked draw, and each time counts "
      "once, by its hits, beside what chance gives on average and the ratio of "
      "the two.\n"
      "Hits  Seen  By chance  Ratio\n"
      "   0     8      7.204  1.110\n"
      "   1     0      2.594      0\n"
      "   2     0     0.1995      0\n"
      "   3     2   0.002463  812.0\n"
      "All hits together: 6; by chance 3.000 on average, and 95 times in 100 "
      "from 0 to 6.\n"
      "p, the chance that luck alone gives as many hits or more: 0.066 "
      "(exact).\n"
      "Rare wins, those chance gives in at most 1 draw in 100, checked on "
      "their own:\n"
      "  Draws with 3 hits: 2, where chance gives 0.002463 on average; p "
      "2.7" NBSP "·" NBSP
      "10⁻⁶\n"
      "Caution: a combination holds every number of a checked draw, as a "
      "forecast written after its draws does; what follows holds only if the "
      "forecast was made before them.\n"
      "The forecast did better than chance: luck alone does as well less often "
      "than 5 times in 100 (p ≤ 7.4" NBSP "·" NBSP
      "10⁻⁶). It was decided by 2 draws with 3 hits, where chance gives "
      "0.002463 on average.\n"
      "There were 2 checks, all hits together and 1 rare win, and of several "
      "checks one may come out well by luck alone; so the verdict's p allows "
      "for all of them and is above the best one's, 2.7" NBSP "·" NBSP
      "10⁻⁶.\n"
      "A lottery has no memory: a forecast that beat chance on past draws says "
      "nothing certain of the next draw.\n");
  // Built only after the English text is made, since that text must not be written while the
  // Russian words are installed. The figures themselves are shared by both languages.
  const tests::Speaking inRussian(Language::Russian);
  const std::string russian = ReportText(figures, Language::Russian);
  // Beyond the words, Russian changes the decimal point to a comma and widens the first column to
  // its longer heading. The noun also follows its place in the sentence: "3 совпадения" in a win,
  // but "с 3 совпадениями" in the heading.
  EXPECT_EQ(
      russian,
      "Лотерея: 3 из 30\n"
      "Проверенные тиражи: 10 тиражей, строки 1–10, номера тиражей 21–30\n"
      "Прогноз: 1 комбинация по 3 числа\n"
      "Совпадение — число из комбинации, выпавшее в тираже. «Случайно» — то, "
      "что даёт одна удача: тот же прогноз против тиражей, выпавших наугад, "
      "где любой набор чисел так же вероятен, как любой другой, а каждый тираж "
      "не зависит от других.\n"
      "Внимание: комбинация 1 содержит все числа тиража 24 из проверенных, и "
      "ещё 1 раз комбинация целиком содержит проверенный тираж. Так выглядит "
      "прогноз, написанный после своих тиражей; проверяйте его только на "
      "тиражах после того, как он составлен.\n"
      "Выигрыши с 3 совпадениями:\n"
      "  комбинация 1 (1, 2, 3), тираж 24: 3 совпадения\n"
      "  комбинация 1 (1, 2, 3), тираж 29: 3 совпадения\n"
      "Каждая комбинация сравнивается с каждым проверенным тиражом; каждое "
      "такое сравнение считается один раз, по числу совпадений, рядом с тем, "
      "сколько их в среднем даёт случай, и отношением одного к другому.\n"
      "Совпадений  Было  Случайно  Отношение\n"
      "         0     8     7,204      1,110\n"
      "         1     0     2,594          0\n"
      "         2     0    0,1995          0\n"
      "         3     2  0,002463      812,0\n"
      "Всего совпадений: 6; случайно в среднем 3,000, а в 95 случаях из 100 — "
      "от 0 до 6.\n"
      "p — вероятность, что одна удача даст столько совпадений или больше: "
      "0,066 (точно).\n"
      "Редкие выигрыши — те, что случай даёт не чаще чем в 1 тираже из 100, — "
      "проверены отдельно:\n"
      "  Тиражей с 3 совпадениями: 2, а случай даёт в среднем 0,002463; p "
      "2,7" NBSP "·" NBSP
      "10⁻⁶\n"
      "Внимание: комбинация содержит все числа проверенного тиража, как "
      "прогноз, написанный после своих тиражей; сказанное дальше верно, только "
      "если прогноз составлен до них.\n"
      "Прогноз оказался лучше случайного выбора: одна удача даёт столько же "
      "реже чем в 5 случаях из 100 (p ≤ 7,4" NBSP "·" NBSP
      "10⁻⁶). Это решили 2 тиража с 3 совпадениями, а случай даёт в среднем "
      "0,002463.\n"
      "Проверок было 2 — все совпадения вместе и 1 редкий выигрыш, — а из "
      "нескольких проверок одна может удаться и случайно; поэтому p вердикта "
      "учитывает их все и больше, чем у лучшей из них, 2,7" NBSP "·" NBSP
      "10⁻⁶.\n"
      "У лотереи нет памяти: прогноз, превзошедший случай на прошлых тиражах, "
      "ничего не говорит наверняка о следующем тираже.\n");
}

// Every count in the opening lines is 1, so a plural left in any of them shows. The ranges must
// shrink too: "row 4" and not "rows 4–4".
TEST(ReportText, OneDrawAndOneCombinationAreNamedInTheSingular) {
  ReportInput input = tests::SmallReportInput();
  input.draws.resize(1);
  input.combinations.resize(1);
  // Has to agree with the length of `numbers` set on the next line, because the hit count reads
  // that many entries. The 2 is in draw 104, {1 2 6}, so the combination is drawn whole and its
  // single hit is listed as a win.
  input.numbersPerCombination = 1;
  input.combinations[0].numbers = {2};
  const std::string english =
      ReportText(tests::FiguresOf(input), Language::English);
  // Cuts the text just before the explanation of a hit. If that line were missing, find would give
  // npos and substr the whole text, so the comparison would fail and show it.
  EXPECT_EQ(english.substr(0, english.find("\nA hit")),
            "Lottery: 3 of 8\n"
            "Checked draws: 1 draw, row 4, draw number 104\n"
            "Forecast: 1 combination of 1 number");
  EXPECT_NE(english.find("\nWins with 1 hit:\n"
                         "  combination 1 (2), draw 104: 1 hit\n"),
            std::string::npos)
      << english;
  const tests::Speaking inRussian(Language::Russian);
  const std::string russian =
      ReportText(tests::FiguresOf(input), Language::Russian);
  EXPECT_EQ(russian.substr(0, russian.find("\nСовпадение —")),
            "Лотерея: 3 из 8\n"
            "Проверенные тиражи: 1 тираж, строка 4, номер тиража 104\n"
            "Прогноз: 1 комбинация по 1 числу");
  EXPECT_NE(russian.find("\nВыигрыши с 1 совпадением:\n"
                         "  комбинация 1 (2), тираж 104: 1 совпадение\n"),
            std::string::npos)
      << russian;
}

// The counts that choose a Russian word's form, and a combination longer
// than the numbers compared.
TEST(ReportText, CountsTakeTheirFormsAndLongCombinationsSaySo) {
  struct Case {
    int draws;
    int numbers;
    const char* english;
    const char* russian;
  };
  // Russian picks the form by the last digits, with the teens apart. 2 takes "тиража", while 21
  // ends in 1 and takes the singular "тираж", though its rows and draw numbers stay plural as a
  // range. 3 takes "числа", but 12 takes "чисел" despite ending in 2. English has plain plurals
  // for all of these.
  const Case cases[] = {
      {2, 3,
       "Checked draws: 2 draws, rows 1–2, draw numbers 1–2\n"
       "Forecast: 1 combination of 3 numbers",
       "Проверенные тиражи: 2 тиража, строки 1–2, номера тиражей 1–2\n"
       "Прогноз: 1 комбинация по 3 числа"},
      {21, 12,
       "Checked draws: 21 draws, rows 1–21, draw numbers 1–21\n"
       "Forecast: 1 combination of 12 numbers, the first 10 compared with "
       "the draws",
       "Проверенные тиражи: 21 тираж, строки 1–21, номера тиражей 1–21\n"
       "Прогноз: 1 комбинация по 12 чисел, с тиражами сравниваются первые "
       "10"},
  };
  for (const Case& c : cases) {
    ReportInput input = tests::SmallReportInput();
    // The combinations below reach 22, past the small case's range of 8.
    input.numberRange = 40;
    input.draws.clear();
    for (int row = 1; row <= c.draws; ++row)
      input.draws.push_back({row, row, {1, 2, 3}});
    input.combinations.resize(1);
    input.numbersPerCombination = c.numbers;
    input.combinations[0].numbers.clear();
    // Gives 11, 12 and so on, up to 22 for twelve numbers, so nothing meets the draws' {1 2 3} and
    // no win or held draw comes into the report. The list is as long as numbersPerCombination,
    // which the hit count relies on.
    for (int x = 1; x <= c.numbers; ++x)
      input.combinations[0].numbers.push_back(x + 10);
    const ReportFigures figures = tests::FiguresOf(input);
    const std::string english = ReportText(figures, Language::English);
    // Skips the lottery line, which is the same in both cases. The length passed to substr is
    // therefore counted from `start` and not from the beginning of the text.
    const std::size_t start = english.find('\n') + 1;
    EXPECT_EQ(english.substr(start, english.find("\nA hit") - start),
              c.english);
    // Lives for one pass of the loop, so English is back before the next case writes its English
    // text.
    const tests::Speaking inRussian(Language::Russian);
    const std::string russian = ReportText(figures, Language::Russian);
    // Both find and substr count bytes, so the cut falls correctly in Cyrillic text too.
    const std::size_t from = russian.find('\n') + 1;
    EXPECT_EQ(russian.substr(from, russian.find("\nСовпадение —") - from),
              c.russian);
  }
}

}  // namespace
}  // namespace prognoz
