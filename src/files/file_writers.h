// Writing a draw history and a forecast in the fixed columns prognoz reads.
#pragma once

#include "input/input_tables.h"
#include "textio/text_unit.h"

namespace prognoz {

// The header and one record per draw, as Tyraji.txt holds them.
void WriteDrawHistory(TextUnit& unit, const DrawHistory& history);

// The header and one record per combination, as Prognoz.txt holds them.
void WriteForecastSet(TextUnit& unit, const ForecastSet& forecast);

}  // namespace prognoz
