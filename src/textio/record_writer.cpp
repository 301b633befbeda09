#include "textio/record_writer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "textio/number_format.h"

namespace prognoz {

RecordWriter::RecordWriter(TextUnit& unit, const FieldList& list)
    : unit_(unit), list_(list) {}

void RecordWriter::Put(std::int32_t value) { PutIntegers(&value, 1); }

void RecordWriter::Put(float value) {
  const FieldItem* field = NextField();
  if (field == nullptr) return;
  if (field->kind == ItemKind::Integer) {
    const auto truncated = static_cast<std::int32_t>(std::trunc(value));
    PlaceIntegers(&truncated, 1, field->width);
    return;
  }
  PlaceFixed(*field, value);
}

void RecordWriter::Put(std::span<const std::int32_t> values) {
  PutIntegers(values.data(), values.size());
}

void RecordWriter::PutIntegers(const std::int32_t* values, std::size_t count) {
  while (count > 0) {
    const FieldItem* field = NextField();
    if (field == nullptr) return;
    if (field->kind == ItemKind::Fixed) {
      PlaceFixed(*field, static_cast<float>(*values));
      ++values;
      --count;
      continue;
    }
    // This field and its unused repeats take the next values in one go.
    const std::size_t run =
        std::min(count, static_cast<std::size_t>(fieldsLeft_) + 1);
    fieldsLeft_ -= static_cast<int>(run) - 1;
    PlaceIntegers(values, run, field->width);
    values += run;
    count -= run;
  }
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

void RecordWriter::PlaceIntegers(const std::int32_t* values, std::size_t count,
                                 int width) {
  const auto columns = static_cast<std::size_t>(width);
  const auto blanks = static_cast<std::size_t>(pendingBlanks_);
  const std::size_t size = blanks + count * columns;
  assert(length_ + size <= sizeof record_);
  // The owed blanks and every field's leading blanks at once, then each
  // value right to left from its field's last column.
  char* field = record_ + length_;
  std::memset(field, ' ', size);
  field += blanks;
  const std::uint64_t positiveBound = MagnitudeBound(width);
  const std::uint64_t negativeBound = MagnitudeBound(width - 1);
  const bool fourColumns = width >= 4;
  for (std::size_t i = 0; i < count; ++i, field += columns) {
    const std::int32_t value = values[i];
    // Most values of the report: combination numbers and counts.
    if (fourColumns && static_cast<std::uint32_t>(value) < 10000) {
      FourColumnsBefore(field + columns, static_cast<std::uint32_t>(value));
      continue;
    }
    const std::uint64_t bound = value < 0 ? negativeBound : positiveBound;
    if (Magnitude(value) >= bound) {
      std::memset(field, '*', columns);
      continue;
    }
    char* start = DigitsBefore(field + columns, Magnitude(value));
    if (value < 0) start[-1] = '-';
  }
  length_ += size;
  pendingBlanks_ = 0;
}

void RecordWriter::PlaceFixed(const FieldItem& field, float value) {
  char text[FixedTextCapacity];
  const std::size_t length = FixedText(value, field.decimals, text);
  // A value that is not finite has no text and shows as asterisks.
  PlaceText(text, length == 0 ? FixedTextCapacity : length, field.width);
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
  const auto blanks = static_cast<std::size_t>(pendingBlanks_);
  assert(length_ + blanks + length <= sizeof record_);
  std::memset(record_ + length_, ' ', blanks);
  std::memcpy(record_ + length_ + blanks, bytes, length);
  length_ += blanks + length;
  pendingBlanks_ = 0;
}

void RecordWriter::EndRecord() {
  pendingBlanks_ = 0;  // a record never ends in blanks that came from skips
  unit_.EndRecord(record_, length_);
  length_ = 0;
}

}  // namespace prognoz
