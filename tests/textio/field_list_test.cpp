/*
 * Checks how a layout string becomes items, on lists built at compile time, so a parser that
 * cannot run there fails the build rather than a test.
 */
#include "textio/field_list.h"

#include <gtest/gtest.h>

#include "support/cp866_text.h"

namespace prognoz {
namespace {

using tests::Cp866;

TEST(FieldList, ParsesEveryItemKind) {
  // The raw string leaves the backslashes for the parser, which drops them from the literal.
  constexpr FieldList list = R"(/, 5X, "a \"b\"", I4, 20I2, F7.2, 5F7.2)";
  ASSERT_EQ(list.ItemCount(), 7);
  EXPECT_EQ(list.Item(0).kind, ItemKind::RecordBreak);
  EXPECT_EQ(list.Item(1).kind, ItemKind::Skip);
  EXPECT_EQ(list.Item(1).width, 5);
  EXPECT_EQ(list.Item(2).kind, ItemKind::Literal);
  EXPECT_EQ(list.Literal(list.Item(2)), "a \"b\"");
  EXPECT_EQ(list.Item(3).kind, ItemKind::Integer);
  EXPECT_EQ(list.Item(3).repeat, 1);
  EXPECT_EQ(list.Item(3).width, 4);
  EXPECT_EQ(list.Item(4).repeat, 20);
  EXPECT_EQ(list.Item(4).width, 2);
  EXPECT_EQ(list.Item(5).kind, ItemKind::Fixed);
  EXPECT_EQ(list.Item(5).width, 7);
  EXPECT_EQ(list.Item(5).decimals, 2);
  // 5F7.2 stays one item with a repeat count, which is why the list has 7 items.
  EXPECT_EQ(list.Item(6).repeat, 5);
}

TEST(FieldList, TurnsLiteralsIntoCodePage866AtCompileTime) {
  constexpr FieldList list = R"("ЛОТЕРЕЯ ТИПА ёЁ №")";
  static_assert(list.Literal(list.Item(0))[0] == '\x8B');  // Л
  EXPECT_EQ(list.Literal(list.Item(0)), Cp866("ЛОТЕРЕЯ ТИПА ёЁ №"));
  EXPECT_EQ(list.Literal(list.Item(0)),
            "\x8B\x8E\x92\x85\x90\x85\x9F \x92\x88\x8F\x80 \xF1\xF0 \xFC");
}

TEST(FieldList, KnowsWhichListsAReadStatementMayUse) {
  static_assert(FieldList(R"(I4, 2X, 20I2)").IsInputList());
  static_assert(FieldList(R"(I2, /, I3)").IsInputList());
  // The literal rules this list out, as skips are allowed in the first list above.
  static_assert(!FieldList(R"(5X, "A", I2)").IsInputList());
  static_assert(!FieldList(R"(F7.2)").IsInputList());
}

}  // namespace
}  // namespace prognoz
