// RecordReader: reads records of fixed-width integer fields from a text
// file unit by a FieldList, and the operator's one free-form integer from the
// console. Everything the program reads goes through it.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "textio/field_cursor.h"
#include "textio/field_list.h"
#include "textio/io_failure.h"
#include "textio/text_unit.h"

namespace prognoz {

class RecordReader {
 public:
  // One formatted read statement: the integer fields of `list` (Iw, rIw,
  // with nX and "/") fill `destinations`, int32 variables and spans of them
  // (table sections, possibly empty), in order. Consumes whole records.
  // Returns the failure (None when all went well); what was stored before
  // the failure stays stored.
  template <class... Destinations>
  static FailureNumber TryRead(TextUnit& unit, const FieldList& list,
                               Destinations&&... destinations);

  // The console's free-form read of one integer. A lone comma or slash
  // leaves `destination` as it was. Returns the failure, or None.
  static FailureNumber TryReadFreeForm(TextUnit& console,
                                       std::int32_t& destination);

 private:
  // The walk of one formatted statement, destination by destination. The
  // unit and the list must outlive it; Finish ends the statement.
  class FieldWalk {
   public:
    FieldWalk(TextUnit& unit, const FieldList& list);
    FieldWalk(const FieldWalk&) = delete;
    FieldWalk& operator=(const FieldWalk&) = delete;

    void Take(std::int32_t& destination);
    void Take(std::span<std::int32_t> destinations);
    // Goes on through skips and record breaks up to the next field, skips
    // the rest of the record and returns the statement's first failure.
    FailureNumber Finish();

   private:
    const FieldItem* NextField();
    // Performs a skip or a record break; false when it failed.
    bool PerformPlainItem(const FieldItem& item);
    FailureNumber ReadField(int width, std::int32_t& value);
    FailureNumber SkipColumns(int count);
    FailureNumber SkipRestOfRecord();

    TextUnit& unit_;
    FieldCursor cursor_;      // the walk's place in the list
    bool hasFields_ = false;  // the list holds an integer field
    FailureNumber failure_ = FailureNumber::None;  // the first failure
  };

  template <class Destination>
  static constexpr bool IsDestination =
      std::is_same_v<Destination, std::int32_t&> ||
      std::is_convertible_v<Destination, std::span<std::int32_t>>;
};

template <class... Destinations>
FailureNumber RecordReader::TryRead(TextUnit& unit, const FieldList& list,
                                    Destinations&&... destinations) {
  static_assert((IsDestination<Destinations> && ...),
                "read destinations are int32 variables or spans of them");
  FieldWalk walk(unit, list);
  (walk.Take(destinations), ...);
  return walk.Finish();
}

}  // namespace prognoz
