#include "files/report/words.h"

#include "files/base/numbers.h"
#include "files/base/translation.h"

namespace prognoz {
namespace {

// The fixed words in the installed catalog's language; the language that
// chooses how figures are written and the page's lang attribute is given.
ReportWords WordsNow(Language language) {
  const bool english = language == Language::English;
  return {
      english ? "en" : "ru",
      english ? PlainNumbers : RussianNumbers,
      english ? EnglishAmounts : RussianNumbers,
      Message("Did the forecast beat chance?"),
      Message("Lottery"),
      Message("Checked draws"),
      Message("Forecast"),
      Message("Files"),
      Message("Hits against chance"),
      Message(
          "Every pair of a combination and a checked draw counts once, in the "
          "class of its hits. Chance is a forecast of the same shape against "
          "draws taken at random: every set of numbers equally likely, each "
          "draw "
          "independent of the others and of the forecast."),
      Message("Hits"),
      Message("Observed"),
      Message("Expected by chance"),
      Message("Observed / expected"),
      Message("Total matches"),
      Message("expected by chance"),
      Message("sd"),
      Message("Standard deviation"),
      Message("z"),
      Message("p (one-sided)"),
      Message("Chance's range"),
      Message(
          "A lottery has no memory: a forecast that beat chance on past draws "
          "says "
          "nothing certain of the next draw."),
      Message("Combinations with 2 or more hits, draw by draw"),
      Message("No combination can have more than 1 hit."),
      Message("Draw number"),
      Message("Combinations"),
      Message(
          "Pairs of combination and draw per hit class (logarithmic scale)"),
      Message("Hits"),
      Message("Pairs"),
      Message("How often each number was drawn"),
      Message("Number"),
      Message("Times drawn"),
      Message("The 20 best combinations by total matches"),
      Message("Combination"),
      Message("Numbers"),
      Message("Matches"),
      Message("Best hits"),
      Message("In draws"),
      Message("Hit classes above 1"),
      Message("Total"),
      Message("Average per draw"),
      Message("Draw number"),
      Message("Rare wins"),
      Message(
          "A class of hits is rare when chance gives a draw a pair of that "
          "class or above at most once in 100 draws. For each rare class: the "
          "checked draws in which some combination reached it; the chance "
          "that a random draw does, counted over the draws within reach of "
          "the combinations, or where that costs too much its upper bound, "
          "the combinations' count times the chance of one pair (marked \"at "
          "most\"); how many such draws chance gives on average; and p, the "
          "chance of as many such draws or more."),
      Message("No class of hits is rare enough here to be tested on its own."),
      Message("Draws with such a win"),
      Message("Chance per draw"),
      Message("Expected by chance"),
      Message("Matches above chance, summed draw by draw"),
      Message("Matches less expected"),
      Message("±2 sd of chance"),
      Message(
          "The band holds draw by draw: at each draw it is ±2 standard "
          "deviations "
          "of chance for the draws so far, so chance alone crosses it now and "
          "then.")};
}

// "4–6", or "4" when the span holds one.
std::string Span(std::int64_t first, std::int64_t last) {
  if (first == last) return IntegerText(first);
  return IntegerText(first) + "–" + IntegerText(last);
}

// The rare class that decided the verdict: "3 draws with 6 hits,
// 0.0002860 expected by chance".
std::string DecidingTestText(const RareWinTest& test, int topClass,
                             Language language) {
  const NumberStyle style = NumberStyleOf(language);
  // TRANSLATORS: "3 draws with 6 hits, 0.0002860 expected by chance"; %2$s
  // is "with 6 hits" or "with 5 or more hits", %3$s the figure, or "at
  // most" and the figure.
  return PluralMessage("%1$s draw %2$s, %3$s expected by chance",
                       "%1$s draws %2$s, %3$s expected by chance", test.draws,
                       CountText(test.draws, style),
                       WithHits(test.hits, test.hits < topClass),
                       RareFigureText(test, test.expected, language));
}

}  // namespace

ReportWords WordsFor(Language language) { return WordsNow(language); }

std::string RangeText(const RangeFigures& range, Language language) {
  // TRANSLATORS: the checked draws when there are none.
  if (range.checkedDraws == 0) return Message("none");
  const std::string rows = Span(range.fromRow, range.toRow);
  const std::string numbers = Span(range.firstDrawNumber, range.lastDrawNumber);
  const std::string count =
      CountText(range.checkedDraws, NumberStyleOf(language));
  // TRANSLATORS: the checked draws: rows of Tyraji.txt, their draw numbers
  // and how many they are.
  if (range.checkedDraws == 1)
    return Message("row %1$s, draw number %2$s, %3$s draw", rows, numbers,
                   count);
  return Message("rows %1$s, draw numbers %2$s, %3$s draws", rows, numbers,
                 count);
}

std::string ForecastText(const ForecastFigures& forecast, Language language) {
  const std::int64_t size = forecast.numbersPerCombination;
  return Message(
      // TRANSLATORS: "5 combinations of 6 numbers, 6 compared"; %1$s and
      // %2$s are the two texts below.
      "%1$s of %2$s, %3$s compared",
      PluralMessage("%s combination", "%s combinations", forecast.combinations,
                    CountText(forecast.combinations, NumberStyleOf(language))),
      PluralMessage(
          // TRANSLATORS: the numbers of each combination of a forecast.
          "%s number", "%s numbers", size,
          CountText(size, NumberStyleOf(language))),
      IntegerText(forecast.comparedNumbers));
}

std::string VerdictSentence(const ReportFigures& figures, Language language) {
  if (!figures.verdict) {
    const std::string reason =
        ChanceModelReason(figures.chanceModel, figures.lottery, language);
    return Message(
        "Chance cannot be judged here: %s. No expected figures are given.",
        reason);
  }
  const CombinedVerdict& verdict = *figures.verdict;
  const std::string p = PValueText(verdict.p, NumberStyleOf(language));
  const std::string equation =
      p.starts_with('<') ? "p " + p : (verdict.bound ? "p ≤ " : "p = ") + p;
  // TRANSLATORS: %s is "p = 0.012", "p ≤ 0.012" or "p < 10⁻³⁰⁰".
  std::string sentence =
      verdict.Better()
          ? Message(
                "The forecast did better than chance at the 5 %% level "
                "(%s)",
                equation)
          : Message(
                "The forecast was not shown to be better than chance "
                "(%s)",
                equation);
  if (verdict.decidedBy == VerdictTest::RareWins)
    for (const RareWinTest& test : figures.rareWins)
      if (test.hits == verdict.decidingHits)
        sentence += ": " + DecidingTestText(test, figures.topClass, language);
  return sentence + ".";
}

std::string HitsLabel(int hits, bool orMore, Language /*language*/) {
  if (!orMore) return IntegerText(hits);
  // TRANSLATORS: a class of hits in a table's cell: "5 or more".
  return Message("%s or more", IntegerText(hits));
}

std::string RareClassTitle(const RareWinTest& test, int topClass,
                           Language /*language*/) {
  // TRANSLATORS: %s is "with 6 hits" or "with 5 or more hits".
  return Message("Draws %s", WithHits(test.hits, test.hits < topClass));
}

std::string RareFigureText(const RareWinTest& test, double figure,
                           Language language) {
  return BoundedText(test.method == ReachMethod::UnionBound,
                     FigureText(figure, NumberStyleOf(language)));
}

std::string RareWinText(const RareWinTest& test, int topClass,
                        Language language) {
  const NumberStyle style = NumberStyleOf(language);
  const bool bound = test.method == ReachMethod::UnionBound;
  // TRANSLATORS: "Draws with 5 or more hits: 3; expected by chance 0.03704,
  // p 8.4 · 10⁻⁶"; %3$s and %4$s may have "at most" before them.
  return Message("%1$s: %2$s; expected by chance %3$s, p %4$s",
                 RareClassTitle(test, topClass, language),
                 CountText(test.draws, style),
                 RareFigureText(test, test.expected, language),
                 BoundedText(bound, PValueText(test.p, style)));
}

std::string VerdictNote(const ReportFigures& figures, Language /*language*/) {
  const std::string tests =
      IntegerText(static_cast<std::int64_t>(figures.rareWins.size()) + 1);
  return Message(
      // TRANSLATORS: %s is the count of the tests.
      "The verdict weighs %s tests, the total matches and each "
      "rare class, a rare class's p counted four times over "
      "(its steps are coarse): its p is the chance that chance "
      "alone gives some test a p as small as the smallest of "
      "them so counted, at most the chance for the total "
      "matches plus that for the rare classes. So a lucky class "
      "alone does not pass for skill, and nested classes are "
      "not counted twice.",
      tests);
}

std::string MatchesMethodNote(const MatchTest& test) {
  const std::string how =
      test.method == TailMethod::Exact
          ? Message(
                "p is the exact chance of as many matches or more: the "
                "law of one draw's matches, counted over every draw, "
                "convolved over the checked draws.")
          : Message(
                "p is the chance of as many matches or more by the "
                "saddlepoint approximation (Lugannani-Rice) to the law "
                "of the total, from the exact law of one draw's "
                "matches, where the convolution is too large to do: "
                "measured against exact convolutions, it is within 1 %% "
                "of the exact chance.");
  return how + " " +
         Message(
             "Chance's range holds 95 %% of the totals chance alone "
             "gives, from its 2.5 %% point to its 97.5 %% point, as "
             "ratios to the expected total.");
}

std::string ChanceRangeSentence(const MatchFigures& matches,
                                Language language) {
  const MatchTest& test = *matches.test;
  const std::string ratio =
      test.expected > 0
          ? FigureText(static_cast<double>(matches.observed) / test.expected,
                       NumberStyleOf(language))
          : "–";
  return Message(
      // TRANSLATORS: "Observed / expected 1.037; chance alone gives
      // 0.4444–1.630 in 95 % of runs".
      "Observed / expected %1$s; chance alone gives %2$s in "
      "95 %% of runs",
      ratio, ChanceRangeText(test, language));
}

std::string TopWinsHeading(const ReportFigures& figures,
                           Language /*language*/) {
  // "or more" when the list holds more hits, or, when it is empty, could.
  const bool orMore = figures.topWins.empty()
                          ? figures.topWinHits < figures.topClass
                          : figures.topWins.front().hits > figures.topWinHits;
  // TRANSLATORS: %s is "with 6 hits" or "with 5 or more hits".
  return Message("Wins %s", WithHits(figures.topWinHits, orMore));
}

std::string TopWinsNone(const ReportFigures& figures, Language /*language*/) {
  const int hits = figures.topWinHits;
  const std::string h = IntegerText(hits);
  if (hits < figures.topClass)
    return PluralMessage(
        "No combination had %s or more hit in a checked draw.",
        "No combination had %s or more hits in a checked draw.", hits, h);
  return PluralMessage("No combination had %s hit in a checked draw.",
                       "No combination had %s hits in a checked draw.", hits,
                       h);
}

std::string TopWinText(const ReportFigures& figures, const TopWinFigures& win,
                       Language /*language*/) {
  const CombinationFigures& combination = figures.combinations[win.combination];
  // TRANSLATORS: "combination 4 (3, 11, 17, 25, 38, 44), draw 117: 6 hits".
  return PluralMessage("combination %1$s (%2$s), draw %3$s: %4$s hit",
                       "combination %1$s (%2$s), draw %3$s: %4$s hits",
                       win.hits, IntegerText(combination.row),
                       NumberListText(combination.numbers),
                       IntegerText(win.drawNumber), IntegerText(win.hits));
}

std::string AboveTopClassSentence(const ReportFigures& figures,
                                  Language language) {
  if (figures.aboveTopClass == 0) return "";
  return Message(
      "Pairs with more than %1$s hits through repeated numbers, "
      "counted in no class: %2$s.",
      IntegerText(figures.topClass),
      CountText(figures.aboveTopClass, NumberStyleOf(language)));
}

std::string MoreText(std::size_t more, Language language) {
  // TRANSLATORS: closing a list cut short: "and 37 more".
  return Message("and %s more", CountText(static_cast<std::int64_t>(more),
                                          NumberStyleOf(language)));
}

std::string NoDrawsText(const std::string& historyName, Language /*language*/) {
  return Message(
      // TRANSLATORS: %s is the file of draws, Tyraji.txt.
      "%s holds no draw: there is nothing to check, and no file "
      "is written.",
      historyName);
}

std::string NoCombinationsText(const std::string& forecastName,
                               Language /*language*/) {
  return Message(
      // TRANSLATORS: %s is the forecast's file, Prognoz.txt.
      "The forecast in %s holds no combination: nothing to "
      "check, and no file is written.",
      forecastName);
}

}  // namespace prognoz
