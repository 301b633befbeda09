/*
 * Turns the report's figures into labels and sentences. The wording comes from the message catalog
 * through Message and PluralMessage, while the Language argument decides how numbers are written,
 * so functions that write no styled number leave that argument unnamed. Plural forms are chosen by
 * the raw count, and the count is passed again as formatted text. Sentences that may not apply
 * return an empty string for the caller to skip. The verdict's sentence, its remark on several
 * checks and the hindsight note all read the same optional verdict, and each tests it first.
 */
#include "files/report/words.h"

#include <algorithm>

#include "files/base/translation.h"
#include "files/base/numbers.h"

namespace prognoz {
namespace {

// The fixed words in the installed catalog's language; the language that
// chooses how figures are written and the page's lang attribute is given.
ReportWords WordsNow(Language language) {
  // Only the language tag and the two number styles follow the argument. The messages below follow
  // the catalog, so the two have to be set to the same language for a report to read as one.
  const bool english = language == Language::English;
  // The values are matched to the fields of ReportWords by position, not by name. A new message
  // must stand at the place of its field, or the labels after it shift by one. Equal texts such as
  // "Hits" or "Draw number" are repeated because each fills a field of its own.
  return {
      english ? "en" : "ru",
      english ? PlainNumbers : RussianNumbers,
      english ? EnglishAmounts : RussianNumbers,
      Message("Did the forecast beat chance?"),
      Message("Lottery"),
      Message("Checked draws"),
      Message("Forecast"),
      Message("Files"),
      Message("A hit is a number of a combination that was drawn. \"By "
              "chance\" is what luck alone gives: the same forecast against "
              "draws made at random, every set of numbers as likely as any "
              "other, each draw on its own."),
      Message("Hits, seen and by chance"),
      Message("Each combination is set against each checked draw, and each "
              "time counts once, by its hits, beside what chance gives on "
              "average and the ratio of the two."),
      Message("Hits"),
      Message("Seen"),
      Message("By chance"),
      Message("Ratio"),
      Message("All hits together"),
      Message("Standard deviation"),
      Message("z"),
      Message("p"),
      Message("By chance, 95 times in 100"),
      Message("Rare wins, those chance gives in at most 1 draw in 100, "
              "checked on their own:"),
      Message("More figures"),
      Message(
          "A lottery has no memory: a forecast that beat chance on past draws "
          "says nothing certain of the next draw."),
      Message("How many combinations had each number of hits in a draw"),
      Message("No combination can have more than 1 hit."),
      Message("Combinations with that many hits in one draw:"),
      Message("Draw number"),
      Message("Draws"),
      Message("Hits, seen and by chance (each step of the scale is ten times "
              "the one below)"),
      Message("Hits"),
      Message("Times"),
      Message("How often each number was drawn"),
      Message("Number"),
      Message("Times drawn"),
      Message("Combination"),
      Message("Numbers"),
      Message("All hits"),
      Message("Most in one draw"),
      Message("In draws"),
      Message("Combinations with 2 hits or more: in all and per draw"),
      Message("In all"),
      Message("Per draw, on average"),
      Message("Draw number"),
      Message("Rare wins"),
      Message(
          "A few big wins hardly move the total, so a win that chance gives "
          "in at most 1 draw in 100 is checked on its own. For each: the "
          "checked draws in which some combination had that many hits, the "
          "chance that one draw made at random gives that, how many such "
          "draws chance gives on average, and p, the chance of as many such "
          "draws or more. Where that chance costs too much to count exactly, "
          "a figure it cannot exceed is given, marked \"at most\"."),
      Message("No win is rare enough here to be checked on its own."),
      Message("Draws with such a win"),
      Message("Chance in one draw"),
      Message("By chance"),
      Message("Hits above chance's average, added up draw by draw"),
      Message("This forecast"),
      Message("Chance's usual range"),
      Message(
          "The line rises when the forecast gets more hits than chance "
          "gives on average and falls when it gets fewer. The band is where "
          "luck alone stays 95 times in 100 at each draw, so even a forecast "
          "without skill leaves it now and then.")};
}

// "4–6", or "4" when the span holds one.
std::string Span(std::int64_t first, std::int64_t last) {
  // A span of one value is written as the value alone, so 4 to 4 gives "4" and 4 to 6 gives "4–6".
  // The ends are expected in ascending order; they are not swapped here.
  if (first == last) return IntegerText(first);
  return IntegerText(first) + "–" + IntegerText(last);
}

// The rare class that decided the verdict: "It was decided by 3 draws
// with 6 hits, where chance gives 0.0002860 on average."
std::string DecidingTestText(const RareWinTest& test, int topClass,
                             Language language) {
  // The plural follows the number of draws, while the phrase about hits is made apart by WithHits,
  // since one message can agree with only one count. "Or more" is used only below the top class:
  // with a top class of 6, a test of 5 hits reads "with 5 or more hits" and a test of 6 reads
  // "with 6 hits".
  const NumberStyle style = NumberStyleOf(language);
  // TRANSLATORS: %2$s is "with 6 hits" or "with 5 or more hits", %3$s the
  // figure, or "at most" and the figure.
  return PluralMessage(
      "It was decided by %1$s draw %2$s, where chance gives %3$s on average.",
      "It was decided by %1$s draws %2$s, where chance gives %3$s on average.",
      test.draws, CountText(test.draws, style),
      WithHits(test.hits, test.hits < topClass),
      RareFigureText(test, test.expected, language));
}

// The smallest p of the tests the verdict weighs.
double BestTestP(const ReportFigures& figures) {
  // A missing test of the total starts the search at 1, the most a p can be, so it never hides a
  // rare win's p. With 0.03 for the total and 0.004 and 0.2 for two rare wins the result is 0.004.
  // This is the plain smallest p, with no allowance for the number of tests.
  double least = figures.matches.test ? figures.matches.test->p : 1;
  for (const RareWinTest& test : figures.rareWins)
    least = std::min(least, test.p);
  return least;
}

}  // namespace

// Each call looks up every message again and returns a fresh set by value. A caller that needs
// several words does better to keep the result than to call again for each.
ReportWords WordsFor(Language language) { return WordsNow(language); }

// Zero draws are answered before the row and draw numbers are read, so those fields need no
// meaning in an empty range. Three draws from row 4 and draw 117 on read "3 draws, rows 4–6, draw
// numbers 117–119".
std::string RangeText(const RangeFigures& range, Language language) {
  // TRANSLATORS: the checked draws when there are none.
  if (range.checkedDraws == 0) return Message("none");
  const std::string rows = Span(range.fromRow, range.toRow);
  const std::string numbers = Span(range.firstDrawNumber, range.lastDrawNumber);
  const std::string count = CountText(range.checkedDraws, NumberStyleOf(language));
  // TRANSLATORS: the checked draws: how many they are, their rows of
  // Tyraji.txt and their draw numbers.
  if (range.checkedDraws == 1)
    return Message("%1$s draw, row %2$s, draw number %3$s", count, rows,
                   numbers);
  // One draw has its own message above because "row" and "draw number" are then singular. The
  // first plural form cannot serve for that: in Russian the form for 1 is also the form for 21,
  // where the rows are a span.
  return PluralMessage("%1$s draw, rows %2$s, draw numbers %3$s",
                       "%1$s draws, rows %2$s, draw numbers %3$s",
                       range.checkedDraws, count, rows, numbers);
}

// Two counts need plural agreement here, the combinations and the numbers in each. The phrase is
// therefore built in two steps: "5 combinations" first, then that text is set into the message
// whose plural follows the size.
std::string ForecastText(const ForecastFigures& forecast, Language language) {
  const std::int64_t size = forecast.numbersPerCombination;
  const NumberStyle style = NumberStyleOf(language);
  const std::string combinations =
      PluralMessage("%s combination", "%s combinations", forecast.combinations,
                    CountText(forecast.combinations, style));
  // TRANSLATORS: "5 combinations of 6 numbers"; %1$s is "5 combinations".
  std::string text =
      PluralMessage("%1$s of %2$s number", "%1$s of %2$s numbers", size,
                    combinations, CountText(size, style));
  // The addition is made only when part of a combination is compared. With 12 numbers and 10
  // compared the text goes on with "the first 10"; with 6 and 6 it ends here.
  if (forecast.comparedNumbers >= size) return text;
  // TRANSLATORS: "5 combinations of 12 numbers, the first 10 compared with
  // the draws".
  return Message("%1$s, the first %2$s compared with the draws", text,
                 IntegerText(forecast.comparedNumbers));
}

// Words the outcome in one of three ways: no verdict with its reason, better than chance, or not
// shown to be better. The choice between the last two is left to verdict.Better(), so the
// threshold lives there, and the "5 times in 100" in the message has to agree with it.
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
  // PValueText may return a text that already starts with "<" for a very small p, and a second
  // sign would then read "p = < ...". Otherwise a verdict that is only a bound gets "≤" and the
  // rest get "=".
  const std::string equation =
      p.starts_with('<') ? "p " + p : (verdict.bound ? "p ≤ " : "p = ") + p;
  // TRANSLATORS: %s is "p = 0.012", "p ≤ 0.012" or "p < 10⁻³⁰⁰".
  std::string sentence =
      verdict.Better()
          ? Message(
                "The forecast did better than chance: luck alone does as "
                "well less often than 5 times in 100 (%s).",
                equation)
          : Message(
                "The forecast was not shown to be better than chance: luck "
                "alone may well do as much (%s).",
                equation);
  // The deciding class is found by its number of hits, which serves as the key of a rare test.
  // When the total decided, nothing is added. When no test has that number, the sentence also
  // stays as it is.
  if (verdict.decidedBy == VerdictTest::RareWins)
    for (const RareWinTest& test : figures.rareWins)
      if (test.hits == verdict.decidingHits)
        sentence += " " + DecidingTestText(test, figures.topClass, language);
  return sentence;
}

