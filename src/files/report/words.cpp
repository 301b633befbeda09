#include "files/report/words.h"

#include "files/report/numbers.h"

namespace prognoz {
namespace {

constexpr ReportWords EnglishWords{
    "en",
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
    "Row",
    "Numbers",
    "Matches",
    "Best hits",
    "In draws",
    "Hit classes above 1",
    "Total",
    "Average per draw",
};

constexpr ReportWords RussianWords{
    "ru",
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
    "Строка",
    "Числа",
    "Совпадений",
    "Лучший результат",
    "В тиражах",
    "Классы совпадений выше 1",
    "Всего",
    "В среднем на тираж",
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
  return IntegerText(count) + " " + (count == 1 ? one : many);
}

// "the draw in row 5 (draw 1234)".
std::string DrawPlace(const ChanceModelVerdict& verdict,
                      ReportLanguage language) {
  const std::string row = IntegerText(verdict.row);
  const std::string number = IntegerText(verdict.drawNumber);
  return English(language) ? "the draw in row " + row + " (draw " + number + ")"
                           : "тираж из строки " + row + " (№ " + number + ")";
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
  const std::string count = IntegerText(range.checkedDraws);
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
  const std::string count = IntegerText(forecast.combinations);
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
  if (!figures.matches.test) {
    const std::string reason =
        ChanceModelReason(figures.chanceModel, figures.lottery, language);
    return english ? "Chance cannot be judged here: " + reason +
                         ". No expected figures are given."
                   : "Сравнить со случаем нельзя: " + reason +
                         ". Ожидаемые значения не приводятся.";
  }
  const double p = figures.matches.test->p;
  const std::string pText = PValueText(p);
  const std::string equation = p < 0.001 ? "p " + pText : "p = " + pText;
  if (p < 0.05) {
    return english ? "The forecast did better than chance at the 5 % level: "
                     "its total matches lie above what random combinations "
                     "give (" +
                         equation + ")."
                   : "Прогноз лучше случайного выбора на уровне 5 %: сумма "
                     "его совпадений выше той, что дают случайные "
                     "комбинации (" +
                         equation + ").";
  }
  return english ? "The forecast did not do better than chance at the 5 % "
                   "level (" +
                       equation + ")."
                 : "Прогноз не лучше случайного выбора на уровне 5 % (" +
                       equation + ").";
}

std::string AboveTopClassSentence(const ReportFigures& figures,
                                  ReportLanguage language) {
  if (figures.aboveTopClass == 0) return "";
  const std::string count = IntegerText(figures.aboveTopClass);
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
  const std::string count = IntegerText(static_cast<std::int64_t>(more));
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

}  // namespace prognoz
