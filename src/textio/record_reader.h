// RecordReader: reads records of fixed-width integer fields from a text
// file unit by a FieldList, and the operator's one free-form integer from the
// console. Everything the program reads goes through it.
#pragma once

#include <cstdint>
#include <span>

#include "textio/field_list.h"
#include "textio/io_failure.h"
#include "textio/text_unit.h"

namespace prognoz {

class RecordReader {
 public:
  // One formatted read statement: the integer fields of `list` (Iw, rIw,
  // with nX and "/") fill `destinations`, int32 variables and spans of them
  // (table sections, possibly empty), in order. Consumes whole records. A
  // failure ends the run.
  template <class... Destinations>
  static void Read(TextUnit& unit, const FieldList& list,
                   Destinations&&... destinations);

  // The same statement, with the failure returned instead (None when all
  // went well); what was stored before the failure stays stored.
  template <class... Destinations>
  static FailureNumber TryRead(TextUnit& unit, const FieldList& list,
                               Destinations&&... destinations);

  // The console's free-form read of one integer. A lone comma or slash
  // leaves `destination` as it was. A failure ends the run.
  static void ReadFreeForm(TextUnit& console, std::int32_t& destination);
  static FailureNumber TryReadFreeForm(TextUnit& console,
                                       std::int32_t& destination);
};

}  // namespace prognoz
