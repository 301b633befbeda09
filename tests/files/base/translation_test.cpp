// Tr and TrPlural with and without a catalog, and a translation that
// reorders its placeholders, through Format and through the message calls.
#include "files/base/translation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/base/message_catalog.h"
#include "files/base/message_format.h"
#include "files/base/test_catalog.h"

namespace prognoz {
namespace {

class Translation : public ::testing::Test {
 protected:
  void TearDown() override { InstallCatalog(nullptr); }

  void InstallTestCatalog() {
    catalog_ = MessageCatalog::Read(TestCatalogBytes());
    ASSERT_TRUE(catalog_);
    InstallCatalog(&*catalog_);
  }

 private:
  std::optional<MessageCatalog> catalog_;
};

TEST_F(Translation, EnglishWithoutACatalog) {
  EXPECT_STREQ(Tr("cannot be opened"), "cannot be opened");
  EXPECT_STREQ(TrPlural("%d draw", "%d draws", 1), "%d draw");
  EXPECT_STREQ(TrPlural("%d draw", "%d draws", 0), "%d draws");
  EXPECT_STREQ(TrPlural("%d draw", "%d draws", 2), "%d draws");
  EXPECT_STREQ(TrPlural("%d draw", "%d draws", -1), "%d draw");
}

TEST_F(Translation, TheCatalogsWordsOnceInstalled) {
  InstallTestCatalog();
  EXPECT_STREQ(Tr("cannot be opened"), "не открывается");
  // Not in the catalog: the English stays.
  EXPECT_STREQ(Tr("left untranslated"), "left untranslated");
  EXPECT_STREQ(Tr("a guess"), "a guess");
  // "" would find the catalog's header, which is no translation.
  EXPECT_STREQ(Tr(""), "");
  EXPECT_EQ(Format(Tr("%s: %d lines"), {"Tyraji.txt", 12}),
            "12 строк в Tyraji.txt");
  InstallCatalog(nullptr);
  EXPECT_STREQ(Tr("cannot be opened"), "cannot be opened");
}

TEST_F(Translation, PluralFormsOfTheCatalog) {
  InstallTestCatalog();
  struct Case {
    std::int64_t count;
    const char* text;
  };
  const Case cases[] = {
      {1, "1 тираж"},     {2, "2 тиража"},      {5, "5 тиражей"},
      {11, "11 тиражей"}, {21, "21 тираж"},     {22, "22 тиража"},
      {25, "25 тиражей"}, {111, "111 тиражей"}, {-2, "-2 тиража"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(TrPlural("%d draw", "%d draws", c.count), {c.count}),
              c.text);
  }
  // A counted message the catalog lacks: English by the count.
  EXPECT_STREQ(TrPlural("%d file", "%d files", 1), "%d file");
  EXPECT_STREQ(TrPlural("%d file", "%d files", 21), "%d files");
}

// The message calls fill the translation, which may reorder the
// placeholders, and show %% as a percent sign.
TEST_F(Translation, MessagesFillTheCatalogsTranslation) {
  EXPECT_EQ(Message("%s: %d lines", "Tyraji.txt", 12), "Tyraji.txt: 12 lines");
  EXPECT_EQ(Message("100%% of %d", 3), "100% of 3");
  EXPECT_EQ(MarkedMessage("100%% sure"), "100% sure");
  InstallTestCatalog();
  EXPECT_EQ(Message("%s: %d lines", "Tyraji.txt", 12), "12 строк в Tyraji.txt");
  EXPECT_EQ(Message("cannot be opened"), "не открывается");
  EXPECT_EQ(MarkedMessage("cannot be opened"), "не открывается");
  EXPECT_EQ(PluralMessage("%d draw", "%d draws", 22, 22), "22 тиража");
  EXPECT_EQ(PluralMessage("%d file", "%d files", 1, 1), "1 file");
}

}  // namespace
}  // namespace prognoz
