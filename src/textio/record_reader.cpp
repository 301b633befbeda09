#include "textio/record_reader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textio/integer_builder.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

bool IsRecordEnd(char c) { return c == '\r' || c == '\n'; }

// What an integer field does with its next character.
enum class FieldStep : std::uint8_t {
  Go,         // taken; the field goes on
  Comma,      // taken; it ends the field
  RecordEnd,  // not taken; it ends the field
};

// CR and LF end the field and stay for what follows, a comma ends it and is
// taken, blanks, tabs and leading zeros are passed over, everything else is
// the integer's text.
FieldStep StepField(char c, IntegerBuilder& builder) {
  if (IsRecordEnd(c)) return FieldStep::RecordEnd;
  if (c == ',') return FieldStep::Comma;
  if (IsBlank(c)) return FieldStep::Go;
  if (c == '0' && builder.Empty()) return FieldStep::Go;
  builder.Add(c);
  return FieldStep::Go;
}

// What a character of a plain field does to its value, packed so that a
// field is read with arithmetic alone: bits 0-7 what is added (a digit's
// value), bits 8-15 what the value is multiplied by first (10 for a digit,
// 1 for a blank), bit 16 set for a character that makes the field not
// plain.
constexpr auto PlainFieldSteps = [] {
  std::array<std::uint32_t, 256> steps{};
  for (std::size_t c = 0; c < steps.size(); ++c) {
    const char character = static_cast<char>(c);
    if (IsDigit(character)) {
      steps[c] = static_cast<std::uint32_t>(c - '0') | 10U << 8;
    } else if (IsBlank(character)) {
      steps[c] = 1U << 8;
    } else {
      steps[c] = 1U << 16;
    }
  }
  return steps;
}();

// The value of a field of `Width` columns at `text` when it holds only
// blanks and digits, as StepField and IntegerBuilder would make it: the
// digits in order, blanks and leading zeros passed over, 0 for no digit.
// Without a branch per character; false for any other field. Nine digits
// at most cannot overflow.
template <std::size_t Width>
bool ReadPlainField(const char* text, std::int32_t& value) {
  static_assert(Width >= 1 && Width <= 9);
  std::uint32_t digits = 0;
  std::uint32_t other = 0;
#pragma GCC unroll 9
  for (std::size_t i = 0; i < Width; ++i) {
    const std::uint32_t step =
        PlainFieldSteps[static_cast<unsigned char>(text[i])];
    digits = digits * ((step >> 8) & 0xFF) + (step & 0xFF);
    other |= step;
  }
  value = static_cast<std::int32_t>(digits);
  return (other >> 16) == 0;
}

// ReadPlainField for a field of `width` columns whose every column is in
// `run`.
bool ReadPlainField(std::string_view run, int width, std::int32_t& value) {
  if (run.size() != static_cast<std::size_t>(width)) return false;
  switch (width) {
    case 1:
      return ReadPlainField<1>(run.data(), value);
    case 2:
      return ReadPlainField<2>(run.data(), value);
    case 3:
      return ReadPlainField<3>(run.data(), value);
    case 4:
      return ReadPlainField<4>(run.data(), value);
    case 5:
      return ReadPlainField<5>(run.data(), value);
    case 6:
      return ReadPlainField<6>(run.data(), value);
    case 7:
      return ReadPlainField<7>(run.data(), value);
    case 8:
      return ReadPlainField<8>(run.data(), value);
    case 9:
      return ReadPlainField<9>(run.data(), value);
    default:
      return false;
  }
}

// The fields a read fills: its integer fields.
constexpr auto IsReadField = [](const FieldItem& item) {
  return item.kind == ItemKind::Integer;
};

}  // namespace

RecordReader::FieldWalk::FieldWalk(TextUnit& unit, const FieldList& list)
    : unit_(unit), cursor_(list) {
  for (int i = 0; i < list.ItemCount(); ++i) {
    if (IsReadField(list.Item(i))) hasFields_ = true;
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
  return cursor_.NextField(
      IsReadField,
      [this](const FieldItem& item) { return PerformPlainItem(item); },
      [this] {
        failure_ = SkipRestOfRecord();
        return failure_ == FailureNumber::None;
      });
}

FailureNumber RecordReader::FieldWalk::Finish() {
  if (failure_ == FailureNumber::None) {
    cursor_.PassToField(IsReadField, [this](const FieldItem& item) {
      return PerformPlainItem(item);
    });
  }
  if (failure_ == FailureNumber::None) failure_ = SkipRestOfRecord();
  return failure_;
}

// Literals and fixed-point fields have no meaning in a read; the lists that
// are read are checked for them where they are defined.
bool RecordReader::FieldWalk::PerformPlainItem(const FieldItem& item) {
  if (item.kind == ItemKind::RecordBreak) failure_ = SkipRestOfRecord();
  if (item.kind == ItemKind::Skip) failure_ = SkipColumns(item.width);
  return failure_ == FailureNumber::None;
}

// Up to `width` characters of the record, as StepField takes them: those
// in the unit's buffer in one go, the rest, if any, byte by byte.
FailureNumber RecordReader::FieldWalk::ReadField(int width,
                                                 std::int32_t& value) {
  const std::string_view run =
      unit_.BufferedRun(static_cast<std::size_t>(width));
  // Most fields: digits and blanks, all in the buffer.
  if (std::int32_t plain = 0; ReadPlainField(run, width, plain)) {
    unit_.Skip(run.size());
    value = plain;
    return FailureNumber::None;
  }
  IntegerBuilder builder;
  FieldStep step = FieldStep::Go;
  std::size_t taken = 0;
  while (step == FieldStep::Go && taken < run.size()) {
    step = StepField(run[taken], builder);
    if (step != FieldStep::RecordEnd) ++taken;
  }
  unit_.Skip(taken);
  for (auto column = static_cast<int>(taken);
       step == FieldStep::Go && column < width; ++column) {
    char c = 0;
    if (const FailureNumber failure = unit_.Peek(c);
        failure != FailureNumber::None)
      return failure;
    step = StepField(c, builder);
    if (step != FieldStep::RecordEnd) unit_.Take();
  }
  return builder.Finish(value);
}

// A skip never passes the end of the record.
FailureNumber RecordReader::FieldWalk::SkipColumns(int count) {
  const std::string_view run =
      unit_.BufferedRun(static_cast<std::size_t>(count));
  std::size_t taken = 0;
  while (taken < run.size() && !IsRecordEnd(run[taken])) ++taken;
  unit_.Skip(taken);
  if (taken < run.size()) return FailureNumber::None;
  for (auto column = static_cast<int>(taken); column < count; ++column) {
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
    const std::string_view run = unit_.BufferedRun(FileBlockSize);
    if (const std::size_t end = run.find('\n'); end != std::string_view::npos) {
      unit_.Skip(end + 1);
      return FailureNumber::None;
    }
    unit_.Skip(run.size());
    char c = 0;
    if (const FailureNumber failure = unit_.Peek(c);
        failure != FailureNumber::None)
      return failure;
    unit_.Take();
    if (c == '\n') return FailureNumber::None;
  }
}

}  // namespace prognoz
