// The four forecasts the comparison's end-to-end and browser tests compare,
// written into a scratch folder from fixed seeds.
#pragma once

#include "support/program_runner.h"

namespace prognoz::tests {

// Writes into `folder` Tyraji.txt, 300 draws of 6 of 49 numbered 1001 to
// 1300 in which 1..8 come up more often than chance gives (two of them in
// every draw, where chance gives one), and the forecasts edge.txt, 20
// combinations of 1..8 alone; copied.txt, 30 combinations that are every
// tenth checked draw from the sixth (1006, 1016, ...); and random.txt, 40
// random combinations of 1..49.
void WriteFourForecasts(const ScratchFolder& folder);

}  // namespace prognoz::tests
