// RecordWriter: renders values into records by a FieldList and sends the
// records to a text unit. Every line the program writes goes through it.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "textio/field_cursor.h"
#include "textio/field_list.h"
#include "textio/field_texts.h"
#include "textio/fixed_record.h"
#include "textio/text_unit.h"

namespace prognoz {

class RecordWriter {
 public:
  // One output statement: `values` are int32 integers, floats and spans of
  // int32 (table sections, possibly empty), consumed in order by the data
  // fields of `list`. Always starts a new record and ends its last one.
  template <class... Values>
  static void Write(TextUnit& unit, const FieldList& list,
                    const Values&... values) {
    RecordWriter writer(unit, list);
    (writer.Put(values), ...);
    writer.Finish();
  }

  // A line that the console and the report both get: the console copy
  // first, the report copy right after it.
  template <class... Values>
  static void WriteToConsoleAndReport(TextUnit& console, TextUnit& report,
                                      const FieldList& list,
                                      const Values&... values) {
    Write(console, list, values...);
    Write(report, list, values...);
  }

  // The statement of a fixed record's list with a value for each of its
  // fields: the same record, written without a walk over the list. Inline,
  // so that a constant record's places and widths are constants too.
  template <class... Values>
  static void Write(TextUnit& unit, const FixedRecord& record,
                    Values... values) {
    static_assert((std::is_same_v<Values, std::int32_t> && ...),
                  "a fixed record's fields take int32 values");
    assert(sizeof...(values) == static_cast<std::size_t>(record.FieldCount()));
    char* const at = unit.RecordArea();
    std::memcpy(at, record.Bytes(), record.Length());
    int field = 0;
    const auto place = [&](std::int32_t value) {
      PlaceIntoBlanks(value, record.FieldWidth(field),
                      at + record.FieldOffset(field));
      ++field;
    };
    (place(values), ...);
    unit.EndAreaRecord(record.Length());
  }

  // The statement of `list`, a single repeated integer field such as 15I5,
  // with `count` values whose fields are rendered already: side by side
  // from `fields` on, each as wide as the list's field (field_texts.h
  // renders them). Writes the records Write would write with the values;
  // RecordSlack bytes past the fields may be read.
  static void WriteFieldTexts(TextUnit& unit, const FieldList& list,
                              const char* fields, std::size_t count);

  // The same statement, value by value. The unit and list must outlive the
  // writer, and Finish must be called once at the end.
  RecordWriter(TextUnit& unit, const FieldList& list);
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  void Put(std::int32_t value);
  void Put(float value);
  void Put(std::span<const std::int32_t> values);
  // Performs what follows the last value up to the next data field or the
  // end of the list, and ends the current record.
  void Finish();

 private:
  // Performs the items before the next data field and returns it; at the end
  // of the list the record is ended and the walk starts again. Null when the
  // list has no data field at all.
  const FieldItem* NextField();
  void PerformPlainItem(const FieldItem& item);
  // Consumes `count` integers, running through the repeats of each field
  // at once.
  void PutIntegers(const std::int32_t* values, std::size_t count);
  // Renders `count` integers into as many adjacent fields of `width`.
  void PlaceIntegers(const std::int32_t* values, std::size_t count, int width);
  void PlaceFixed(const FieldItem& field, float value);
  void PlaceText(const char* text, std::size_t length, int width);
  void Append(const char* bytes, std::size_t length);
  // Append for a literal of the list.
  void AppendLiteral(std::string_view literal);
  void EndRecord();
  // Places `value` into the `width` columns at `field`, which hold blanks:
  // right-aligned, asterisks when it does not fit.
  static void PlaceIntoBlanks(std::int32_t value, int width, char* field) {
    if (width >= 4 && static_cast<std::uint32_t>(value) <
                          static_cast<std::uint32_t>(FieldTextValues)) {
      std::memcpy(field + width - 4,
                  FourColumnTextBytes() + 8 * static_cast<std::size_t>(value),
                  4);
      return;
    }
    PlaceIntoBlanksSlowly(value, width, field);
  }
  static void PlaceIntoBlanksSlowly(std::int32_t value, int width, char* field);

  TextUnit& unit_;
  const FieldList& list_;
  FieldCursor cursor_;      // the walk's place in the list
  int pendingBlanks_ = 0;   // blanks owed before the next character
  std::size_t length_ = 0;  // characters in record_
  // The record being built, in the unit's record area: every list's records
  // fit, FieldList checks its longest at compile time.
  char* record_;
};

}  // namespace prognoz
