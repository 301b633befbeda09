/*
 * Writes the gathered figures as one JSON object by appending to a single string from top to
 * bottom. Small helpers turn amounts, wins, the chance law and the verdict into finished JSON
 * text, which AddMember places on one line and AddLinesMember spreads over an array with a line
 * per element. Because values arrive as finished text, a bare null and a quoted string are told
 * apart by the caller, not by the writer. The member passed JsonLastMember has to be the last one
 * of its object.
 */
#include "files/report/json.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/base/chance/chance_json.h"
#include "files/base/escape.h"
#include "files/base/json_text.h"
#include "files/base/numbers.h"
#include "files/report/words.h"

namespace prognoz {
namespace {

// A figure for JsonObject::Add, which takes integers as they are.
std::optional<double> Real(double value) { return value; }

// An amount as a decimal string with two decimals, so that no reader loses
// a cent: "2753665.00".
std::string AmountString(MinorUnits amount) {
  return "\"" + PlainAmountText(amount) + "\"";
}
// Amounts by chance are real and may be missing; a missing one becomes a bare null, without the
// quotes that an amount carries.
std::string AmountString(const std::optional<double>& amount) {
  return amount ? "\"" + RoundedAmountText(*amount, PlainNumbers) + "\""
                : std::string("null");
}

// A win of a combination in a draw, as the top wins and the biggest wins
// give it: the combination's number in the forecast and its numbers, the
// draw number and the hits.
JsonObject WinObject(const ReportFigures& figures, std::size_t combination,
                     std::int64_t drawNumber, std::int64_t hits) {
  // The index counts from 0 and must lie within figures.combinations; what is written is the
  // forecast row, so index 0 comes out as 1 when the forecast is read from its first row.
  const CombinationFigures& figure = figures.combinations[combination];
  JsonObject win;
  win.Add("combination", figure.row)
      .Add("numbers",
           IntegerArray(std::span<const std::int32_t>(figure.numbers)))
      .Add("drawNumber", drawNumber)
      .Add("hits", hits);
  // Returned as an object rather than as text, so that AddMoney can still append the prize to it.
  return win;
}

// What chance pays as a law, or null without the chance model.
std::string ChancePayText(const MoneyFigures& money) {
  if (!money.chance) return "null";
  const ChancePayFigures& chance = *money.chance;
  // The exact law has no runs and no pool. Its counts are written as null, since a 0 would read as
  // a simulation in which nothing happened.
  const auto count = [&chance](std::int64_t value) {
    return chance.exact ? std::string("null") : IntegerText(value);
  };
  std::string unlikely = "null";
  // ChancePays looks for unlikely classes from the top down to 1 hit, which leaves 0 free to mean
  // none. A value of 4 stands for the classes from 4 hits up to the top.
  if (chance.unlikelyHits > 0)
    unlikely =
        JsonObject()
            .Add("fromHits", chance.unlikelyHits)
            .Add("shareOfMean", Real(chance.unlikelyShare))
            .Add("runSeesAtMost", Real(chance.unlikelySeen), ChanceDigits)
            .Text();
  // The 5 % and 95 % points enclose the middle 90 %, hence range90, an array of two quoted
  // amounts. In a simulation pAtLeastWon is runsAtLeastWon divided by runs: 250 of 10000 runs give
  // 0.025.
  return JsonObject()
      .Add("method", chance.exact ? "\"exact\"" : "\"simulation\"")
      .Add("runs", count(chance.runs))
      .Add("poolDraws", count(chance.poolDraws))
      .Add("median", AmountString(chance.median))
      .Add("range90", "[" + AmountString(chance.low) + ", " +
                          AmountString(chance.high) + "]")
      .Add("pAtLeastWon", Real(chance.atLeastWon), ChanceDigits)
      .Add("runsAtLeastWon", count(chance.runsAtLeastWon))
      .Add("unlikelyClasses", unlikely)
      .Text();
}

// The money member, with prizes.
void AddMoney(std::string& json, const ReportFigures& figures) {
  // Dereferenced without a test, so the caller must first make sure that there are money figures.
  const MoneyFigures& money = *figures.money;
  std::vector<std::string> wins;
  for (const MoneyWinFigures& win : money.biggestWins) {
    wins.push_back(WinObject(figures, win.combination, win.drawNumber, win.hits)
                       .Add("prize", AmountString(win.prize))
                       .Text());
  }
  std::vector<std::string> classes;
  // A class without a prize figure gets null, which keeps it apart from a class whose prize is
  // zero.
  for (const MoneyClassFigures& figure : money.classes)
    classes.push_back(JsonObject()
                          .Add("hits", figure.hits)
                          .Add("prize", figure.prize
                                            ? AmountString(*figure.prize)
                                            : std::string("null"))
                          .Add("winningPairs", figure.winningPairs)
                          .Add("won", AmountString(figure.won))
                          .Add("unknownPrizePairs", figure.unknownPairs)
                          .Text());
  // This object is opened and closed by hand because it holds arrays with lines of their own,
  // which the one-line JsonObject text is not used for here.
  StartMember(json, JsonOuter, "money");
  json += "{\n";
  AddMember(json, JsonInner, "prizeFile", JsonString(money.fileName));
  AddMember(json, JsonInner, "perDraw", money.perDraw ? "true" : "false");
  AddMember(json, JsonInner, "ticket", AmountString(money.ticket));
  AddMember(json, JsonInner, "currency",
            money.currency.empty() ? "null" : JsonString(money.currency));
  AddMember(json, JsonInner, "stakes", AmountString(money.stakes));
  AddMember(json, JsonInner, "won", AmountString(money.won));
  AddMember(json, JsonInner, "balance", AmountString(money.balance));
  AddMember(json, JsonInner, "returnPercent",
            money.returnPercent ? RealText(*money.returnPercent)
                                : std::string("null"));
  AddMember(json, JsonInner, "expectedWon", AmountString(money.expectedWon));
  AddMember(json, JsonInner, "expectedBalance",
            AmountString(money.expectedBalance));
  // The ratio is worked out on request and may be missing, in which case the member stays and
  // holds null.
  const std::optional<double> ratio = money.ObservedToExpected();
  AddMember(json, JsonInner, "observedToExpected",
            ratio ? RealText(*ratio) : "null");
  AddMember(json, JsonInner, "unknownPrizePairs",
            IntegerText(money.unknownPrizePairs));
  AddMember(json, JsonInner, "checkedDrawsWithoutPrizes",
            IntegerText(money.drawsWithoutPrizes));
  AddMember(json, JsonInner, "expectedLeavesOut",
            money.expectedLeavesOut ? "true" : "false");
  AddMember(json, JsonInner, "chance", ChancePayText(money));
  AddLinesMember(json, JsonInner, "classes", classes);
  AddLinesMember(json, JsonInner, "biggestWins", wins, JsonLastMember);
  // The comma is fixed, so another member has to follow money in the outer object. Inside,
  // biggestWins comes last and therefore takes no comma.
  json += "  },\n";
}

// The verdict's object, or null without the chance model.
std::string VerdictText(const ReportFigures& figures) {
  return figures.verdict ? VerdictObject(*figures.verdict).Text() : "null";
}

}  // namespace

// The figures must agree with each other: wins refer to combinations by index, and with prizes the
// won amounts run parallel to the combinations. Nothing here checks those indexes.
std::string ReportJson(const ReportFigures& figures) {
  std::string json = "{\n";
  AddMember(json, JsonOuter, "files",
            JsonObject()
                .Add("history", JsonString(figures.historyName))
                .Add("forecast", JsonString(figures.forecastName))
                .Text());
  AddMember(json, JsonOuter, "lottery",
            JsonObject()
                .Add("numbersPerDraw", figures.lottery.numbersPerDraw)
                .Add("numberRange", figures.lottery.numberRange)
                .Text());
  const RangeFigures& range = figures.range;
  AddMember(json, JsonOuter, "range",
            JsonObject()
                .Add("fromRow", range.fromRow)
                .Add("toRow", range.toRow)
                .Add("checkedDraws", range.checkedDraws)
                .Add("firstDrawNumber", range.firstDrawNumber)
                .Add("lastDrawNumber", range.lastDrawNumber)
                .Text());
  const ForecastFigures& forecast = figures.forecast;
  AddMember(json, JsonOuter, "forecast",
            JsonObject()
                .Add("combinations", forecast.combinations)
                .Add("numbersPerCombination", forecast.numbersPerCombination)
                .Add("comparedNumbers", forecast.comparedNumbers)
                .Text());

  std::vector<std::string> elements;
  // The expected count is handed over as an optional, so a class keeps its observed count even
  // where there is no expectation.
  for (const HitClassFigures& hitClass : figures.hitClasses)
    elements.push_back(JsonObject()
                           .Add("hits", hitClass.hits)
                           .Add("observed", hitClass.observed)
                           .Add("expected", hitClass.expected)
                           .Text());
  AddLinesMember(json, JsonOuter, "hitClasses", elements);
  // Kept outside the array since these pairs belong to no class. With K = 6 and 10 compared
  // numbers the top class is 6, and a pair with 7 hits is counted here.
  AddMember(json, JsonOuter, "aboveTopClass",
            IntegerText(figures.aboveTopClass));

  AddMember(
      json, JsonOuter, "matches",
      MatchesObject(figures.matches.observed, figures.matches.test).Text());

  // One vector serves section after section; without clearing it, the elements of the previous
  // array would be written again in this one.
  elements.clear();
  for (const RareWinTest& test : figures.rareWins)
    elements.push_back(RareWinObject(test).Text());
  AddLinesMember(json, JsonOuter, "rareWins", elements);
  AddMember(json, JsonOuter, "verdict", VerdictText(figures));
  AddMember(json, JsonOuter, "topWinHits", IntegerText(figures.topWinHits));

  elements.clear();
  for (const TopWinFigures& win : figures.topWins) {
    elements.push_back(
        WinObject(figures, win.combination, win.drawNumber, win.hits).Text());
  }
  AddLinesMember(json, JsonOuter, "topWins", elements);
  // The full count, which can exceed the array's length: 1200 wins leave 1000 elements in topWins
  // and 1200 here.
  AddMember(json, JsonOuter, "topWinCount", IntegerText(figures.topWinCount));
  AddMember(json, JsonOuter, "containsCheckedDraw",
            figures.heldDraws.pairs > 0 ? "true" : "false");
  // Without prizes the member is left out altogether rather than set to null, so a script has to
  // test for its presence.
  if (figures.money) AddMoney(json, figures);

  elements.clear();
  // The summary starts at 2 hits, so a top class below 2 leaves an empty array. The average is per
  // checked draw: a total of 30 over 12 draws is 2.5.
  for (const SummaryClassFigures& summary : figures.summary)
    elements.push_back(JsonObject()
                           .Add("hits", summary.hits)
                           .Add("total", summary.total)
                           .Add("average", Real(summary.average))
                           .Text());
  AddLinesMember(json, JsonOuter, "hitClassSummary", elements);

  elements.clear();
  // The position in classCounts is the number of hits: 5, 3, 1 means five combinations without a
  // hit, three with one and one with two. Combinations above the top class are not in that array
  // and need aboveTopClass beside it.
  for (const DrawFigures& draw : figures.draws)
    elements.push_back(
        JsonObject()
            .Add("row", draw.row)
            .Add("drawNumber", draw.drawNumber)
            .Add("classCounts",
                 IntegerArray(std::span<const std::int64_t>(draw.classCounts)))
            .Add("aboveTopClass", draw.aboveTopClass)
            .Text());
  AddLinesMember(json, JsonOuter, "draws", elements);

  elements.clear();
  // Walks by index because the amounts won lie in a separate vector of the money figures, in the
  // same order as the combinations.
  for (std::size_t c = 0; c < figures.combinations.size(); ++c) {
    const CombinationFigures& combination = figures.combinations[c];
    JsonObject object;
    object.Add("row", combination.row)
        .Add("numbers",
             IntegerArray(std::span<const std::int32_t>(combination.numbers)))
        .Add("matches", combination.matches)
        .Add("bestHits", combination.bestHits)
        .Add("bestDrawNumbers", IntegerArray(std::span<const std::int32_t>(
                                    combination.bestDrawNumbers)));
    // The same condition as for the money member, so both appear together or not at all.
    if (figures.money)
      object.Add("won", AmountString(figures.money->combinationWon[c]))
          .Add("balance", AmountString(figures.money->CombinationBalance(c)));
    elements.push_back(object.Text());
  }
  AddLinesMember(json, JsonOuter, "combinations", elements);

  elements.clear();
  // Entry 0 belongs to the number 1, so x = 6 is written as number 7.
  for (std::size_t x = 0; x < figures.numberFrequency.size(); ++x)
    elements.push_back(JsonObject()
                           .Add("number", static_cast<std::int64_t>(x + 1))
                           .Add("drawn", figures.numberFrequency[x])
                           .Text());
  AddLinesMember(json, JsonOuter, "numberFrequency", elements);

  const ChanceModelVerdict& verdict = figures.chanceModel;
  // The reason is given in English whatever language the report has, which keeps the text stable
  // for scripts. As the last member it takes no comma, so a new member belongs before it.
  AddMember(json, JsonOuter, "chanceModel",
            JsonObject()
                .Add("applies", verdict.Applies() ? "true" : "false")
                .Add("reason", verdict.Applies() ? std::string("null")
                                                 : JsonString(ChanceModelReason(
                                                       verdict, figures.lottery,
                                                       Language::English)))
                .Text(),
            JsonLastMember);
  json += "}\n";
  return json;
}

}  // namespace prognoz
