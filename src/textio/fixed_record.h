// FixedRecord: a field list of one record made of skips, literals and
// integer fields, laid out at compile time. Every byte but the values' is
// then known before the write: RecordWriter copies the record and places
// the values into their columns, with no walk over the list. For lines
// written tens of thousands of times, such as a hit class's line.
#pragma once

#include <cstddef>

#include "textio/field_list.h"
#include "textio/text_format.h"

namespace prognoz {

class FixedRecord {
 public:
  static constexpr int MaxFields = 8;

  // The record `list` writes when every integer field gets a value. A list
  // with a record break or a fixed-point field, or with more than MaxFields
  // fields, does not compile.
  consteval explicit FixedRecord(const FieldList& list) {
    int pendingBlanks = 0;
    for (int i = 0; i < list.ItemCount(); ++i) {
      const FieldItem& item = list.Item(i);
      switch (item.kind) {
        case ItemKind::RecordBreak:
        case ItemKind::Fixed:
          FieldListSyntaxError("a fixed record holds no / and no F field");
          break;
        case ItemKind::Skip:
          pendingBlanks += item.width;
          break;
        case ItemKind::Literal:
          AddBlanks(pendingBlanks);
          pendingBlanks = 0;
          for (const char byte : list.Literal(item)) bytes_[length_++] = byte;
          break;
        case ItemKind::Integer:
          for (int r = 0; r < item.repeat; ++r) {
            if (fieldCount_ == MaxFields)
              FieldListSyntaxError("too many fields for a fixed record");
            AddBlanks(pendingBlanks);
            pendingBlanks = 0;
            offsets_[fieldCount_] = length_;
            widths_[fieldCount_++] = item.width;
            AddBlanks(item.width);
          }
          break;
      }
    }
    // Blanks of a skip at the end are dropped, as at any record's end.
  }

  // The integer fields, each taking one value.
  constexpr int FieldCount() const { return fieldCount_; }
  constexpr int FieldWidth(int field) const { return widths_[field]; }
  // Where field `field` starts in the record.
  constexpr int FieldOffset(int field) const { return offsets_[field]; }
  // The record's bytes with blanks in the fields' columns; RecordSlack
  // bytes past its end may be read.
  constexpr const char* Bytes() const { return bytes_; }
  constexpr std::size_t Length() const {
    return static_cast<std::size_t>(length_);
  }

 private:
  consteval void AddBlanks(int count) {
    for (int i = 0; i < count; ++i) bytes_[length_++] = ' ';
  }

  // The record, its blanks included; FieldList keeps it within
  // MaxRecordLength.
  char bytes_[MaxRecordLength + RecordSlack] = {};
  int length_ = 0;
  int fieldCount_ = 0;
  int offsets_[MaxFields] = {};  // where each field starts
  int widths_[MaxFields] = {};   // each field's width
};

}  // namespace prognoz
