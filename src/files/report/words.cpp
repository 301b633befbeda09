#include "files/report/words.h"

#include "files/report/numbers.h"

namespace prognoz {
namespace {

constexpr ReportWords EnglishWords{
    "en",
    PlainNumbers,
    EnglishAmounts,
    "Did the forecast beat chance?",
    "Lottery",
    "Checked draws",
    "Forecast",
    "Files",
    "Hits against chance",
    "Every pair of a combination and a checked draw counts once, in the "
    "class of its hits. Chance is a forecast of the same shape against "
    "draws taken at random: every set of numbers equally likely, each draw "
    "independent of the others and of the forecast.",
    "Hits",
    "Observed",
    "Expected by chance",
    "Observed / expected",
    "Total matches",
    "expected by chance",
    "sd",
    "Standard deviation",
    "z",
    "p (one-sided)",
    "A lottery has no memory: a forecast that beat chance on past draws says "
    "nothing certain of the next draw.",
    "Combinations with 2 or more hits, draw by draw",
    "No combination can have more than 1 hit.",
    "Draw number",
    "Combinations",
    "Pairs of combination and draw per hit class (logarithmic scale)",
    "Hits",
    "Pairs",
    "How often each number was drawn",
    "Number",
    "Times drawn",
    "The 20 best combinations by total matches",
    "Combination",
    "Numbers",
    "Matches",
    "Best hits",
    "In draws",
    "Hit classes above 1",
    "Total",
    "Average per draw",
    "Draw number",
    "Rare wins",
    "A class of hits is rare when chance gives a draw a pair of that class "
    "or above at most once in 100 draws. For each rare class: the checked "
    "draws in which some combination reached it, the most such draws chance "
    "gives on average, and p, which bounds from above the chance of as many "
    "such draws or more.",
    "No class of hits is rare enough here to be tested on its own.",
    "Draws with such a win",
    "At most by chance",
    "Matches above chance, summed draw by draw",
    "Matches less expected",
    "±2 sd of chance",
    "The band holds draw by draw: at each draw it is ±2 standard deviations "
    "of chance for the draws so far, so chance alone crosses it now and "
    "then.",
};

constexpr ReportWords RussianWords{
    "ru",
    RussianNumbers,
    RussianNumbers,
    "Лучше ли прогноз случайного выбора?",
    "Лотерея",
    "Проверенные тиражи",
    "Прогноз",
    "Файлы",
    "Совпадения и случай",
    "Каждая пара «комбинация — проверенный тираж» учитывается один раз, в "
    "классе своего числа совпадений. Случай — это прогноз того же вида "
    "против тиражей, выпавших наугад: любой набор чисел равновероятен, "
    "каждый тираж не зависит от других и от прогноза.",
    "Совпадений",
    "Наблюдалось",
    "Ожидается при случайном выборе",
    "Наблюдалось / ожидается",
    "Всего совпадений",
    "ожидается при случайном выборе",
    "ст. откл.",
    "Стандартное отклонение",
    "z",
    "p (одностороннее)",
    "У лотереи нет памяти: прогноз, превзошедший случай на прошлых тиражах, "
    "ничего не говорит наверняка о следующем тираже.",
    "Комбинации с 2 и более совпадениями по тиражам",
    "Ни у одной комбинации не может быть больше 1 совпадения.",
    "Номер тиража",
    "Комбинаций",
    "Пары «комбинация — тираж» по классам совпадений (логарифмическая "
    "шкала)",
    "Совпадений",
    "Пар",
    "Сколько раз выпало каждое число",
    "Число",
    "Выпало раз",
    "20 лучших комбинаций по сумме совпадений",
    "Комбинация",
    "Числа",
    "Совпадений",
    "Лучший результат",
    "В тиражах",
    "Классы совпадений выше 1",
    "Всего",
    "В среднем на тираж",
    "Номер тиража",
    "Редкие выигрыши",
    "Класс совпадений редкий, если случай даёт тиражу пару этого класса или "
    "выше не чаще раза на 100 тиражей. Для каждого редкого класса — "
    "проверенные тиражи, в которых его достигла хотя бы одна комбинация, "
    "наибольшее среднее число таких тиражей при случае и p — оценка сверху "
    "вероятности стольких таких тиражей или больше.",
    "Ни один класс совпадений здесь не настолько редок, чтобы проверять его "
    "отдельно.",
    "Тиражей с таким выигрышем",
    "Случайно не больше",
    "Совпадения сверх ожидаемых, нарастающим итогом по тиражам",
    "Совпадения минус ожидаемые",
    "±2 ст. откл. случая",
    "Полоса верна для каждого тиража в отдельности: на каждом тираже это "
    "±2 стандартных отклонения случая для тиражей до него, поэтому и один "
    "случай время от времени выходит за неё.",
};

bool English(ReportLanguage language) {
  return language == ReportLanguage::English;
}

// "4–6", or "4" when the span holds one.
std::string Span(std::int64_t first, std::int64_t last) {
  if (first == last) return IntegerText(first);
  return IntegerText(first) + "–" + IntegerText(last);
}

// `count` and the English word for one or for many.
std::string Counted(std::int64_t count, const char* one, const char* many) {
  return CountText(count, PlainNumbers) + " " + (count == 1 ? one : many);
}

NumberStyle StyleOf(ReportLanguage language) {
  return WordsFor(language).numberStyle;
}

// "with 6 hits", "with 5 or more hits"; in Russian the same after "с".
std::string WithHits(int hits, bool orMore, ReportLanguage language) {
  const std::string h = IntegerText(hits);
  if (English(language))
    return "with " + h +
           (orMore      ? " or more hits"
            : hits == 1 ? " hit"
                        : " hits");
  return "с " + h +
         (orMore      ? " и более совпадениями"
          : hits == 1 ? " совпадением"
                      : " совпадениями");
}

// The numbers of a combination: "3, 11, 17, 25, 38, 44".
std::string NumbersText(const std::vector<std::int32_t>& numbers) {
  std::string text;
  for (const std::int32_t number : numbers) {
    if (!text.empty()) text += ", ";
    text += IntegerText(number);
  }
  return text;
}

// "the draw in row 5 (draw 1234)".
std::string DrawPlace(const ChanceModelVerdict& verdict,
                      ReportLanguage language) {
  const std::string row = IntegerText(verdict.row);
  const std::string number = IntegerText(verdict.drawNumber);
  return English(language) ? "the draw in row " + row + " (draw " + number + ")"
                           : "тираж из строки " + row + " (№ " + number + ")";
}

// The rare class that decided the verdict: "3 draws with 6 hits, at most
// 0.0002860 expected by chance".
std::string DecidingTestText(const RareWinTest& test, int topClass,
                             ReportLanguage language) {
  const NumberStyle style = StyleOf(language);
  const std::string with = WithHits(test.hits, test.hits < topClass, language);
  const std::string most = FigureText(test.expectedAtMost, style);
  return English(language)
             ? Counted(test.draws, "draw", "draws") + " " + with +
                   ", at most " + most + " expected by chance"
             : "тиражей " + with + " — " + CountText(test.draws, style) +
                   ", а случайно ожидается не больше " + most;
}

}  // namespace

const ReportWords& WordsFor(ReportLanguage language) {
  return English(language) ? EnglishWords : RussianWords;
}

std::string LotteryText(const LotteryFigures& lottery,
                        ReportLanguage language) {
  return IntegerText(lottery.numbersPerDraw) +
         (English(language) ? " of " : " из ") +
         IntegerText(lottery.numberRange);
}

std::string RangeText(const RangeFigures& range, ReportLanguage language) {
  const std::string rows = Span(range.fromRow, range.toRow);
  const std::string numbers = Span(range.firstDrawNumber, range.lastDrawNumber);
  const std::string count = CountText(range.checkedDraws, StyleOf(language));
  if (range.checkedDraws == 0) return English(language) ? "none" : "нет";
  const bool one = range.checkedDraws == 1;
  if (English(language)) {
    return (one ? "row " : "rows ") + rows +
           (one ? ", draw number " : ", draw numbers ") + numbers + ", " +
           Counted(range.checkedDraws, "draw", "draws");
  }
  return (one ? "строка " : "строки ") + rows +
         (one ? ", номер тиража " : ", номера тиражей ") + numbers +
         ", всего тиражей: " + count;
}

std::string ForecastText(const ForecastFigures& forecast,
                         ReportLanguage language) {
  const std::string count = CountText(forecast.combinations, StyleOf(language));
  const std::string size = IntegerText(forecast.numbersPerCombination);
  const std::string compared = IntegerText(forecast.comparedNumbers);
  return English(language)
             ? Counted(forecast.combinations, "combination", "combinations") +
                   " of " +
                   Counted(forecast.numbersPerCombination, "number",
                           "numbers") +
                   ", " + compared + " compared"
             : "комбинаций: " + count + ", чисел в комбинации: " + size +
                   ", сравниваются: " + compared;
}

std::string ChanceModelReason(const ChanceModelVerdict& verdict,
                              const LotteryFigures& lottery,
                              ReportLanguage language) {
  const bool english = English(language);
  const std::string number = IntegerText(verdict.number);
  const std::string row = IntegerText(verdict.row);
  const std::string range = "1.." + IntegerText(lottery.numberRange);
  const std::string outside = english ? ", outside " + range : " вне " + range;
  switch (verdict.fault) {
    case ChanceFault::None:
      return "";
    case ChanceFault::DrawShape:
      if (verdict.number < 1)
        return english ? "the history gives " + number + " numbers per draw"
                       : "в тираже чисел: " + number;
      return english ? "a draw of " + number +
                           " distinct numbers does not fit in " + range
                     : number + " разных чисел тиража не умещаются в " + range;
    case ChanceFault::ComparedShape:
      return english ? number +
                           " distinct compared numbers of a combination do "
                           "not fit in " +
                           range
                     : number +
                           " разных сравниваемых чисел комбинации не "
                           "умещаются в " +
                           range;
    case ChanceFault::CombinationOutside:
      return (english ? "combination " + row + " holds "
                      : "комбинация " + row + " содержит ") +
             number + outside;
    case ChanceFault::CombinationRepeat:
      return english ? "combination " + row + " holds " + number + " twice"
                     : "комбинация " + row + " содержит " + number + " дважды";
    case ChanceFault::DrawSize:
      return english
                 ? DrawPlace(verdict, language) + " holds " + number +
                       " numbers, not " + IntegerText(lottery.numbersPerDraw)
                 : DrawPlace(verdict, language) + ": чисел в нём " + number +
                       " вместо " + IntegerText(lottery.numbersPerDraw);
    case ChanceFault::DrawOutside:
      return DrawPlace(verdict, language) +
             (english ? " holds " : " содержит ") + number + outside;
    case ChanceFault::DrawRepeat:
      return DrawPlace(verdict, language) +
             (english ? " holds " + number + " twice"
                      : " содержит " + number + " дважды");
  }
  return "";
}

std::string VerdictSentence(const ReportFigures& figures,
                            ReportLanguage language) {
  const bool english = English(language);
  if (!figures.verdict) {
    const std::string reason =
        ChanceModelReason(figures.chanceModel, figures.lottery, language);
    return english ? "Chance cannot be judged here: " + reason +
                         ". No expected figures are given."
                   : "Сравнить со случаем нельзя: " + reason +
                         ". Ожидаемые значения не приводятся.";
  }
  const CombinedVerdict& verdict = *figures.verdict;
  const std::string p = PValueText(verdict.p, StyleOf(language));
  const std::string equation = (p.starts_with('<') ? "p " : "p = ") + p;
  std::string sentence;
  if (verdict.Better()) {
    sentence = english ? "The forecast did better than chance at the 5 % "
                         "level (" +
                             equation + ")"
                       : "Прогноз оказался лучше случайного выбора на "
                         "уровне 5 % (" +
                             equation + ")";
  } else {
    sentence = english
                   ? "The forecast was not shown to be better than chance (" +
                         equation + ")"
                   : "Не доказано, что прогноз лучше случайного выбора (" +
                         equation + ")";
  }
  for (const RareWinTest& test : figures.rareWins)
    if (test.hits == verdict.decidedBy)
      sentence += ": " + DecidingTestText(test, figures.topClass, language);
  return sentence + ".";
}

std::string HitsLabel(int hits, bool orMore, ReportLanguage language) {
  if (!orMore) return IntegerText(hits);
  return IntegerText(hits) + (English(language) ? " or more" : " и более");
}

std::string RareClassTitle(const RareWinTest& test, int topClass,
                           ReportLanguage language) {
  return (English(language) ? "Draws " : "Тиражей ") +
         WithHits(test.hits, test.hits < topClass, language);
}

std::string RareWinText(const RareWinTest& test, int topClass,
                        ReportLanguage language) {
  const NumberStyle style = StyleOf(language);
  const std::string draws = CountText(test.draws, style);
  const std::string most = FigureText(test.expectedAtMost, style);
  const std::string p = PValueText(test.p, style);
  return RareClassTitle(test, topClass, language) + ": " + draws +
         (English(language) ? "; at most " + most + " by chance, p "
                            : "; случайно не больше " + most + ", p ") +
         p;
}

std::string VerdictNote(const ReportFigures& figures, ReportLanguage language) {
  const std::string tests =
      IntegerText(static_cast<std::int64_t>(figures.rareWins.size()) + 1);
  return English(language)
             ? "The verdict weighs " + tests +
                   " tests, the total matches and each rare class: its p is "
                   "the smallest p of them times " +
                   tests +
                   " (at most 1), so that a lucky class alone does not "
                   "pass for skill."
             : "Проверок в вердикте: " + tests +
                   " — сумма совпадений и каждый редкий класс; его p — "
                   "наименьшее из их p, умноженное на " +
                   tests +
                   " (не больше 1), чтобы один удачный класс не сошёл за "
                   "умение.";
}

std::string TopWinsHeading(const ReportFigures& figures,
                           ReportLanguage language) {
  const bool orMore =
      figures.topWinHits < figures.topClass || figures.aboveTopClass > 0;
  return (English(language) ? "Wins " : "Выигрыши ") +
         WithHits(figures.topWinHits, orMore, language);
}

std::string TopWinsNone(const ReportFigures& figures, ReportLanguage language) {
  const std::string h = IntegerText(figures.topWinHits);
  const bool orMore = figures.topWinHits < figures.topClass;
  return English(language)
             ? "No combination had " + h + (orMore ? " or more" : "") +
                   (figures.topWinHits == 1 ? " hit" : " hits") +
                   " in a checked draw."
             : "Ни у одной комбинации не было " + h +
                   (orMore ? " и более" : "") +
                   (figures.topWinHits == 1 ? " совпадения" : " совпадений") +
                   " в проверенном тираже.";
}

std::string TopWinText(const ReportFigures& figures, const TopWinFigures& win,
                       ReportLanguage language) {
  const CombinationFigures& combination = figures.combinations[win.combination];
  const std::string row = IntegerText(combination.row);
  const std::string numbers = NumbersText(combination.numbers);
  const std::string draw = IntegerText(win.drawNumber);
  return English(language)
             ? "combination " + row + " (" + numbers + "), draw " + draw +
                   ": " + Counted(win.hits, "hit", "hits")
             : "комбинация " + row + " (" + numbers + "), тираж " + draw +
                   ", совпадений: " + IntegerText(win.hits);
}

std::string HeldDrawCaution(const ReportFigures& figures,
                            ReportLanguage language) {
  const HeldDrawFigures& held = figures.heldDraws;
  if (held.pairs == 0) return "";
  const std::string row = IntegerText(held.combinationRow);
  const std::string draw = IntegerText(held.drawNumber);
  const std::int64_t more = held.pairs - 1;
  if (English(language)) {
    std::string text = "Caution: combination " + row +
                       " holds every number of draw " + draw +
                       ", one of the checked draws";
    if (more > 0)
      text += ", and so " + std::string(more == 1 ? "does " : "do ") +
              Counted(more, "more pair", "more pairs");
    return text +
           ". A forecast written after its draws shows this; check it only "
           "against the draws after it was made.";
  }
  std::string text = "Внимание: комбинация " + row +
                     " содержит все числа тиража " + draw + " из проверенных";
  if (more > 0)
    text += "; таких пар всего: " + CountText(held.pairs, RussianNumbers);
  return text +
         ". Так выглядит прогноз, написанный после своих тиражей; проверяйте "
         "его только на тиражах после того, как он составлен.";
}

std::string AboveTopClassSentence(const ReportFigures& figures,
                                  ReportLanguage language) {
  if (figures.aboveTopClass == 0) return "";
  const std::string count = CountText(figures.aboveTopClass, StyleOf(language));
  const std::string top = IntegerText(figures.topClass);
  return English(language)
             ? "Pairs with more than " + top +
                   " hits through repeated numbers, counted in no class: " +
                   count + "."
             : "Пар с числом совпадений больше " + top +
                   " (из-за повторённых чисел): " + count +
                   "; они не входят ни в один класс.";
}

std::string MoreText(std::size_t more, ReportLanguage language) {
  const std::string count =
      CountText(static_cast<std::int64_t>(more), StyleOf(language));
  return English(language) ? "and " + count + " more" : "и ещё " + count;
}

std::string NoDrawsText(const std::string& historyName,
                        ReportLanguage language) {
  return English(language)
             ? historyName +
                   " holds no draw: there is nothing to check, and no file "
                   "is written."
             : "В файле тиражей " + historyName +
                   " нет ни одного тиража — проверять нечего, файлы отчёта "
                   "не записываются.";
}

std::string NoCombinationsText(const std::string& forecastName,
                               ReportLanguage language) {
  return English(language)
             ? "The forecast in " + forecastName +
                   " holds no combination: nothing to check, and no file is "
                   "written."
             : "В прогнозе " + forecastName +
                   " нет ни одной комбинации — проверять нечего, файлы "
                   "отчёта не записываются.";
}

}  // namespace prognoz
