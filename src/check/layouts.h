// The line layouts of the check in Rezult.txt: the checked range, each
// draw's header, numbers and hit listing, the summary table, the totals and
// the averages.
#pragma once

#include "textio/field_list.h"

namespace prognoz {

// Values: rows checked, draw number of the first and of the last row.
inline constexpr FieldList CheckedRangeLine =
    R"(/, 5X, "Проверено ", I3, " тиражей. С N ", I3, " до N ", I3, /)";

// Value: the draw number.
inline constexpr FieldList DrawHeaderLine = R"(/, 5X, "ТИРАЖ N", I4, /)";

// Values: numbers per draw, then the draw's numbers.
inline constexpr FieldList DrawNumbersLines =
    R"(5X, "Номеров в тираже - ", I5, /, 5X, "Номера - ", 20I3)";

// Value: the number of all combinations.
inline constexpr FieldList HitListingHeader =
    R"(/, 5X, "КОЛИЧЕСТВО И ТИП УГАДАННЫХ КОМБИНАЦИЙ", /, 5X, "ВСЕГО УГАДАНО В ", I5, " ПРОГНОЗАХ:", /)";

// Values: the hit class, then how many combinations it holds.
inline constexpr FieldList HitClassLine =
    R"(5X, "\"", I2, "\" всего угадано", I5, " штук в прогнозах:")";

// Values: the combinations of one class, 15 to a line.
inline constexpr FieldList HitListLines = "15I5";

inline constexpr FieldList SummaryTableHeader =
    R"(/, 5X, "ИТОГО УГАДАНО:", /, /, 5X, "Тираж     \"2\"    \"3\"    \"4\"    \"5\"    \"6\"", /, /)";

// Values: the draw number, then its counts for 2 to 6 hits.
inline constexpr FieldList SummaryTableRow = "5X, I5, 5I7";

// Values: draws checked, combinations.
inline constexpr FieldList TotalsHeader =
    R"(/, 5X, "В ", I3, " тиражах ", I4, " прогнозами всего угадано", /, 10X, "     \"2\"    \"3\"    \"4\"    \"5\"    \"6\"", /)";

// Values: the totals for 2 to 6 hits.
inline constexpr FieldList TotalsRow = "10X, 5I7";

// Values: the averages for 2 to 6 hits.
inline constexpr FieldList AveragesLines =
    R"(/, 5X, "В среднем за тираж прогнозом угадывалось:", /, 10X, 5F7.2)";

}  // namespace prognoz