// Explains why the verdict's p can be larger than the best single p. With no rare wins the total
// is the only check, so there is nothing to explain and the result is empty.
std::string VerdictChecksSentence(const ReportFigures& figures,
                                  Language language) {
  if (!figures.verdict || figures.rareWins.empty()) return "";
  const NumberStyle style = NumberStyleOf(language);
  // The checks are the rare wins and the total, so two rare wins make "3 checks". The plural is
  // chosen by the rare wins, because "win" is the only word in the message that changes.
  const auto rare = static_cast<std::int64_t>(figures.rareWins.size());
  // TRANSLATORS: %1$s is the count of the checks, %2$s that of the rare
  // wins among them.
  const std::string checks = PluralMessage(
      "There were %1$s checks, all hits together and %2$s rare "
      "win, and of several checks one may come out well by "
      "luck alone",
      "There were %1$s checks, all hits together and %2$s rare "
      "wins, and of several checks one may come out well by "
      "luck alone",
      rare, CountText(rare + 1, style), CountText(rare, style));
  const double best = BestTestP(figures);
  // Tested before the comparison with the best p. Otherwise a best p of 1 would match there and
  // the sentence would end without saying that 1 is the most a chance can be.
  if (figures.verdict->p >= 1)
    return Message(
        "%s; so the verdict's p allows for all of them, and here that takes "
        "it to 1, the most a chance can be.",
        checks);
  // The small relative margin keeps rounding from passing for a real difference. With a best p of
  // 0.01, a verdict of 0.01 ends the sentence plainly, while a verdict of 0.04 goes on to name
  // 0.01 as the best one's p.
  if (figures.verdict->p <= best * (1 + 1e-9)) return checks + ".";
  // TRANSLATORS: %2$s is the smallest p of the checks.
  return Message(
      "%1$s; so the verdict's p allows for all of them and is above the best "
      "one's, %2$s.",
      checks, PValueText(best, style));
}

