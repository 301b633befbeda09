// Writing a draw history as Tyraji.txt holds it, in the columns its reader
// takes it from.
#pragma once

namespace prognoz {

class TextUnit;
struct DrawHistory;

// The header, then one record per draw of `history`, through `unit`.
void WriteDrawHistory(TextUnit& unit, const DrawHistory& history);

}  // namespace prognoz
