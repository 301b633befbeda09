/*
 * Builds the report for standard output as one string, appended section by section in reading
 * order. The code picks which lines apply, asks the word functions to phrase them and lays out two
 * tables. Several of those functions return an empty string when they have nothing to say, and the
 * line is then left out whole. Table rows are gathered as cell texts first and aligned once
 * complete. The money section comes from a helper that runs only when the figures hold money.
 */
#include "files/report/text.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "files/base/aligned_table.h"
#include "files/base/numbers.h"
#include "files/report/money_words.h"

namespace prognoz {
namespace {

// The top wins the text lists; the page lists more.
constexpr std::size_t TopWinsInText = 10;

// The prizes, the stakes and the balance beside chance, the classes that
// won and the biggest wins.
std::string MoneyLines(const ReportFigures& figures, Language language) {
  // The optional is read without a test, so the caller must have found it set, as ReportText does.
  const MoneyFigures& money = *figures.money;
  const MoneyWords words = MoneyWordsNow();
  std::string text =
      std::string(words.prizes) + ": " + PrizesText(money, language) + "\n";
  const std::string noRows = DrawsWithoutPrizesSentence(money, language);
  if (!noRows.empty()) text += noRows + "\n";
  text += BalanceSentence(money, language) + "\n" +
          ChanceBalanceSentence(figures, language) + "\n";
  if (money.chance) text += ChanceLawSentence(money, language) + ".\n";
  for (const std::string& sentence :
       {UnlikelyClassesSentence(money, figures.range.checkedDraws, language),
        UnknownPrizesSentence(money)})
    if (!sentence.empty()) text += sentence + "\n";

  const NumberStyle style = WordsFor(language).numberStyle;
  // With perDraw set the prize column is dropped. The heading and the class rows test this same
  // flag, which keeps cells under their headings: five columns with the prize, four without.
  const bool fixed = !money.perDraw;
  std::vector<std::vector<std::string>> rows;
  rows.push_back({WordsFor(language).hits});
  if (fixed) rows.back().emplace_back(words.prize);
  for (const std::string& label :
       {words.winningPairs, words.won, words.unknownPairs})
    rows.back().emplace_back(label);
  for (const MoneyClassFigures& figure : money.classes) {
    rows.push_back({IntegerText(figure.hits)});
    if (fixed)
      rows.back().push_back(
          figure.prize ? MoneyText(money, *figure.prize, language) : "–");
    rows.back().push_back(CountText(figure.winningPairs, style));
    rows.back().push_back(MoneyText(money, figure.won, language));
    rows.back().push_back(CountText(figure.unknownPairs, style));
  }
  text += AlignedTable(rows);
  if (money.biggestWins.empty()) return text + words.biggestNone + "\n";
  text += std::string(words.biggestHeading) + ":\n";
  for (const MoneyWinFigures& win : money.biggestWins)
    text += "  " + MoneyWinText(figures, win, language) + "\n";
  return text;
}

}  // namespace

std::string ReportText(const ReportFigures& figures, Language language) {
  const ReportWords& words = WordsFor(language);
  const NumberStyle style = words.numberStyle;
  std::string text =
      std::string(words.lottery) + ": " +
      LotteryText(figures.lottery, language) + "\n" + words.checkedDraws +
      ": " + RangeText(figures.range, language) + "\n" + words.forecast + ": " +
      ForecastText(figures.forecast, language) + "\n" + words.terms + "\n";
  const std::string caution = HeldDrawCaution(figures.heldDraws, language);
  if (!caution.empty()) text += caution + "\n";
  if (!figures.topWins.empty()) {
    text += TopWinsHeading(figures, language) + ":\n";
    const std::size_t shown = std::min(figures.topWins.size(), TopWinsInText);
    for (std::size_t i = 0; i < shown; ++i)
      text += "  " + TopWinText(figures, figures.topWins[i], language) + "\n";
    // Taken from topWinCount, not from the length of topWins: 47 wins with 10 shown leave "and 37
    // more". The subtraction is unsigned, so a topWinCount below the number shown would wrap to a
    // huge count.
    const auto more = static_cast<std::size_t>(figures.topWinCount) - shown;
    if (more > 0) text += "  " + MoreText(more, language) + "\n";
  }

  // Without a test of the total, the table keeps only its first two columns and MatchesPSentence,
  // which reads the test unchecked, must not be called.
  const bool model = figures.matches.test.has_value();
  text += words.chanceExplanation + "\n";
  std::vector<std::vector<std::string>> rows;
  rows.push_back({words.hits, words.observed});
  if (model) {
    rows.back().emplace_back(words.expected);
    rows.back().emplace_back(words.ratio);
  }
  for (const HitClassFigures& hitClass : figures.hitClasses) {
    rows.push_back(
        {IntegerText(hitClass.hits), CountText(hitClass.observed, style)});
    if (model) {
      // A missing expected figure counts as 0, and the ratio is divided only above 0: 3 seen
      // against 1.5 expected gives 2, against 0 a dash.
      const double expected = hitClass.expected.value_or(0);
      rows.back().push_back(FigureText(expected, style));
      rows.back().push_back(
          expected > 0
              ? FigureText(static_cast<double>(hitClass.observed) / expected,
                           style)
              : "–");
    }
  }
  text += AlignedTable(rows);

  text += TotalMatchesSentence(figures.matches, language) + ".\n";
  if (model) text += MatchesPSentence(figures.matches, language) + ".\n";
  if (!figures.rareWins.empty()) text += words.rareIntro + "\n";
  for (const RareWinTest& test : figures.rareWins)
    text += "  " + RareWinText(test, figures.topClass, language) + "\n";
  // Has to come before the verdict, because the note says that "what follows" depends on when the
  // forecast was made.
  const std::string hindsight = HindsightNote(figures, language);
  if (!hindsight.empty()) text += hindsight + "\n";
  text += VerdictSentence(figures, language) + "\n";
  const std::string checks = VerdictChecksSentence(figures, language);
  if (!checks.empty()) text += checks + "\n";
  const std::string above = AboveTopClassSentence(figures, language);
  if (!above.empty()) text += above + "\n";
  if (figures.money) text += MoneyLines(figures, language);
  text += std::string(words.memoryNote) + "\n";
  return text;
}

}  // namespace prognoz