// The caution is given only when there is a success to doubt: a verdict that is better than
// chance, together with at least one combination holding a whole checked draw. In other cases the
// result is empty.
std::string HindsightNote(const ReportFigures& figures, Language /*language*/) {
  if (!figures.verdict || !figures.verdict->Better() ||
      figures.heldDraws.pairs == 0)
    return "";
  return Message(
      "Caution: a combination holds every number of a checked draw, as a "
      "forecast written after its draws does; what follows holds only if "
      "the forecast was made before them.");
}

std::string HitsLabel(int hits, bool orMore, Language /*language*/) {
  if (!orMore) return IntegerText(hits);
  // TRANSLATORS: a class of hits in a table's cell: "5 or more".
  return Message("%s or more", IntegerText(hits));
}

// At the top class no higher class exists, so "or more" is left out. The comparison matches the
// one in DecidingTestText, and both must stay alike for a class to be named the same way
// throughout the report.
std::string RareClassTitle(const RareWinTest& test, int topClass,
                           Language /*language*/) {
  // TRANSLATORS: %s is "with 6 hits" or "with 5 or more hits".
  return Message("Draws %s", WithHits(test.hits, test.hits < topClass));
}

// A union bound can exceed the true chance but cannot fall below it, so figures resting on one are
// marked as upper limits. The mark depends on the test's method alone, whatever figure is passed
// in.
std::string RareFigureText(const RareWinTest& test, double figure,
                           Language language) {
  return BoundedText(test.method == ReachMethod::UnionBound,
                     FigureText(figure, NumberStyleOf(language)));
}

