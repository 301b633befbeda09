#include "files/base/chance/chance_words.h"

#include "files/base/translation.h"

namespace prognoz {
namespace {

// "the draw in row 5 (draw 1234)".
std::string DrawPlace(const ChanceModelVerdict& verdict) {
  // TRANSLATORS: %1$s is a row of Tyraji.txt, %2$s its draw number.
  return Message("the draw in row %1$s (draw %2$s)", IntegerText(verdict.row),
                 IntegerText(verdict.drawNumber));
}

}  // namespace

NumberStyle NumberStyleOf(Language language) {
  return language == Language::English ? PlainNumbers : RussianNumbers;
}

std::string WithHits(int hits, bool orMore) {
  const std::string h = IntegerText(hits);
  // TRANSLATORS: of draws, wins or prizes: "Draws with 5 or more hits".
  if (orMore) return Message("with %s or more hits", h);
  // TRANSLATORS: of draws, wins or prizes: "Draws with 6 hits".
  return PluralMessage("with %s hit", "with %s hits", hits, h);
}

std::string LotteryText(const LotteryFigures& lottery, Language /*language*/) {
  // TRANSLATORS: the lottery: "6 of 49", numbers drawn of the range.
  return Message("%1$s of %2$s", IntegerText(lottery.numbersPerDraw),
                 IntegerText(lottery.numberRange));
}

std::string ChanceModelReason(const ChanceModelVerdict& verdict,
                              const LotteryFigures& lottery,
                              Language /*language*/) {
  const std::string number = IntegerText(verdict.number);
  const std::string row = IntegerText(verdict.row);
  const std::string range = "1.." + IntegerText(lottery.numberRange);
  switch (verdict.fault) {
    case ChanceFault::None:
      return "";
    case ChanceFault::DrawShape:
      if (verdict.number < 1)
        return Message("the history gives %s numbers per draw", number);
      return Message("a draw of %1$s distinct numbers does not fit in %2$s",
                     number, range);
    case ChanceFault::ComparedShape:
      return Message(
          "%1$s distinct compared numbers of a combination do "
          "not fit in %2$s",
          number, range);
    case ChanceFault::CombinationOutside:
      // TRANSLATORS: "combination 3 holds 50, outside 1..49".
      return Message("combination %1$s holds %2$s, outside %3$s", row, number,
                     range);
    case ChanceFault::CombinationRepeat:
      return Message("combination %1$s holds %2$s twice", row, number);
    case ChanceFault::DrawSize:
      // TRANSLATORS: %1$s is "the draw in row 5 (draw 1234)".
      return Message("%1$s holds %2$s numbers, not %3$s", DrawPlace(verdict),
                     number, IntegerText(lottery.numbersPerDraw));
    case ChanceFault::DrawOutside:
      // TRANSLATORS: %1$s is "the draw in row 5 (draw 1234)".
      return Message("%1$s holds %2$s, outside %3$s", DrawPlace(verdict),
                     number, range);
    case ChanceFault::DrawRepeat:
      // TRANSLATORS: %1$s is "the draw in row 5 (draw 1234)".
      return Message("%1$s holds %2$s twice", DrawPlace(verdict), number);
  }
  return "";
}

std::string BoundedText(bool bound, const std::string& figure) {
  // TRANSLATORS: before a figure that bounds the true one from above.
  return bound ? Message("at most %s", figure) : figure;
}

std::string TailMethodText(TailMethod method) {
  // TRANSLATORS: how a p was found, in brackets after it: "p 0.446
  // (exact)".
  return method == TailMethod::Exact ? Message("exact")
                                     // TRANSLATORS: as "exact".
                                     : Message("approximate");
}

std::string ChanceRangeText(const MatchTest& test, Language language) {
  if (test.expected <= 0) return "–";
  const NumberStyle style = NumberStyleOf(language);
  return CountText(test.chanceLow, style) + "–" +
         CountText(test.chanceHigh, style);
}

std::string HeldDrawCaution(const HeldDrawFigures& held, Language language) {
  if (held.pairs == 0) return "";
  const std::string row = IntegerText(held.combinationRow);
  const std::string draw = IntegerText(held.drawNumber);
  const std::int64_t more = held.pairs - 1;
  if (more == 0)
    return Message(
        "Caution: combination %1$s holds every number of draw %2$s, one of "
        "the checked draws. A forecast written after its draws does this; "
        "check it only against the draws after it was made.",
        row, draw);
  return PluralMessage(
      // TRANSLATORS: %3$s is how many more times a combination holds a
      // checked draw whole.
      "Caution: combination %1$s holds every number of draw %2$s, one of "
      "the checked draws, and a combination holds a checked draw whole %3$s "
      "more time. A forecast written after its draws does this; check it "
      "only against the draws after it was made.",
      "Caution: combination %1$s holds every number of draw %2$s, one of "
      "the checked draws, and a combination holds a checked draw whole %3$s "
      "more times. A forecast written after its draws does this; check it "
      "only against the draws after it was made.",
      more, row, draw, CountText(more, NumberStyleOf(language)));
}

}  // namespace prognoz
