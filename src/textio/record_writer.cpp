#include "textio/record_writer.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

#include "textio/number_format.h"

namespace prognoz {
namespace {

// Fills `count` blanks at `at`, in chunks that may run up to RecordSlack - 1
// bytes further, into the record area's slack: a few stores instead of a
// call for the short runs of a record.
void FillBlanks(char* at, std::size_t count) {
  static constexpr char Chunk[] = "                ";
  static_assert(sizeof Chunk - 1 == RecordSlack);
  for (std::size_t done = 0; done < count; done += RecordSlack) {
    std::memcpy(at + done, Chunk, RecordSlack);
  }
}

// Values below this fit four columns (FourColumnTexts); most values of the
// report do (combination numbers and counts). A power of two, so that one
// OR over the values tells whether all do.
constexpr std::uint32_t FourColumnBound = 8192;
static_assert(FourColumnBound <= FourColumnValues &&
              std::has_single_bit(FourColumnBound));

// Fields this wide take values below FourColumnBound the fast way.
bool FitsFourColumnPath(int width) { return width >= 4 && width <= 8; }

bool AllBelowFourColumnBound(const std::int32_t* values, std::size_t count) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < count; ++i) {
    bits |= static_cast<std::uint32_t>(values[i]);
  }
  return bits < FourColumnBound;
}

// Places values below FourColumnBound into fields of `columns` (4 to 8)
// from `field` on, blanks included: each text goes out with four blanks
// after it, the next field's leading ones, so that a field is one table
// lookup and one store. The last one's blanks run past the fields, into
// the record area's slack.
void PlaceFourColumnValues(const std::int32_t* values, std::size_t count,
                           std::size_t columns, char* field) {
  std::memcpy(field, "    ", 4);  // the first field's leading blanks
  char* text = field + columns - 4;
#pragma GCC unroll 4
  for (std::size_t i = 0; i < count; ++i, text += columns) {
    const auto value = static_cast<std::size_t>(values[i]);
    char word[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::memcpy(word, FourColumnTexts[value].data(), 4);
    std::memcpy(text, word, sizeof word);
  }
}

// Places `value` into the `width` blank columns at `field`: right-aligned,
// asterisks when it does not fit.
void PlaceInteger(std::int32_t value, int width, char* field) {
  const auto columns = static_cast<std::size_t>(width);
  const std::uint64_t bound = MagnitudeBound(value < 0 ? width - 1 : width);
  if (Magnitude(value) >= bound) {
    std::memset(field, '*', columns);
    return;
  }
  char* start = DigitsBefore(field + columns, Magnitude(value));
  if (value < 0) start[-1] = '-';
}

// Renders `count` integers into as many fields of `width` columns from
// `field` on, blanks included.
void RenderIntegers(const std::int32_t* values, std::size_t count, int width,
                    char* field) {
  const auto columns = static_cast<std::size_t>(width);
  if (FitsFourColumnPath(width) && AllBelowFourColumnBound(values, count)) {
    PlaceFourColumnValues(values, count, columns, field);
    return;
  }
  FillBlanks(field, count * columns);
  for (std::size_t i = 0; i < count; ++i) {
    PlaceInteger(values[i], width, field + i * columns);
  }
}

}  // namespace

RecordWriter::RecordWriter(TextUnit& unit, const FieldList& list)
    : unit_(unit), list_(list), record_(unit.RecordArea()) {}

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
    if (field->repeat > 1 && fieldsLeft_ == field->repeat - 1 &&
        list_.ItemCount() == 1 && length_ == 0) {
      const std::size_t placed = PutWholeRecords(values, count);
      values += placed;
      count -= placed;
      if (count == 0) return;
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

std::size_t RecordWriter::PutWholeRecords(const std::int32_t* values,
                                          std::size_t count) {
  const auto repeat = static_cast<std::size_t>(field_->repeat);
  const int width = field_->width;
  const auto columns = static_cast<std::size_t>(width);
  const std::size_t size = repeat * columns;
  // One look at all values of the whole records, then each record in turn.
  const bool fourColumns =
      FitsFourColumnPath(width) &&
      AllBelowFourColumnBound(values, count / repeat * repeat);
  std::size_t placed = 0;
  while (count - placed >= repeat) {
    if (fourColumns) {
      PlaceFourColumnValues(values + placed, repeat, columns, record_);
    } else {
      RenderIntegers(values + placed, repeat, width, record_);
    }
    length_ = size;
    placed += repeat;
    if (placed == count) {
      // The record stays open, as after the last field of any record.
      fieldsLeft_ = 0;
      break;
    }
    // The walk restarts at the same field.
    EndRecord();
  }
  return placed;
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
    case ItemKind::Literal:
      AppendLiteral(list_.Literal(item));
      break;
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
  assert(length_ + size <= MaxRecordLength);
  // The owed blanks and every field's leading blanks at once, then each
  // value from its field's last column leftwards.
  FillBlanks(record_ + length_, blanks);
  RenderIntegers(values, count, width, record_ + length_ + blanks);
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

void RecordWriter::AppendLiteral(std::string_view literal) {
  const auto blanks = static_cast<std::size_t>(pendingBlanks_);
  assert(length_ + blanks + literal.size() <= MaxRecordLength);
  FillBlanks(record_ + length_, blanks);
  length_ += blanks;
  // In whole chunks, like the blanks: the list has the bytes to read past
  // the literal, the record area the room to write them.
  for (std::size_t done = 0; done < literal.size(); done += RecordSlack) {
    std::memcpy(record_ + length_ + done, literal.data() + done, RecordSlack);
  }
  length_ += literal.size();
  pendingBlanks_ = 0;
}

void RecordWriter::Append(const char* bytes, std::size_t length) {
  const auto blanks = static_cast<std::size_t>(pendingBlanks_);
  assert(length_ + blanks + length <= MaxRecordLength);
  std::memset(record_ + length_, ' ', blanks);
  std::memcpy(record_ + length_ + blanks, bytes, length);
  length_ += blanks + length;
  pendingBlanks_ = 0;
}

void RecordWriter::EndRecord() {
  pendingBlanks_ = 0;  // a record never ends in blanks that came from skips
  unit_.EndAreaRecord(length_);
  record_ = unit_.RecordArea();
  length_ = 0;
}

}  // namespace prognoz