// The number of draws is a count and is never marked as a bound. The expected figure and p both
// rest on the chance in one draw, so under the union bound both carry the mark.
std::string RareWinText(const RareWinTest& test, int topClass,
                        Language language) {
  const NumberStyle style = NumberStyleOf(language);
  const bool bound = test.method == ReachMethod::UnionBound;
  // TRANSLATORS: "Draws with 5 or more hits: 3, where chance gives 0.03704
  // on average; p 8.4 · 10⁻⁶"; %3$s and %4$s may have "at most" before
  // them.
  return Message("%1$s: %2$s, where chance gives %3$s on average; p %4$s",
                 RareClassTitle(test, topClass, language),
                 CountText(test.draws, style),
                 RareFigureText(test, test.expected, language),
                 BoundedText(bound, PValueText(test.p, style)));
}

// The count adds one for the total to the rare wins, as VerdictChecksSentence does, so both texts
// name the same number. No verdict is looked for here; the caller decides whether the note
// applies.
std::string VerdictNote(const ReportFigures& figures, Language /*language*/) {
  const std::string tests =
      IntegerText(static_cast<std::int64_t>(figures.rareWins.size()) + 1);
  return Message(
      // TRANSLATORS: %s is the count of the checks.
      "The verdict weighs all %s checks: all hits together and each rare "
      "win. Each check gives luck another chance to look like skill, so "
      "the verdict's p is the chance that luck alone makes some check look "
      "as good as the best one here did. A rare win's p moves in coarse "
      "steps, so it counts four times over. So one lucky win does not pass "
      "for skill, and a draw counted by two rare wins is not counted "
      "twice.",
      tests);
}

// Only the first part depends on how p was found; the closing words on chance's range are common
// to both methods. The space between the parts is added in code, so translations need not carry
// it.
std::string MatchesMethodNote(const MatchTest& test) {
  const std::string how =
      test.method == TailMethod::Exact
          ? Message(
                "p is counted exactly: every way the checked draws can "
                "come out is weighed by its chance.")
          : Message(
                "p is approximate: counting it exactly would take too long "
                "here, so it is worked out from the exact chances of one "
                "draw by a saddlepoint approximation (Lugannani-Rice), "
                "which measured against exact counts stays within 1 %% of "
                "them.");
  return how + " " +
         Message(
             "95 times in 100, luck alone gives all hits together a total "
             "within chance's range.");
}

