// The companion's language: --lang, the language of a locale name, and the
// locale name the environment gives.
#include "files/base/language.h"

#include <gtest/gtest.h>
#include <stdlib.h>  // setenv, unsetenv

#include <clocale>
#include <optional>
#include <string>

namespace prognoz {
namespace {

TEST(Language, LangTakesRuAndEnOnly) {
  EXPECT_EQ(ParseLanguage("ru"), Language::Russian);
  EXPECT_EQ(ParseLanguage("en"), Language::English);
  for (const char* value : {"", "RU", "de", "russian", "en_US", "ru "})
    EXPECT_EQ(ParseLanguage(value), std::nullopt) << value;
}

TEST(Language, LocaleNamesOfRussianAndOfEverythingElse) {
  for (const char* name :
       {"ru", "ru_RU.UTF-8", "ru_RU.KOI8-R", "ru_UA", "ru_RU@euro", "ru-RU",
        "RU_ru", "Russian_Russia.1251", "Russian", "russian_Ukraine.1251"})
    EXPECT_EQ(LocaleLanguage(name), Language::Russian) << name;
  const char* const others[] = {
      "",
      "C",
      "POSIX",
      "C.UTF-8",
      "en_US.UTF-8",
      "uk_UA.UTF-8",
      "rue_UA",
      "run",
      "Russianx",
      "r",
      "be_BY.UTF-8@ru",
      "English_United States.1252",
  };
  for (const char* name : others)
    EXPECT_EQ(LocaleLanguage(name), Language::English) << name;
}

// Clears the locale variables for one test and puts back what they were.
class UserLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::size_t i = 0; i < std::size(Names); ++i) {
      const char* value = std::getenv(Names[i]);
      saved_[i] =
          value != nullptr ? std::optional<std::string>(value) : std::nullopt;
      ::unsetenv(Names[i]);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(Names); ++i) {
      if (saved_[i]) {
        ::setenv(Names[i], saved_[i]->c_str(), 1);
      } else {
        ::unsetenv(Names[i]);
      }
    }
  }

  // Those the name is taken from, and the other categories, which the
  // system's name would mention.
  static constexpr const char* Names[] = {
      "LC_ALL",     "LC_MESSAGES", "LANG",       "LC_CTYPE",
      "LC_COLLATE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME"};

 private:
  std::optional<std::string> saved_[std::size(Names)];
};

TEST_F(UserLocale, FirstSetVariableNamesTheLocale) {
  ::setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(UserLocaleName(), "ru_RU.UTF-8");
  ::setenv("LC_MESSAGES", "en_GB.UTF-8", 1);
  EXPECT_EQ(UserLocaleName(), "en_GB.UTF-8");
  // An empty variable is as good as none.
  ::setenv("LC_ALL", "", 1);
  EXPECT_EQ(UserLocaleName(), "en_GB.UTF-8");
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(UserLocaleName(), "C");
}

TEST_F(UserLocale, WithoutVariablesTheSystemNamesItAndTheLocaleStays) {
  // Without the variables the C library names its default, "C" on Linux.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  EXPECT_EQ(UserLocaleName(), "C");
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

}  // namespace
}  // namespace prognoz
