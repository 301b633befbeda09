/*
 * Words the comparison's figures for its readers: fixed labels, cell texts, verdicts and the notes
 * on method. The functions only read the figures they are given and return plain, unescaped text,
 * which the HTML and text outputs place in their own layouts. A figure that could not be tested
 * becomes a dash or a stated reason, so callers need not check for it before asking. Sentences go
 * through Message or PluralMessage, and numbers through the number style of the language.
 */
#include "files/compare/words.h"

#include <algorithm>

#include "files/base/chance/chance_words.h"
#include "files/base/translation.h"

namespace prognoz {
namespace {

// "4–6", or "4" when the span holds one.
std::string Span(std::int64_t first, std::int64_t last) {
  // Both ends are inclusive, so equal ends mean a single row or draw, and "4–4" is never shown.
  if (first == last) return IntegerText(first);
  return IntegerText(first) + "–" + IntegerText(last);
}

// "at most" before `p` where it bounds the exact chance.
std::string BoundedP(double p, bool bound, Language language) {
  return BoundedText(bound, PValueText(p, NumberStyleOf(language)));
}

// One rare class's test: "6 hits: 1 draw, p 0.0030".
std::string RareWinText(const RareWinTest& test, int topClass,
                        Language language) {
  // Words a class by its place under the top one. With a top class of 6, a test of 5 hits reads "5
  // or more hits", as 6 would count too, while a test of 6 reads "6 hits", since nothing lies
  // above it. A p from the union bound may exceed the exact chance, so it is worded as a bound.
  const NumberStyle style = NumberStyleOf(language);
  const std::string hits = IntegerText(test.hits);
  // TRANSLATORS: a rare class of hits: "5 or more hits".
  const std::string label =
      test.hits < topClass
          ? Message("%s or more hits", hits)
          : PluralMessage("%s hit", "%s hits", test.hits, hits);
  // TRANSLATORS: "6 hits: 1 draw, p 0.0030": the checked draws in which
  // some combination reached the class, and the chance of as many.
  return PluralMessage(
      "%1$s: %2$s draw, p %3$s", "%1$s: %2$s draws, p %3$s", test.draws, label,
      CountText(test.draws, style),
      BoundedP(test.p, test.method == ReachMethod::UnionBound, language));
}

}  // namespace

// The initialisers go by position, so their order must match the fields of ComparisonWords. Two
// labels swapped here would still compile, being the same type, and would show up under each
// other's headings.
ComparisonWords ComparisonWordsFor(Language language) {
  // The language decides the page's tag and the number style here; Message is not handed it. Any
  // language other than English gets the tag "ru".
  const bool english = language == Language::English;
  return {english ? "en" : "ru",
          NumberStyleOf(language),
          Message("Which forecast did best?"),
          Message("Lottery"),
          Message("Draw history"),
          Message("Forecasts"),
          Message("Each forecast against chance"),
          Message("Forecast"),
          Message("Combinations × numbers"),
          Message("Checked draws"),
          Message("All hits: seen / by chance"),
          Message("By chance, 95 times in 100"),
          Message("All hits: seen / by chance (in brackets: by chance, 95 "
                  "times in 100)"),
          Message("Rare wins"),
          Message("p"),
          Message("Adjusted p"),
          Message("Verdict"),
          Message("Each pair of forecasts"),
          Message("Which of each pair did better"),
          Message("A cell names the forecast of its row or column that did "
                  "better than the other where the difference is shown; "
                  "\"–\" where none is."),
          Message("Forecast A"),
          Message("Forecast B"),
          Message("A less B"),
          Message("Draws both checked"),
          Message("Result"),
          Message("Hits above chance's average per compared number, added up "
                  "draw by draw"),
          Message("Draw number"),
          Message("A lottery has no memory: a forecast that beat chance on "
                  "past draws says nothing certain of the next draw.")};
}

// Needs at least one draw number: front() and back() of an empty list are undefined. The first and
// last entries are taken as the ends of the range, so the list must be in order.
std::string HistoryText(const ComparisonFigures& figures,
                        Language /*language*/) {
  // TRANSLATORS: "Tyraji.txt, rows 1–300, draw numbers 1–300": the history
  // and the part of it some forecast is checked against.
  return Message("%1$s, rows %2$s, draw numbers %3$s", figures.historyName,
                 Span(figures.firstRow, figures.lastRow),
                 Span(figures.drawNumbers.front(), figures.drawNumbers.back()));
}

std::string ShapeText(const ComparedForecast& forecast, Language language) {
  std::string shape =
      CountText(forecast.combinations, NumberStyleOf(language)) + " × " +
      IntegerText(forecast.numbersPerCombination);
  // The count of compared numbers is added only where it differs from the size of a combination;
  // otherwise it would repeat the number just shown.
  if (forecast.comparedNumbers == forecast.numbersPerCombination) return shape;
  // TRANSLATORS: "40 × 12 (10 compared)": combinations of 12 numbers, of
  // which the first 10 are compared.
  return Message("%1$s (%2$s compared)", shape,
                 IntegerText(forecast.comparedNumbers));
}

// A forecast checked against a single row shows that row once, because Span joins equal ends.
std::string CheckedDrawsText(const ComparedForecast& forecast,
                             Language language) {
  // TRANSLATORS: "300 (rows 1–300)": the checked draws and their rows.
  return Message("%1$s (rows %2$s)",
                 CountText(forecast.checkedDraws, NumberStyleOf(language)),
                 Span(forecast.fromRow, forecast.toRow));
}

std::string RatioText(const ComparedForecast& forecast, Language language) {
  // Without tests there is no expected total, and a total of 0 cannot be divided by; both show a
  // dash. The order matters, as `tests` must be known to be set before it is read.
  if (!forecast.tests || forecast.tests->matches.expected <= 0) return "–";
  return FigureText(
      static_cast<double>(forecast.observed) / forecast.tests->matches.expected,
      NumberStyleOf(language));
}

std::string ChanceRatioRangeText(const ComparedForecast& forecast,
                                 Language language) {
  // The same guard as in RatioText, so the ratio and its range are either both figures or both
  // dashes.
  if (!forecast.tests || forecast.tests->matches.expected <= 0) return "–";
  const MatchTest& test = forecast.tests->matches;
  const NumberStyle style = NumberStyleOf(language);
  // Both ends are totals of hits, divided by the same expected total as the ratio, which puts the
  // three on one scale. With 200 expected and a range of 180 to 222, the ends are 0.9 and 1.11; a
  // ratio between them is within what chance usually gives.
  return FigureText(static_cast<double>(test.chanceLow) / test.expected,
                    style) +
         "–" +
         FigureText(static_cast<double>(test.chanceHigh) / test.expected,
                    style);
}

std::string RareWinsText(const ComparedForecast& forecast, Language language) {
  // Three cases are kept apart: a dash when chance could not be judged at all, "none tested" when
  // it could but no class was tested, and otherwise the list of tests.
  if (!forecast.tests) return "–";
  // TRANSLATORS: no class of hits is rare enough to be tested on its own.
  if (forecast.tests->rareWins.empty()) return Message("none tested");
  std::string text;
  for (const RareWinTest& test : forecast.tests->rareWins) {
    // The separator goes before each entry but the first, so the text neither starts nor ends with
    // one.
    if (!text.empty()) text += "; ";
    text += RareWinText(test, forecast.topClass, language);
  }
  return text;
}

std::string VerdictPText(const ComparedForecast& forecast, Language language) {
  if (!forecast.tests) return "–";
  const CombinedVerdict& verdict = forecast.tests->verdict;
  // The p before adjustment, marked as a bound where the verdict says it is one.
  return BoundedP(verdict.p, verdict.bound, language);
}

std::string AdjustedPText(const ComparedForecast& forecast, Language language) {
  if (!forecast.tests) return "–";
  // The adjusted p is derived from the verdict's p, so it takes over the verdict's flag: a p known
  // only as an upper bound stays one after it is multiplied.
  return BoundedP(forecast.adjustedP, forecast.tests->verdict.bound, language);
}

std::string VerdictWords(const ComparisonFigures& figures,
                         const ComparedForecast& forecast, Language language) {
  // Without tests there is no p to judge by, so the verdict gives the reason from the chance model
  // instead of counting the forecast as no better than chance.
  if (!forecast.tests) {
    // TRANSLATORS: %s says why: "combination 3 holds 50, outside 1..49".
    return Message(
        "chance cannot be judged: %s",
        ChanceModelReason(forecast.chanceModel, figures.lottery, language));
  }
  // The negative wording says only that nothing was shown; a p above the limit does not prove that
  // a forecast equals chance.
  return forecast.Better() ? Message("better than chance")
                           : Message("not shown better than chance");
}

std::string ForecastCaution(const ComparedForecast& forecast,
                            Language language) {
  const std::string caution = HeldDrawCaution(forecast.heldDraws, language);
  // Passing the emptiness on lets callers skip the line. Without this check a forecast with
  // nothing to warn of would give its name and a bare colon.
  if (caution.empty()) return "";
  // TRANSLATORS: %1$s is the forecast's name, %2$s the caution.
  return Message("%1$s: %2$s", forecast.name, caution);
}

// The 64 % in the text is 1 - 0.95^20 = 0.64, for 20 independent tests. Holm's rule in numbers:
// three p of 0.01, 0.02 and 0.03 become 0.03, 0.04 and 0.04, the last one raised from 0.03 because
// it may not fall below the one before.
std::string ForecastsExplanation(const ComparisonFigures& figures,
                                 Language /*language*/) {
  // Counts the forecasts judged, not all those listed: one without tests has no p and takes no
  // part in the adjustment. The count both picks the plural form and is printed.
  const std::int64_t judged = figures.forecastsJudged;
  return Message(
             "Each forecast is tested as the report tests it alone: its "
             "hits over its checked draws and its rare wins against "
             "draws taken at random, in one verdict with its p.") +
         " " +
         Message(
             "A test at the 5 %% level calls a forecast that is no "
             "better than random numbers better once in 20 times: of 20 "
             "such forecasts one passes on average, and at least one in "
             "64 %% of cases, by luck alone.") +
         " " +
         PluralMessage(
             // TRANSLATORS: %s is the count of the forecasts judged.
             "So the p of the %s forecast judged is adjusted by Holm's "
             "step-down.",
             "So the p of the %s forecasts judged are adjusted by Holm's "
             "step-down.",
             judged, IntegerText(judged)) +
         " " +
         Message(
             "The smallest p is multiplied by the number of forecasts, "
             "the next by one less, and so on, each never below the one "
             "before. A forecast did better than chance only when its "
             "adjusted p is below 0.05; then the chance that any forecast "
             "no better than random is called better stays at 5 %%.");
}

std::string ForecastsMethodNote(const ComparisonFigures& figures) {
  // One forecast with a saddlepoint p is enough to change the note for the whole table. If there
  // is none, the text claims exactness for all.
  const bool saddlepoint =
      std::any_of(figures.forecasts.begin(), figures.forecasts.end(),
                  [](const ComparedForecast& forecast) {
                    // `tests` is checked first because an unjudged forecast has no method to read;
                    // it does not affect the note.
                    return forecast.tests && forecast.tests->matches.method ==
                                                 TailMethod::Saddlepoint;
                  });
  const std::string how =
      saddlepoint
          ? Message(
                "The p of all hits together is exact where their law "
                "can be convolved, else the saddlepoint's (Lugannani-Rice), "
                "within 1 %% of the exact chance as measured; each forecast's "
                "p is the report's.")
          : Message(
                "The p of all hits together is exact: the law of one draw's "
                "hits, convolved over the checked draws; each forecast's "
                "p is the report's.");
  // Follows either wording, since the range is shown whichever method gave the p.
  return how + " " +
         Message(
             "Chance's range holds 95 %% of the totals chance alone "
             "gives, as ratios to the expected total.");
}

std::string PairsExplanation(const ComparisonFigures& figures,
                             Language /*language*/) {
  // Holm's adjustment runs over the pairs judged, so this number may be smaller than the number of
  // rows in the table of pairs. It is separate from the count of forecasts: three judged forecasts
  // can form three pairs, four can form six.
  const std::int64_t judged = figures.pairsJudged;
  return Message(
             "For each pair, the hits of each forecast per compared "
             "number and draw, over the draws both checked, the one less the "
             "other: forecasts of any size compare fairly so. Under chance "
             "the difference is 0 on average; its p is the chance that "
             "random draws give a difference as far from 0, either way.") +
         " " +
         PluralMessage(
             // TRANSLATORS: %s is the count of the pairs judged.
             "The p of the %s pair judged is adjusted by Holm's step-down as "
             "the forecasts' are.",
             "The p of the %s pairs judged are adjusted by Holm's step-down "
             "as the forecasts' are.",
             judged, IntegerText(judged)) +
         " " +
         Message(
             "A forecast did better than the other only when the "
             "adjusted p is below 0.05.");
}

std::string DifferenceText(const ComparedPair& pair, Language language) {
  if (!pair.judged) return "–";
  // The magnitude is formatted without its sign, which is put in front below, so that plus and
  // minus are both written out and the minus is the typographic one rather than a hyphen.
  std::string magnitude =
      FigureText(pair.statistic < 0 ? -pair.statistic : pair.statistic,
                 NumberStyleOf(language));
  if (pair.statistic > 0) return "+" + magnitude;
  if (pair.statistic < 0) return "−" + magnitude;
  // Reached only when the difference is neither above nor below 0; it then gets no sign, as
  // neither forecast leads.
  return magnitude;
}

std::string PairPText(const ComparedPair& pair, Language language) {
  if (!pair.judged) return "–";
  // This is the p before Holm's adjustment, with its method in brackets; the adjusted one appears
  // in PairResult. The method shown here is what the marks mentioned in PairsMethodNote refer to.
  return PValueText(pair.tail.p, NumberStyleOf(language)) + " (" +
         TailMethodText(pair.tail.method) + ")";
}

std::string PairResult(const ComparisonFigures& figures,
                       const ComparedPair& pair, Language language) {
  const ComparedForecast& a = figures.forecasts[pair.a];
  const ComparedForecast& b = figures.forecasts[pair.b];
  if (!pair.judged) {
    // A pair goes unjudged when a side has no tests. If A has them, the cause must be B; if A has
    // none, A is named, even when B lacks them too.
    const ComparedForecast& unjudged = a.tests ? b : a;
    // TRANSLATORS: %s is a forecast's name.
    return Message("not tested: chance cannot be judged for %s", unjudged.name);
  }
  const std::string p = PValueText(pair.adjustedP, NumberStyleOf(language));
  // Must come before the lines that read `better`, which is empty when no difference is shown. The
  // p is still given, so a reader can see how near it came to the limit.
  if (!pair.better)
    // TRANSLATORS: %s is the pair's adjusted p.
    return Message("no difference shown (adjusted p = %s)", p);
  // `better` holds an index into the forecasts and is compared with the pair's own index of A. Any
  // other value is taken to mean B, so it must be one of the two.
  const ComparedForecast& better = *pair.better == pair.a ? a : b;
  const ComparedForecast& worse = *pair.better == pair.a ? b : a;
  // TRANSLATORS: "edge did better than random (adjusted p = 0.0012)".
  return Message("%1$s did better than %2$s (adjusted p = %3$s)", better.name,
                 worse.name, p);
}

// The flag selects both the count and the sentence: true for the table of pairs, false for that of
// the forecasts. The two families of tests are adjusted apart, so the counts must not be mixed.
std::string AdjustedOverText(const ComparisonFigures& figures, bool pairs) {
  if (pairs) {
    const std::int64_t judged = figures.pairsJudged;
    return PluralMessage(
        // TRANSLATORS: %s is the count of the pairs judged.
        "p adjusted over %s pair by Holm's step-down; a difference is shown "
        "where the adjusted p is below 0.05.",
        "p adjusted over %s pairs by Holm's step-down; a difference is shown "
        "where the adjusted p is below 0.05.",
        judged, IntegerText(judged));
  }
  const std::int64_t judged = figures.forecastsJudged;
  return PluralMessage(
      // TRANSLATORS: %s is the count of the forecasts judged.
      "p adjusted over %s forecast by Holm's step-down; better than chance "
      "only where the adjusted p is below 0.05, so that luck among many "
      "forecasts does not pass for skill.",
      "p adjusted over %s forecasts by Holm's step-down; better than chance "
      "only where the adjusted p is below 0.05, so that luck among many "
      "forecasts does not pass for skill.",
      judged, IntegerText(judged));
}

std::string PairsMethodNote(const ComparisonFigures& figures) {
  const bool saddlepoint = std::any_of(
      figures.pairs.begin(), figures.pairs.end(), [](const ComparedPair& pair) {
        // The method of an unjudged pair is not looked at, since its p is not shown and should not
        // bring in a note about approximation.
        return pair.judged && pair.tail.method == TailMethod::Saddlepoint;
      });
  std::string exact = Message(
      "A pair's p is exact where marked so: the law of one draw's difference, "
      "counted over every draw by the programme that gives a forecast's "
      "total, convolved over the draws both checked.");
  // The longer explanation follows only if some pair in the table is marked approximate; otherwise
  // it would describe a mark that the reader cannot find.
  if (!saddlepoint) return exact;
  return exact + " " +
         Message(
             "Where marked approximate, the law of one draw's difference "
             "or its convolution is too large to do: p is the saddlepoint "
             "approximation (Lugannani-Rice) from the exact cumulants of "
             "one draw. Measured against exact convolutions it is within "
             "1 %% of the exact chance from 20 draws both checked, but "
             "over fewer draws it can be several per cent off, and more "
             "for one or two: a difference over so few draws is best "
             "read again when more have come.");
}

// `widest` is used as an index without a check, so it must be a valid place in the forecasts; the
// page calls this only after WidestForecast has found one.
std::string ChartNote(const ComparisonFigures& figures, std::size_t widest) {
  // TRANSLATORS: %s is the name of the forecast whose band is shown.
  return Message(
      "Each line is a forecast's hits so far less what chance gives on "
      "average, divided by its compared numbers, from its first checked "
      "draw. The band is ±2 standard deviations of chance for the draws so "
      "far, of %s, the forecast chance scatters most; it holds draw by draw, "
      "so chance alone crosses it now and then.",
      figures.forecasts[widest].name);
}

// Only words the message; stopping before anything is written is up to the caller.
std::string NoDrawsToCompare(const std::string& historyName) {
  return Message(
      // TRANSLATORS: %s is the file of draws, Tyraji.txt.
      "%s holds no draw: there is nothing to compare, and no file is "
      "written.",
      historyName);
}

}  // namespace prognoz