// Without a test only the observed total is given, as there is no average or range to set beside
// it. The sentence has no full stop; ReportText adds it.
std::string TotalMatchesSentence(const MatchFigures& matches,
                                 Language language) {
  const NumberStyle style = NumberStyleOf(language);
  const std::string observed = CountText(matches.observed, style);
  // TRANSLATORS: "All hits together: 7".
  if (!matches.test) return Message("All hits together: %s", observed);
  const MatchTest& test = *matches.test;
  return Message(
      // TRANSLATORS: "All hits together: 7; by chance 6.750 on average, and
      // 95 times in 100 from 4 to 10".
      "All hits together: %1$s; by chance %2$s on average, and 95 times in "
      "100 from %3$s to %4$s",
      observed, FigureText(test.expected, style),
      CountText(test.chanceLow, style), CountText(test.chanceHigh, style));
}

// The test is read unchecked, so matches.test must be set before the call. TotalMatchesSentence,
// by contrast, can be called either way. The full stop is again left to the caller.
std::string MatchesPSentence(const MatchFigures& matches, Language language) {
  const MatchTest& test = *matches.test;
  // TRANSLATORS: %1$s is the p, %2$s how it was found ("exact").
  return Message(
      "p, the chance that luck alone gives as many hits or more: %1$s "
      "(%2$s)",
      PValueText(test.p, NumberStyleOf(language)), TailMethodText(test.method));
}

std::string BestHeading(std::size_t shown, Language language) {
  const auto count = static_cast<std::int64_t>(shown);
  return PluralMessage("The combination with the most hits",
                       "The %s combinations with the most hits", count,
                       CountText(count, NumberStyleOf(language)));
}

// Only the first win is compared, so the list must have its largest number of hits in front. With
// topWinHits of 5, a first win of 6 hits gives "or more"; a first win of 5 does not, even if the
// top class is 6.
std::string TopWinsHeading(const ReportFigures& figures,
                           Language /*language*/) {
  // "or more" when the list holds more hits, or, when it is empty, could.
  const bool orMore = figures.topWins.empty()
                          ? figures.topWinHits < figures.topClass
                          : figures.topWins.front().hits > figures.topWinHits;
  // TRANSLATORS: %s is "with 6 hits" or "with 5 or more hits".
  return Message("Wins %s", WithHits(figures.topWinHits, orMore));
}

// For an empty list of wins. The "or more" rule is the one TopWinsHeading uses when its list is
// empty, so heading and text agree: with topWinHits of 5 and a top class of 6, both say "5 or
// more".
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
  // win.combination is an index into figures.combinations and must be within it. The reader is
  // shown the combination's own row instead, which need not equal that index.
  const CombinationFigures& combination = figures.combinations[win.combination];
  // TRANSLATORS: "combination 4 (3, 11, 17, 25, 38, 44), draw 117: 6 hits".
  return PluralMessage("combination %1$s (%2$s), draw %3$s: %4$s hit",
                       "combination %1$s (%2$s), draw %3$s: %4$s hits",
                       win.hits, IntegerText(combination.row),
                       NumberListText(combination.numbers),
                       IntegerText(win.drawNumber), IntegerText(win.hits));
}

// Zero gives an empty result, which the caller skips.
std::string AboveTopClassSentence(const ReportFigures& figures,
                                  Language language) {
  if (figures.aboveTopClass == 0) return "";
  return Message(
      "Times a combination had more than %1$s hits in a draw, which "
      "only repeated numbers give and no row of the table counts: %2$s.",
      IntegerText(figures.topClass),
      CountText(figures.aboveTopClass, NumberStyleOf(language)));
}

std::string MoreText(std::size_t more, Language language) {
  // TRANSLATORS: closing a list cut short: "and 37 more".
  return Message("and %s more",
                 CountText(static_cast<std::int64_t>(more), NumberStyleOf(language)));
}

// The name of the file is passed in and set into the sentence, so the wording holds whatever the
// file is called. Nothing is written or stopped here; the caller has to act on what the message
// says.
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
