#include "files/message_language.h"

#include <string_view>

#include "files/base/message_catalog.h"
#include "files/base/translation.h"
#include "files/russian_catalog.h"

namespace prognoz {

std::optional<Language> LanguageNamedIn(std::span<char* const> arguments) {
  constexpr std::string_view Option = "--lang";
  std::optional<Language> named;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--") break;
    std::optional<Language> language;
    if (argument == Option && i + 1 < arguments.size()) {
      language = ParseLanguage(arguments[++i]);
    } else if (argument.starts_with(Option) &&
               argument.size() > Option.size() &&
               argument[Option.size()] == '=') {
      language = ParseLanguage(argument.substr(Option.size() + 1));
    }
    if (language) named = language;
  }
  return named;
}

void SpeakLanguage(Language language) {
  // Read once; the catalog's bytes are the program's own, so it always
  // reads, and a build that broke them would only speak English.
  static const std::optional<MessageCatalog> russian =
      MessageCatalog::Read(RussianCatalogBytes());
  InstallCatalog(language == Language::Russian && russian ? &*russian
                                                          : nullptr);
}

}  // namespace prognoz
