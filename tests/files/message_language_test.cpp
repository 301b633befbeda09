// The language of a run: the --lang any command is given, read before the
// command's own options; and the Russian catalog built into the program.
#include "files/message_language.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "files/base/message_catalog.h"
#include "files/base/system_reason.h"
#include "files/base/translation.h"
#include "files/russian_catalog.h"
#include "platform/system.h"

namespace prognoz {
namespace {

// `words` split at blanks, as a command line.
std::optional<Language> LanguageOf(const std::string& words) {
  std::vector<std::string> arguments;
  std::size_t start = 0;
  while (start < words.size()) {
    const std::size_t end = std::min(words.find(' ', start), words.size());
    arguments.push_back(words.substr(start, end - start));
    start = end + 1;
  }
  std::vector<char*> pointers;
  pointers.reserve(arguments.size());
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  return LanguageNamedIn(pointers);
}

TEST(MessageLanguage, LangIsFoundWhereverTheCommandHasIt) {
  struct Case {
    const char* arguments;
    std::optional<Language> language;
  };
  const Case cases[] = {
      {"check", std::nullopt},
      {"check --lang ru", Language::Russian},
      {"check --lang=ru", Language::Russian},
      {"draws --lang en -o Tyraji.txt", Language::English},
      {"draws -o Tyraji.txt --lang=ru results.csv", Language::Russian},
      // The last one counts, as for the command's own parse.
      {"report --lang ru --lang=en", Language::English},
      // Neither ru nor en: the command refuses it, the locale decides.
      {"check --lang de", std::nullopt},
      {"check --lang=", std::nullopt},
      {"check --lang RU", std::nullopt},
      {"check --lang", std::nullopt},
      {"check --language=ru", std::nullopt},
      {"check --langru", std::nullopt},
      // After "--" it is an operand.
      {"draws -- --lang ru", std::nullopt},
      {"draws --lang ru -- --lang en", Language::Russian},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageOf(c.arguments), c.language) << c.arguments;
}

TEST(MessageLanguage, TheBuiltInRussianCatalogReadsWithItsPluralForms) {
  const std::optional<MessageCatalog> catalog =
      MessageCatalog::Read(RussianCatalogBytes());
  ASSERT_TRUE(catalog);
  ASSERT_TRUE(catalog->Plurals().Parsed());
  EXPECT_EQ(catalog->Plurals().FormCount(), 3);
  EXPECT_EQ(catalog->Plurals().FormOf(1), 0);
  EXPECT_EQ(catalog->Plurals().FormOf(3), 1);
  EXPECT_EQ(catalog->Plurals().FormOf(11), 2);
}

TEST(MessageLanguage, SpeakingRussianAndBackToEnglish) {
  const char* const message = "unknown command '%s'";
  const std::optional<MessageCatalog> catalog =
      MessageCatalog::Read(RussianCatalogBytes());
  ASSERT_TRUE(catalog);
  ASSERT_NE(catalog->Find(message), nullptr);
  SpeakLanguage(Language::Russian);
  EXPECT_STREQ(Tr(message), catalog->Find(message));
  SpeakLanguage(Language::English);
  EXPECT_STREQ(Tr(message), message);
}

// Every reason of the system's failures that the companion words itself is
// in the catalog, so in Russian where the messages are: none is left in
// the system's English.
TEST(MessageLanguage, EveryReasonTheCompanionWordsIsRussian) {
  std::vector<Status> failures;
  for (const int code : {ENOENT, EACCES, ENOSPC, ENAMETOOLONG, EISDIR, ENOMEM,
                         EROFS, ELOOP, EFBIG, EMFILE, ETXTBSY}) {
    failures.push_back(platform::SystemFailure(code));
  }
  failures.emplace_back(Fault::MarkedReadOnly);
  failures.emplace_back(Fault::NoSpace);  // without the system's code
  for (const Status& failed : failures) {
    SpeakLanguage(Language::English);
    const std::string english = ReasonOf(failed);
    SpeakLanguage(Language::Russian);
    const std::string russian = ReasonOf(failed);
    SpeakLanguage(Language::English);
    EXPECT_NE(russian, english) << english;
    EXPECT_NE(russian.find_first_of("\xD0\xD1"), std::string::npos) << russian;
  }
}

}  // namespace
}  // namespace prognoz
