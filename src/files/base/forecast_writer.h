// Writing a forecast as Prognoz.txt holds it, in the columns its reader
// takes it from.
#pragma once

namespace prognoz {

class TextUnit;
struct ForecastSet;

// The header, then one record per combination of `forecast`, through
// `unit`.
void WriteForecastSet(TextUnit& unit, const ForecastSet& forecast);

}  // namespace prognoz
