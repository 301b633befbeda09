// The chance model's figures as JSON, alike wherever a forecast is judged:
// the total matches, a rare class's test and the verdict, with the digits
// each method vouches for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "files/base/chance/chance_model.h"
#include "files/base/json_text.h"

namespace prognoz {

// "\"exact\"" or "\"saddlepoint\"".
std::string TailMethodName(TailMethod method);
// "\"exact\"" or "\"unionBound\"".
std::string ReachMethodName(ReachMethod method);
// The significant digits a tail of `method` vouches for.
int TailDigits(TailMethod method);

// The total matches: the figures, p and how it was found, and the range of
// chance as ratios to the expected total; nulls without the test.
JsonObject MatchesObject(std::int64_t observed,
                         const std::optional<MatchTest>& test);

// One rare class's test.
JsonObject RareWinObject(const RareWinTest& test);

// The verdict: its p, with `adjustedP` after it where the p was adjusted
// over several forecasts, whether the forecast did better (by the adjusted
// p where there is one), which test decided and how p was found.
JsonObject VerdictObject(const CombinedVerdict& verdict,
                         std::optional<double> adjustedP = std::nullopt);

}  // namespace prognoz
