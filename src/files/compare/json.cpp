/*
 * Builds the comparison's JSON from the inside out: forecasts and pairs are turned into one object
 * text apiece, gathered in a list and then placed as the lines of their array. Values are made
 * into JSON text before they are added, so strings pass through JsonString while null, true and
 * false go in as bare words.
 */
#include "files/compare/json.h"

#include <cstdint>
#include <vector>

#include "files/base/chance/chance_json.h"
#include "files/base/chance/chance_words.h"
#include "files/base/escape.h"
#include "files/base/json_text.h"
#include "files/base/numbers.h"

namespace prognoz {
namespace {

std::string Bool(bool value) { return value ? "true" : "false"; }

// Null means that chance could not be judged, whereas an empty array means that the tests ran and
// hold no rare wins.
std::string RareWinsText(const ComparedForecast& forecast) {
  if (!forecast.tests) return "null";
  std::string text = "[";
  for (const RareWinTest& test : forecast.tests->rareWins) {
    // A length above 1 shows that something follows the opening bracket, so a separator is due.
    if (text.size() > 1) text += ", ";
    text += RareWinObject(test).Text();
  }
  return text + "]";
}

std::string ForecastText(const ComparisonFigures& figures,
                         const ComparedForecast& forecast) {
  // The reason is in English whatever language the page uses, as this output takes no language; an
  // empty reason is written as null.
  const std::string reason = ChanceModelReason(
      forecast.chanceModel, figures.lottery, Language::English);
  // The observed matches are given even without tests, when MatchesObject receives no chance
  // figures. The verdict is null in that case, and otherwise gets the adjusted p besides the
  // forecast's own verdict.
  return JsonObject()
      .Add("name", JsonString(forecast.name))
      .Add("file", JsonString(forecast.fileName))
      .Add("fromRow", forecast.fromRow)
      .Add("fromDraw", forecast.firstDrawNumber)
      .Add("combinations", forecast.combinations)
      .Add("numbersPerCombination", forecast.numbersPerCombination)
      .Add("comparedNumbers", forecast.comparedNumbers)
      .Add("checkedDraws", forecast.checkedDraws)
      .Add("matches",
           MatchesObject(forecast.observed,
                         forecast.tests ? std::optional(forecast.tests->matches)
                                        : std::nullopt)
               .Text())
      .Add("rareWins", RareWinsText(forecast))
      .Add("heldDraws", forecast.heldDraws.pairs)
      .Add("containsCheckedDraw", Bool(forecast.heldDraws.pairs > 0))
      .Add("chanceModel",
           JsonObject()
               .Add("applies", Bool(forecast.chanceModel.Applies()))
               .Add("reason",
                    reason.empty() ? std::string("null") : JsonString(reason))
               .Text())
      .Add("verdict", forecast.tests ? VerdictObject(forecast.tests->verdict,
                                                     forecast.adjustedP)
                                           .Text()
                                     : std::string("null"))
      .Text();
}

std::string PairText(const ComparisonFigures& figures,
                     const ComparedPair& pair) {
  JsonObject object;
  // The draw numbers start at the earliest first row of the forecasts, so the pair's row is
  // shifted by it: with row 25 and first row 10, entry 15 is read.
  object.Add("a", JsonString(figures.forecasts[pair.a].name))
      .Add("b", JsonString(figures.forecasts[pair.b].name))
      .Add("fromDraw", figures.drawNumbers[static_cast<std::size_t>(
                           pair.fromRow - figures.firstRow)])
      .Add("draws", pair.draws);
  if (!pair.judged) {
    // Writes the same members in the same order as for a judged pair, so a script finds them in
    // either case. A member added below belongs in this list too.
    for (const char* name :
         {"statistic", "p", "pMethod", "adjustedP", "betterForecast"})
      object.Add(name, std::string("null"));
    return object.Text();
  }
  // One digit count, taken from the pair's tail method, serves both p and its adjusted value.
  const int digits = TailDigits(pair.tail.method);
  return object.Add("statistic", std::optional<double>(pair.statistic))
      .Add("p", std::optional<double>(pair.tail.p), digits)
      .Add("pMethod", TailMethodName(pair.tail.method))
      .Add("adjustedP", std::optional<double>(pair.adjustedP), digits)
      .Add("betterForecast",
           pair.better ? JsonString(figures.forecasts[*pair.better].name)
                       : std::string("null"))
      .Text();
}

}  // namespace

std::string ComparisonJson(const ComparisonFigures& figures) {
  std::string json = "{\n";
  AddMember(json, JsonOuter, "history", JsonString(figures.historyName));
  AddMember(json, JsonOuter, "lottery",
            JsonObject()
                .Add("numbersPerDraw", figures.lottery.numbersPerDraw)
                .Add("numberRange", figures.lottery.numberRange)
                .Text());
  AddMember(json, JsonOuter, "forecastsJudged",
            IntegerText(figures.forecastsJudged));
  AddMember(json, JsonOuter, "pairsJudged", IntegerText(figures.pairsJudged));
  std::vector<std::string> elements;
  for (const ComparedForecast& forecast : figures.forecasts)
    elements.push_back(ForecastText(figures, forecast));
  AddLinesMember(json, JsonOuter, "forecasts", elements);
  // The list is used again for the pairs; uncleared, it would repeat the forecasts among them.
  elements.clear();
  for (const ComparedPair& pair : figures.pairs)
    elements.push_back(PairText(figures, pair));
  // The pairs carry the last-member mark, so a new member has to go before them or take the mark
  // over.
  AddLinesMember(json, JsonOuter, "pairs", elements, JsonLastMember);
  return json + "}\n";
}

}  // namespace prognoz
