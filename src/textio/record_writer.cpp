#include "textio/record_writer.h"

#include <cmath>
#include <cstring>

#include "textio/number_format.h"

namespace prognoz {

RecordWriter::RecordWriter(TextUnit& unit, const FieldList& list)
    : unit_(unit), list_(list) {}

void RecordWriter::Put(std::int32_t value) {
  const FieldItem* field = NextField();
  if (field == nullptr) return;
  if (field->kind == ItemKind::Fixed) {
    Put(static_cast<float>(value));
    return;
  }
  char text[IntegerTextCapacity];
  PlaceText(text, IntegerText(value, text), field->width);
}

void RecordWriter::Put(float value) {
  const FieldItem* field = NextField();
  if (field == nullptr) return;
  if (field->kind == ItemKind::Integer) {
    char text[IntegerTextCapacity];
    const auto truncated = static_cast<std::int32_t>(std::trunc(value));
    PlaceText(text, IntegerText(truncated, text), field->width);
    return;
  }
  char text[FixedTextCapacity];
  const std::size_t length = FixedText(value, field->decimals, text);
  // A value that is not finite has no text and shows as asterisks.
  PlaceText(text, length == 0 ? FixedTextCapacity : length, field->width);
}

void RecordWriter::Put(std::span<const std::int32_t> values) {
  for (const std::int32_t value : values) Put(value);
}

const FieldItem* RecordWriter::NextField() {
  if (fieldsLeft_ == 0) {
    bool restarted = false;
    for (;;) {
      if (nextItem_ == list_.ItemCount()) {
        if (restarted) return nullptr;  // a list without data fields
        restarted = true;
        EndRecord();
        nextItem_ = 0;
      }
      const FieldItem& item = list_.Item(nextItem_++);
      if (item.kind == ItemKind::Integer || item.kind == ItemKind::Fixed) {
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

void RecordWriter::Finish() {
  if (fieldsLeft_ == 0) {
    while (nextItem_ < list_.ItemCount()) {
      const FieldItem& item = list_.Item(nextItem_);
      if (item.kind == ItemKind::Integer || item.kind == ItemKind::Fixed) break;
      PerformPlainItem(item);
      ++nextItem_;
    }
  }
  EndRecord();
}

void RecordWriter::PerformPlainItem(const FieldItem& item) {
  switch (item.kind) {
    case ItemKind::RecordBreak:
      EndRecord();
      break;
    case ItemKind::Skip:
      pendingBlanks_ += item.width;
      break;
    case ItemKind::Literal: {
      const std::string_view literal = list_.Literal(item);
      Append(literal.data(), literal.size());
      break;
    }
    case ItemKind::Integer:
    case ItemKind::Fixed:
      break;
  }
}

void RecordWriter::PlaceText(const char* text, std::size_t length, int width) {
  const auto columns = static_cast<std::size_t>(width);
  if (length > columns) {
    char stars[FieldList::MaxRecordLength];
    std::memset(stars, '*', columns);
    Append(stars, columns);
    return;
  }
  pendingBlanks_ += static_cast<int>(columns - length);
  Append(text, length);
}

void RecordWriter::Append(const char* bytes, std::size_t length) {
  // The list's own bound keeps every record within the buffer; the clamp
  // only guards against a list that lies about it.
  std::size_t blanks = static_cast<std::size_t>(pendingBlanks_);
  if (length_ + blanks > sizeof record_) blanks = sizeof record_ - length_;
  std::memset(record_ + length_, ' ', blanks);
  length_ += blanks;
  pendingBlanks_ = 0;
  if (length_ + length > sizeof record_) length = sizeof record_ - length_;
  std::memcpy(record_ + length_, bytes, length);
  length_ += length;
}

void RecordWriter::EndRecord() {
  pendingBlanks_ = 0;  // a record never ends in blanks that came from skips
  unit_.EndRecord(record_, length_);
  length_ = 0;
}

}  // namespace prognoz
