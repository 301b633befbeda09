#include "files/compare/json.h"

#include <cstdint>
#include <vector>

#include "files/base/escape.h"
#include "files/base/json_text.h"
#include "files/base/numbers.h"
#include "files/chance/chance_words.h"

namespace prognoz {
namespace {

int TailDigits(TailMethod method) {
  return method == TailMethod::Exact ? ChanceDigits : ApproximateDigits;
}

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string MethodName(TailMethod method) {
  return method == TailMethod::Exact ? "\"exact\"" : "\"saddlepoint\"";
}

std::string MatchesText(const ComparedForecast& forecast) {
  JsonObject matches;
  matches.Add("observed", forecast.observed);
  if (!forecast.tests) {
    for (const char* name :
         {"expected", "sd", "p", "method", "chanceLow", "chanceHigh"})
      matches.Add(name, std::string("null"));
    return matches.Text();
  }
  const MatchTest& test = forecast.tests->matches;
  return matches.Add("expected", std::optional<double>(test.expected))
      .Add("sd", std::optional<double>(test.sd))
      .Add("p", std::optional<double>(test.p), TailDigits(test.method))
      .Add("method", MethodName(test.method))
      .Add("chanceLow", test.chanceLow)
      .Add("chanceHigh", test.chanceHigh)
      .Text();
}

std::string RareWinsText(const ComparedForecast& forecast) {
  if (!forecast.tests) return "null";
  std::string text = "[";
  for (const RareWinTest& test : forecast.tests->rareWins) {
    if (text.size() > 1) text += ", ";
    text += JsonObject()
                .Add("hits", test.hits)
                .Add("orMore", Bool(test.hits < forecast.topClass))
                .Add("draws", test.draws)
                .Add("perDraw", std::optional<double>(test.perDraw))
                .Add("expected", std::optional<double>(test.expected))
                .Add("p", std::optional<double>(test.p), ChanceDigits)
                .Add("bound", Bool(test.method == ReachMethod::UnionBound))
                .Text();
  }
  return text + "]";
}

std::string VerdictText(const ComparedForecast& forecast) {
  if (!forecast.tests) return "null";
  const CombinedVerdict& verdict = forecast.tests->verdict;
  const int digits = TailDigits(verdict.method);
  return JsonObject()
      .Add("p", std::optional<double>(verdict.p), digits)
      .Add("adjustedP", std::optional<double>(forecast.adjustedP), digits)
      .Add("better", Bool(forecast.Better()))
      .Add("bound", Bool(verdict.bound))
      .Text();
}

std::string ForecastText(const ComparisonFigures& figures,
                         const ComparedForecast& forecast) {
  const std::string reason = ChanceModelReason(
      forecast.chanceModel, figures.lottery, Language::English);
  return JsonObject()
      .Add("name", JsonString(forecast.name))
      .Add("file", JsonString(forecast.fileName))
      .Add("fromRow", forecast.fromRow)
      .Add("fromDraw", forecast.firstDrawNumber)
      .Add("combinations", forecast.combinations)
      .Add("numbersPerCombination", forecast.numbersPerCombination)
      .Add("comparedNumbers", forecast.comparedNumbers)
      .Add("checkedDraws", forecast.checkedDraws)
      .Add("matches", MatchesText(forecast))
      .Add("rareWins", RareWinsText(forecast))
      .Add("heldDraws", forecast.heldDraws.pairs)
      .Add("chanceModel",
           JsonObject()
               .Add("applies", Bool(forecast.chanceModel.Applies()))
               .Add("reason",
                    reason.empty() ? std::string("null") : JsonString(reason))
               .Text())
      .Add("verdict", VerdictText(forecast))
      .Text();
}

std::string PairText(const ComparisonFigures& figures,
                     const ComparedPair& pair) {
  JsonObject object;
  object.Add("a", JsonString(figures.forecasts[pair.a].name))
      .Add("b", JsonString(figures.forecasts[pair.b].name))
      .Add("fromDraw", figures.drawNumbers[static_cast<std::size_t>(
                           pair.fromRow - figures.firstRow)])
      .Add("draws", pair.draws);
  if (!pair.judged) {
    for (const char* name :
         {"statistic", "p", "method", "adjustedP", "betterForecast"})
      object.Add(name, std::string("null"));
    return object.Text();
  }
  const int digits = TailDigits(pair.tail.method);
  return object.Add("statistic", std::optional<double>(pair.statistic))
      .Add("p", std::optional<double>(pair.tail.p), digits)
      .Add("method", MethodName(pair.tail.method))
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
  elements.clear();
  for (const ComparedPair& pair : figures.pairs)
    elements.push_back(PairText(figures, pair));
  AddLinesMember(json, JsonOuter, "pairs", elements, JsonLastMember);
  return json + "}\n";
}

}  // namespace prognoz
