#include "textio/record_reader.h"

#include "textio/integer_builder.h"

namespace prognoz {
namespace {

bool IsRecordEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

RecordReader::FieldWalk::FieldWalk(TextUnit& unit, const FieldList& list)
    : unit_(unit), list_(list) {
  for (int i = 0; i < list.ItemCount(); ++i) {
    if (list.Item(i).kind == ItemKind::Integer) hasFields_ = true;
  }
}

void RecordReader::FieldWalk::Take(std::int32_t& destination) {
  if (failure_ != FailureNumber::None) return;
  const FieldItem* field = NextField();
  if (field == nullptr) return;
  std::int32_t value = 0;
  failure_ = ReadField(field->width, value);
  if (failure_ == FailureNumber::None) destination = value;
}

void RecordReader::FieldWalk::Take(std::span<std::int32_t> destinations) {
  for (std::int32_t& destination : destinations) Take(destination);
}

// Performs the plain items before the next integer field and returns it; at
// the end of the list the walk moves to the next record and starts again.
// Null after a failure, or when the list has no field to fill.
const FieldItem* RecordReader::FieldWalk::NextField() {
  if (!hasFields_) return nullptr;
  if (fieldsLeft_ == 0) {
    for (;;) {
      if (nextItem_ == list_.ItemCount()) {
        failure_ = SkipRestOfRecord();
        nextItem_ = 0;
      }
      if (failure_ != FailureNumber::None) return nullptr;
      const FieldItem& item = list_.Item(nextItem_++);
      if (item.kind == ItemKind::Integer) {
        field_ = &item;
        fieldsLeft_ = item.repeat;
        break;
      }
      PerformPlainItem(item);
    }
  }
  --fieldsLeft_;
  return field_;
}

FailureNumber RecordReader::FieldWalk::Finish() {
  if (failure_ == FailureNumber::None && fieldsLeft_ == 0) {
    while (nextItem_ < list_.ItemCount() && failure_ == FailureNumber::None) {
      const FieldItem& item = list_.Item(nextItem_);
      if (item.kind == ItemKind::Integer) break;
      PerformPlainItem(item);
      ++nextItem_;
    }
  }
  if (failure_ == FailureNumber::None) failure_ = SkipRestOfRecord();
  return failure_;
}

// Literals and fixed-point fields have no meaning in a read; the lists that
// are read are checked for them where they are defined.
void RecordReader::FieldWalk::PerformPlainItem(const FieldItem& item) {
  if (item.kind == ItemKind::RecordBreak) failure_ = SkipRestOfRecord();
  if (item.kind == ItemKind::Skip) failure_ = SkipColumns(item.width);
}

// Up to `width` characters of the record: CR and LF end the field and stay
// for what follows, a comma ends it and is taken, blanks, tabs and leading
// zeros are passed over, everything else is the integer's text.
FailureNumber RecordReader::FieldWalk::ReadField(int width,
                                                 std::int32_t& value) {
  IntegerBuilder builder;
  for (int column = 0; column < width; ++column) {
    char c = 0;
    if (const FailureNumber failure = unit_.Peek(c);
        failure != FailureNumber::None)
      return failure;
    if (IsRecordEnd(c)) break;
    unit_.Take();
    if (c == ',') break;
    if (c == ' ' || c == '\t') continue;
    if (c == '0' && builder.Empty()) continue;
    builder.Add(c);
  }
  return builder.Finish(value);
}

// A skip never passes the end of the record.
FailureNumber RecordReader::FieldWalk::SkipColumns(int count) {
  for (int column = 0; column < count; ++column) {
    char c = 0;
    if (const FailureNumber failure = unit_.Peek(c);
        failure != FailureNumber::None)
      return failure;
    if (IsRecordEnd(c)) break;
    unit_.Take();
  }
  return FailureNumber::None;
}

// Everything up to and including the record's LF; what follows a CR in the
// same record is never data.
FailureNumber RecordReader::FieldWalk::SkipRestOfRecord() {
  for (;;) {
    char c = 0;
    if (const FailureNumber failure = unit_.Peek(c);
        failure != FailureNumber::None)
      return failure;
    unit_.Take();
    if (c == '\n') return FailureNumber::None;
  }
}

}  // namespace prognoz
