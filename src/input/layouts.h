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

// The largest value an unsigned integer field of `width` columns holds.
constexpr int LargestInColumns(int width) {
  int largest = 0;
  for (int i = 0; i < width; ++i) largest = largest * 10 + 9;
  return largest;
}

// The largest draw number: the first field of DrawRecordLine.
inline constexpr int MaxDrawNumber =
    LargestInColumns(DrawRecordLine.Item(0).width);
// The largest number drawn or forecast: the number fields of DrawRecordLine
// and the first of CombinationRecordLine; the range when none is given.
inline constexpr int MaxFieldNumber =
    LargestInColumns(DrawRecordLine.Item(2).width);

static_assert(DrawRecordLine.Item(0).kind == ItemKind::Integer &&
              DrawRecordLine.Item(2).kind == ItemKind::Integer &&
              CombinationRecordLine.Item(0).width ==
                  DrawRecordLine.Item(2).width);
// The help texts and the messages' tests name these figures.
static_assert(MaxDrawNumber == 9999 && MaxFieldNumber == 99);

}  // namespace prognoz
