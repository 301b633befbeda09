// The words of the chance model that every judgement of a forecast against
// chance says alike: the lottery, why the model does not apply, how a tail
// was found, chance's range of the total, the classes of hits, and the
// caution when a combination holds a checked draw. Figures are written as
// the language's readers write them.
#pragma once

#include <string>

#include "files/base/chance/chance_model.h"
#include "files/base/language.h"
#include "files/base/numbers.h"

namespace prognoz {

// How the text and the page of `language` write figures.
NumberStyle NumberStyleOf(Language language);

// "6 of 49".
std::string LotteryText(const LotteryFigures& lottery, Language language);
// Why the chance model does not apply, naming the row; "" when it does.
std::string ChanceModelReason(const ChanceModelVerdict& verdict,
                              const LotteryFigures& lottery, Language language);
// "with 6 hits", "with 5 or more hits": of draws, wins or prizes.
std::string WithHits(int hits, bool orMore);
// `figure` with "at most" before it when it is a bound.
std::string BoundedText(bool bound, const std::string& figure);
// How the total matches' p was found: "exact", "approximate".
std::string TailMethodText(TailMethod method);
// Chance's 95 % range of the total: "12 267–12 636"; "–" when nothing is
// expected.
std::string ChanceRangeText(const MatchTest& test, Language language);
// The caution when a combination holds a checked draw whole; "" when none
// does.
std::string HeldDrawCaution(const HeldDrawFigures& held, Language language);

}  // namespace prognoz
