#include "files/base/language.h"

#include <clocale>
#include <cstdlib>

#include "textio/text_chars.h"

namespace prognoz {
namespace {

// Whether `name` begins with the word `word` (lower case): the name ends
// there or goes on with one of `next`.
bool BeginsWithWord(std::string_view name, std::string_view word,
                    std::string_view next) {
  if (name.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (AsciiLower(name[i]) != word[i]) return false;
  return name.size() == word.size() ||
         next.find(name[word.size()]) != std::string_view::npos;
}

}  // namespace

std::optional<Language> ParseLanguage(std::string_view value) {
  if (value == "ru") return Language::Russian;
  if (value == "en") return Language::English;
  return std::nullopt;
}

Language LocaleLanguage(std::string_view name) {
  const bool russian = BeginsWithWord(name, "ru", "_-.@") ||
                       BeginsWithWord(name, "russian", "_.");
  return russian ? Language::Russian : Language::English;
}

std::string UserLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  // setlocale changes the program's locale: it is put back at once, so
  // that nothing else formats or reads by the user's.
  const char* current = std::setlocale(LC_ALL, nullptr);
  const std::string saved = current != nullptr ? current : "C";
  const char* user = std::setlocale(LC_ALL, "");
  std::string name = user != nullptr ? user : "";
  std::setlocale(LC_ALL, saved.c_str());
  return name;
}

}  // namespace prognoz
