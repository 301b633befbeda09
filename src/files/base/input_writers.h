// Writing the draw history as Tyraji.txt holds it and the forecast as
// Prognoz.txt holds it, in the columns their readers take them from: the
// header, then one record per draw or combination, through `unit`.
#pragma once

namespace prognoz {

class TextUnit;
struct DrawHistory;
struct ForecastSet;

void WriteDrawHistory(TextUnit& unit, const DrawHistory& history);
void WriteForecastSet(TextUnit& unit, const ForecastSet& forecast);

}  // namespace prognoz
