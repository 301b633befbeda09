// Compiled by the build's tests, one case at a time: every case but the
// well-formed one must be refused by the compiler.
#include "textio/field_list.h"
#include "textio/fixed_record.h"

using prognoz::FieldList;
using prognoz::FixedRecord;

#if defined(LAYOUT_CASE_WellFormed)
// Must compile, so that a refusal of the other cases can be laid to their layouts and not to the
// includes or the build.
constexpr FieldList Layout = R"(/, 5X, "ТИРАЖ N", I4, 2F7.2, /)";
// A list of its own: Layout holds record breaks and F fields, which a FixedRecord refuses.
constexpr FixedRecord Record(FieldList(R"(5X, "\"", I2, "\" всего", I5)"));
#elif defined(LAYOUT_CASE_MissingComma)
constexpr FieldList Layout = R"(5X "A")";
#elif defined(LAYOUT_CASE_UnterminatedLiteral)
constexpr FieldList Layout = R"(5X, "A)";
#elif defined(LAYOUT_CASE_SkipWithoutCount)
constexpr FieldList Layout = R"(X, I2)";
#elif defined(LAYOUT_CASE_ZeroWidth)
constexpr FieldList Layout = R"(I0)";
#elif defined(LAYOUT_CASE_FixedWithoutDecimals)
constexpr FieldList Layout = R"(F7)";
#elif defined(LAYOUT_CASE_UnknownItem)
constexpr FieldList Layout = R"(A5)";
#elif defined(LAYOUT_CASE_NoCp866Byte)
constexpr FieldList Layout = R"("€")";
#elif defined(LAYOUT_CASE_BadEscape)
constexpr FieldList Layout = R"("a\n")";
#elif defined(LAYOUT_CASE_RecordTooLong)
// 200 blanks and 60 fields of one column make a record of 260.
constexpr FieldList Layout = R"(200X, 60I1)";
#elif defined(LAYOUT_CASE_FixedRecordWithBreak)
constexpr FieldList Layout = R"(I2, /, I2)";
// The list alone is well formed; the FixedRecord is what refuses it.
constexpr FixedRecord Record(Layout);
#elif defined(LAYOUT_CASE_FixedRecordWithFixedField)
constexpr FieldList Layout = R"(I2, F7.2)";
constexpr FixedRecord Record(Layout);
#endif

int main() { return Layout.ItemCount(); }
