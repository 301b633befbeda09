#include "textio/record_writer.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

#include "textio/field_texts.h"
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

// The leading blanks of a field of up to 8 columns with a table text.
constexpr char LeadingBlanks[4] = {' ', ' ', ' ', ' '};

// Places values below FourColumnBound into `count` fields of `Columns` (4
// to 8) from `field` on, blanks included: each text goes out with the next
// field's leading blanks after it, so that a field is one table lookup and
// one store. The last one's blanks run past the fields, into what follows
// or the record area's slack. The width is a constant so that the fields'
// places are too.
template <std::size_t Columns>
void PlaceFourColumnValues(const std::int32_t* values, std::size_t count,
                           char* field) {
  PlaceFieldTexts<Columns>(values, count, StartFieldTexts<Columns>(field));
}

void PlaceFourColumnValues(const std::int32_t* values, std::size_t count,
                           std::size_t columns, char* field) {
  switch (columns) {
    case 4:
      return PlaceFourColumnValues<4>(values, count, field);
    case 5:
      return PlaceFourColumnValues<5>(values, count, field);
    case 6:
      return PlaceFourColumnValues<6>(values, count, field);
    case 7:
      return PlaceFourColumnValues<7>(values, count, field);
    default:
      return PlaceFourColumnValues<8>(values, count, field);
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

// Places `value`, 0 to 999, into a field of `width` columns (1 to 3) at
// `field` when it fits: the last columns of its table text.
bool PlaceNarrowValue(std::int32_t value, int width, char* field) {
  static constexpr std::int32_t Limits[] = {1, 10, 100, 1000};
  if (value < 0 || value >= Limits[width]) return false;
  const char* text = FourColumnTexts[static_cast<std::size_t>(value)].data();
  switch (width) {
    case 1:
      std::memcpy(field, text + 3, 1);
      break;
    case 2:
      std::memcpy(field, text + 2, 2);
      break;
    default:
      std::memcpy(field, text + 1, 3);
      break;
  }
  return true;
}

// Renders integers the table does not serve, digit by digit.
void RenderIntegersDigitByDigit(const std::int32_t* values, std::size_t count,
                                int width, char* field) {
  const auto columns = static_cast<std::size_t>(width);
  FillBlanks(field, count * columns);
  for (std::size_t i = 0; i < count; ++i) {
    PlaceInteger(values[i], width, field + i * columns);
  }
}

// Renders `count` integers into as many fields of `width` columns from
// `field` on, blanks included.
void RenderIntegers(const std::int32_t* values, std::size_t count, int width,
                    char* field) {
  const auto columns = static_cast<std::size_t>(width);
  // A single value, as most fields of the other lines are, without a loop.
  if (count == 1) {
    if (FitsFourColumnPath(width) &&
        static_cast<std::uint32_t>(values[0]) < FourColumnBound) {
      // The leading blanks, with some to spare.
      std::memcpy(field, LeadingBlanks, sizeof LeadingBlanks);
      StoreFieldText(values[0], field + columns - 4);
      return;
    }
    if (width < 4 && PlaceNarrowValue(values[0], width, field)) return;
  } else if (FitsFourColumnPath(width) &&
             AllBelowFourColumnBound(values, count)) {
    PlaceFourColumnValues(values, count, columns, field);
    return;
  }
  RenderIntegersDigitByDigit(values, count, width, field);
}

// Copies `length` bytes from `from` to `to` in whole chunks of RecordSlack,
// up to RecordSlack - 1 bytes past both: a few stores instead of a call.
void CopyInChunks(char* to, const char* from, std::size_t length) {
  for (std::size_t done = 0; done < length; done += RecordSlack) {
    std::memcpy(to + done, from + done, RecordSlack);
  }
}

// The fields a write fills: its integer and fixed-point fields.
constexpr auto IsWrittenField = [](const FieldItem& item) {
  return item.kind == ItemKind::Integer || item.kind == ItemKind::Fixed;
};

}  // namespace

RecordWriter::RecordWriter(TextUnit& unit, const FieldList& list)
    : unit_(unit), list_(list), cursor_(list), record_(unit.RecordArea()) {}

void RecordWriter::Put(std::int32_t value) {
  const FieldItem* field = NextField();
  if (field == nullptr) return;
  if (field->kind == ItemKind::Fixed) {
    PlaceFixed(*field, static_cast<float>(value));
    return;
  }
  PlaceIntegers(&value, 1, field->width);
}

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
        std::min(count, static_cast<std::size_t>(cursor_.RepeatsLeft()) + 1);
    cursor_.TakeRepeats(static_cast<int>(run) - 1);
    PlaceIntegers(values, run, field->width);
    values += run;
    count -= run;
  }
}

void RecordWriter::WriteFieldTexts(TextUnit& unit, const FieldList& list,
                                   const char* fields, std::size_t count) {
  assert(list.ItemCount() == 1 && list.Item(0).kind == ItemKind::Integer);
  const FieldItem& field = list.Item(0);
  const auto repeat = static_cast<std::size_t>(field.repeat);
  const auto width = static_cast<std::size_t>(field.width);
  const std::size_t size = repeat * width;
  // Whole records, as many at a time as the unit's record area holds: each
  // copy may run into the next record, which is copied after it, or into
  // the area's slack; the unit puts the records' ends in after them all.
  for (std::size_t records = count / repeat; records > 0;) {
    const std::size_t batch = std::min(records, unit.AreaRecords(size));
    char* record = unit.RecordArea();
    for (std::size_t r = 0; r < batch; ++r) {
      CopyInChunks(record, fields, size);
      record += size + RecordEndLength;
      fields += size;
    }
    unit.EndAreaRecords(size, batch);
    records -= batch;
  }
  // The last record, short of a whole one; an empty one when there are no
  // values at all.
  const std::size_t rest = count % repeat;
  if (rest == 0 && count > 0) return;
  CopyInChunks(unit.RecordArea(), fields, rest * width);
  unit.EndAreaRecord(rest * width);
}

void RecordWriter::PlaceIntoBlanksSlowly(std::int32_t value, int width,
                                         char* field) {
  if (width < 4 && PlaceNarrowValue(value, width, field)) return;
  PlaceInteger(value, width, field);
}

const FieldItem* RecordWriter::NextField() {
  bool restarted = false;
  return cursor_.NextField(
      IsWrittenField,
      [this](const FieldItem& item) {
        PerformPlainItem(item);
        return true;
      },
      [this, &restarted] {
        if (restarted) return false;  // a list without data fields
        restarted = true;
        EndRecord();
        return true;
      });
}

void RecordWriter::Finish() {
  cursor_.PassToField(IsWrittenField, [this](const FieldItem& item) {
    PerformPlainItem(item);
    return true;
  });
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
