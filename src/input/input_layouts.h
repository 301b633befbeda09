// The line layouts of the draw history and the forecast.
#pragma once

#include "textio/field_list.h"

namespace prognoz {

// Tyraji.txt: numbers per draw, number range, number of draws.
inline constexpr FieldList HistoryHeaderLine = "I2, I3, I4";
// Tyraji.txt: the draw's number, two columns not read, the drawn numbers.
inline constexpr FieldList DrawRecordLine = "I4, 2X, 20I2";
// Prognoz.txt: numbers per combination, an unused value, combinations.
inline constexpr FieldList ForecastHeaderLine = "I2, I3, I4";
// Prognoz.txt: the first number in two columns, every further one in three.
inline constexpr FieldList CombinationRecordLine = "I2, 19I3";

static_assert(HistoryHeaderLine.IsInputList() && DrawRecordLine.IsInputList() &&
              ForecastHeaderLine.IsInputList() &&
              CombinationRecordLine.IsInputList());

}  // namespace prognoz
