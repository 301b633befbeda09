// Small Tyraji.txt, Prognoz.txt and Rezult.txt files, byte for byte, for
// the tests that run on whole files.
#pragma once

#include <string>

namespace prognoz::tests {

// A 6-of-49 history of three draws numbered 1 to 3, and a forecast of two
// combinations, with nothing in them that check would find.
std::string CleanHistory();
std::string CleanForecast();

// A 6-of-49 history of two draws numbered 1 and 2, and a forecast of three
// combinations, the second and the third of them those two draws.
std::string TwoDrawHistory();
std::string ThreeCombinationForecast();

// The same two draws as free-form text, number first, cut by semicolons:
// what `draws --range 49` turns into TwoDrawHistory().
std::string FreeFormTwoDraws();

// A Rezult.txt that an earlier run left; a run replaces it.
std::string OldReport();

}  // namespace prognoz::tests
