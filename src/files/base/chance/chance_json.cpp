/*
 * Turns the results of the chance model into JSON objects and computes no chances of its own. Each
 * builder copies the figures of a finished test and picks the digits of a tail by the method that
 * found it. Text values are handed to the object as ready JSON, so names carry their own quotes
 * while null, true and false go bare.
 */
#include "files/base/chance/chance_json.h"

#include "files/base/numbers.h"

namespace prognoz {

std::string TailMethodName(TailMethod method) {
  return method == TailMethod::Exact ? "\"exact\"" : "\"saddlepoint\"";
}

std::string ReachMethodName(ReachMethod method) {
  return method == ReachMethod::Exact ? "\"exact\"" : "\"unionBound\"";
}

int TailDigits(TailMethod method) {
  return method == TailMethod::Exact ? ChanceDigits : ApproximateDigits;
}

JsonObject MatchesObject(std::int64_t observed,
                         const std::optional<MatchTest>& test) {
  JsonObject matches;
  matches.Add("observed", observed);
  if (!test) {
    // The same keys as with a test, so that a reader finds each of them either way.
    for (const char* name : {"expected", "sd", "z", "p", "pMethod",
                             "chanceRange95", "chanceRangeMethod"})
      matches.Add(name, "null");
    return matches;
  }
  std::string range = "null";
  // With nothing expected the ratios would divide by zero, so the range stays null. Otherwise a
  // low of 90 against 100 expected gives 0.9.
  if (test->expected > 0) {
    // A range from the saddlepoint may miss by a unit of the total.
    const int digits =
        test->rangeMethod == TailMethod::Exact ? FigureDigits : 4;
    range = "[" +
            RealText(static_cast<double>(test->chanceLow) / test->expected,
                     digits) +
            ", " +
            RealText(static_cast<double>(test->chanceHigh) / test->expected,
                     digits) +
            "]";
  }
  return matches.Add("expected", std::optional<double>(test->expected))
      .Add("sd", std::optional<double>(test->sd))
      .Add("z", std::optional<double>(test->z))
      .Add("p", std::optional<double>(test->p), TailDigits(test->method))
      .Add("pMethod", TailMethodName(test->method))
      .Add("chanceRange95", range)
      .Add("chanceRangeMethod", TailMethodName(test->rangeMethod));
}

// The method tells how perDraw was found; with a union bound, p is an upper bound too.
JsonObject RareWinObject(const RareWinTest& test) {
  JsonObject object;
  object.Add("hits", test.hits)
      .Add("draws", test.draws)
      .Add("perDraw", std::optional<double>(test.perDraw))
      .Add("method", ReachMethodName(test.method))
      .Add("expected", std::optional<double>(test.expected))
      .Add("p", std::optional<double>(test.p), ChanceDigits);
  return object;
}

JsonObject VerdictObject(const CombinedVerdict& verdict,
                         std::optional<double> adjustedP) {
  const bool matches = verdict.decidedBy == VerdictTest::Matches;
  // CombineTests takes this method from the total matches, even when a rare class decides.
  const int digits = TailDigits(verdict.method);
  JsonObject object;
  object.Add("p", std::optional<double>(verdict.p), digits);
  if (adjustedP) object.Add("adjustedP", adjustedP, digits);
  // An adjusted p replaces the verdict's own: p 0.03 adjusted to 0.06 gives false.
  const bool better = adjustedP ? *adjustedP < VerdictLevel : verdict.Better();
  object.Add("better", better ? "true" : "false")
      .Add("decidedBy", matches ? "\"matches\"" : "\"rareWins\"")
      .Add("decidingHits",
           matches ? std::string("null") : IntegerText(verdict.decidingHits))
      .Add("pIsUpperBound", verdict.bound ? "true" : "false")
      .Add("pMethod", TailMethodName(verdict.method));
  return object;
}

}  // namespace prognoz
