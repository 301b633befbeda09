// MessageCatalog over the catalog msgfmt compiled from catalog_test.po, in
// both byte orders: lookups, plural forms, and catalogs cut short or
// damaged, which must be refused without a read beyond their bytes (the
// sanitizer build would catch one).
#include "files/base/message_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "files/base/test_catalog.h"

namespace prognoz {
namespace {

std::string TextOf(const char* text) {
  return text == nullptr ? "(none)" : std::string(text);
}

class MessageCatalogBothOrders
    : public ::testing::TestWithParam<std::string_view (*)()> {};

TEST_P(MessageCatalogBothOrders, FindsTranslationsAndOnlyThose) {
  const std::optional<MessageCatalog> catalog =
      MessageCatalog::Read(GetParam()());
  ASSERT_TRUE(catalog);
  struct Case {
    const char* original;
    const char* translation;
  };
  const Case cases[] = {
      {"cannot be opened", "не открывается"},
      {"%s: %d lines", "%2$d строк в %1$s"},
      // The first and the last of the sorted originals.
      {"%d draw", "%d тираж"},
      {"zebra", "зебра"},
      // Not there: never translated, fuzzy (msgfmt leaves it out), unknown,
      // a prefix or an extension of one that is there, a plural's second
      // form, and names before the first and after the last.
      {"left untranslated", "(none)"},
      {"a guess", "(none)"},
      {"unknown", "(none)"},
      {"cannot be", "(none)"},
      {"cannot be opened ", "(none)"},
      {"zebras", "(none)"},
      {"%d draws", "(none)"},
      {"!", "(none)"},
      {"zz", "(none)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextOf(catalog->Find(c.original)), c.translation) << c.original;
}

TEST_P(MessageCatalogBothOrders, PluralFormsByTheRussianRule) {
  const std::optional<MessageCatalog> catalog =
      MessageCatalog::Read(GetParam()());
  ASSERT_TRUE(catalog);
  EXPECT_EQ(catalog->Plurals().FormCount(), 3);
  struct Case {
    std::uint64_t count;
    const char* form;
  };
  const Case cases[] = {
      {1, "%d тираж"},    {2, "%d тиража"},    {5, "%d тиражей"},
      {11, "%d тиражей"}, {21, "%d тираж"},    {22, "%d тиража"},
      {25, "%d тиражей"}, {111, "%d тиражей"}, {0, "%d тиражей"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextOf(catalog->FindPlural("%d draw", c.count)), c.form)
        << c.count;
  }
  EXPECT_EQ(catalog->FindPlural("%d file", 2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, MessageCatalogBothOrders,
                         ::testing::Values(&TestCatalogBytes,
                                           &TestCatalogBigEndianBytes));

// The catalog's little-endian number at `offset`, and one put there.
std::uint32_t NumberAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t number = 0;
  for (std::size_t i = 4; i-- > 0;)
    number = (number << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return number;
}
void PutNumber(std::string& bytes, std::size_t offset, std::uint32_t number) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<char>((number >> (8 * i)) & 0xFF);
}

TEST(MessageCatalog, RefusesEveryCatalogCutShort) {
  const std::string whole(TestCatalogBytes());
  ASSERT_TRUE(MessageCatalog::Read(whole));
  // Every start of it: the strings end the file, so each cut loses a NUL.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    // A copy of its own, so a read past the cut is one past the heap block.
    const std::string cut = whole.substr(0, size);
    EXPECT_FALSE(MessageCatalog::Read(cut)) << size;
  }
}

TEST(MessageCatalog, RefusesDamagedHeadersTablesAndStrings) {
  const std::string whole(TestCatalogBytes());
  const std::uint32_t count = NumberAt(whole, 8);
  const std::uint32_t originals = NumberAt(whole, 12);
  const std::uint32_t translations = NumberAt(whole, 16);
  ASSERT_EQ(count, 5u);
  const auto size = static_cast<std::uint32_t>(whole.size());
  // The offset of the first original string, of its length and NUL.
  const std::uint32_t firstString = NumberAt(whole, originals + 4);
  struct Damage {
    const char* what;
    std::size_t at;
    std::uint32_t number;
  };
  const Damage damages[] = {
      {"magic", 0, 0x950412df},
      {"major revision 1", 4, 0x00010000},
      {"more entries than the tables hold", 8, count + 1},
      {"an entry count far beyond the file", 8, 0xFFFFFFFF},
      {"originals' table beyond the end", 12, size - 8},
      {"originals' table at the top of the range", 12, 0xFFFFFFF8},
      {"translations' table beyond the end", 16, 0xFFFFFFFF},
      {"a string's length beyond the end", originals + 8, size},
      {"a string's length at the top of the range", originals + 8, 0xFFFFFFFF},
      {"a string's offset beyond the end", translations + 4, size},
      {"a string's offset at the top of the range", translations + 12,
       0xFFFFFFFF},
      {"a string's length past its NUL", originals + 8,
       NumberAt(whole, originals + 8) + 1},
  };
  for (const Damage& damage : damages) {
    std::string damaged = whole;
    PutNumber(damaged, damage.at, damage.number);
    EXPECT_FALSE(MessageCatalog::Read(damaged)) << damage.what;
  }

  // A string's NUL replaced by a letter.
  std::string unterminated = whole;
  unterminated[firstString + NumberAt(whole, originals)] = 'x';
  EXPECT_FALSE(MessageCatalog::Read(unterminated));

  // Two originals swapped: out of order, the binary search would miss.
  std::string unsorted = whole;
  for (std::size_t i = 0; i < 8; ++i) {
    std::swap(unsorted[originals + 8 + i], unsorted[originals + 16 + i]);
  }
  EXPECT_FALSE(MessageCatalog::Read(unsorted));

  // A minor revision is read: its additions are not needed.
  std::string minor = whole;
  PutNumber(minor, 4, 1);
  EXPECT_TRUE(MessageCatalog::Read(minor));
}

TEST(MessageCatalog, AnEmptyCatalogTranslatesNothing) {
  std::string empty(28, '\0');
  PutNumber(empty, 0, 0x950412de);
  PutNumber(empty, 12, 28);
  PutNumber(empty, 16, 28);
  const std::optional<MessageCatalog> catalog = MessageCatalog::Read(empty);
  ASSERT_TRUE(catalog);
  EXPECT_EQ(catalog->Find("anything"), nullptr);
  EXPECT_EQ(catalog->FindPlural("%d draw", 2), nullptr);
  EXPECT_FALSE(catalog->Plurals().Parsed());
}

}  // namespace
}  // namespace prognoz
