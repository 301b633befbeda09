// Integer fields rendered ahead of their write, for
// RecordWriter::WriteFieldTexts: fields of `Width` columns (4 to 8) side by
// side, each one four-column text from FourColumnTexts stored with the four
// blanks after it, which lead the next field. A field is one load and one
// store, and a run of them needs no branch per field.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "textio/number_format.h"

namespace prognoz {

// Values below this have a table text; the row numbers and counts of the
// report are far below it.
inline constexpr std::int32_t FieldTextValues =
    static_cast<std::int32_t>(FourColumnValues);

// Bytes past the last field's text that placing texts may write: the blanks
// stored with it.
inline constexpr std::size_t FieldTextSlack = 4;

// Starts a run of fields at `fields` with the first field's leading blanks
// and returns where its text goes; each later text goes `Width` bytes after
// the one before.
template <std::size_t Width>
char* StartFieldTexts(char* fields) {
  static_assert(Width >= 4 && Width <= 8);
  static constexpr char Blanks[4] = {' ', ' ', ' ', ' '};
  std::memcpy(fields, Blanks, sizeof Blanks);
  return fields + Width - 4;
}

// The table's texts as one run of bytes, eight per value.
inline const char* FourColumnTextBytes() {
  static_assert(sizeof FourColumnTexts == 8 * FourColumnValues);
  return reinterpret_cast<const char*>(FourColumnTexts.data());
}

// Stores the text of `value` (0 to FieldTextValues - 1) at `text`, with the
// four blanks after it.
inline void StoreFieldText(std::int32_t value, char* text) {
  assert(value >= 0 && value < FieldTextValues);
  std::memcpy(text, FourColumnTextBytes() + 8 * static_cast<std::size_t>(value),
              8);
}

// Places the texts of `count` values (each 0 to FieldTextValues - 1) from
// `text` on; returns where the next text goes.
template <std::size_t Width>
char* PlaceFieldTexts(const std::int32_t* values, std::size_t count,
                      char* text) {
  static_assert(Width >= 4 && Width <= 8);
#pragma GCC unroll 4
  for (std::size_t i = 0; i < count; ++i) {
    StoreFieldText(values[i], text + i * Width);
  }
  return text + count * Width;
}

}  // namespace prognoz
