// The line layouts of the draw history and the forecast, as prognoz reads
// them.
#pragma once

#include "textio/field_list.h"

namespace prognoz {

inline constexpr FieldList HistoryHeaderLine = "I2, I3, I4";
inline constexpr FieldList DrawRecordLine = "I4, 2X, 20I2";
inline constexpr FieldList ForecastHeaderLine = "I2, I3, I4";
inline constexpr FieldList CombinationRecordLine = "I2, 19I3";

}  // namespace prognoz
