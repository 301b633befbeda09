// The language the companion speaks: named by --lang, or else the one of
// the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace prognoz {

enum class Language { English, Russian };

// The language --lang names: "ru" or "en"; none for anything else.
std::optional<Language> ParseLanguage(std::string_view value);

// Russian when the locale named `name` is of the Russian language: a POSIX
// name such as "ru", "ru_RU.UTF-8" or "ru_UA@euro", a tag such as "ru-RU",
// or a Windows name such as "Russian_Russia.1251"; English for every other
// name, "C" and "" among them. Letters are compared without case.
Language LocaleLanguage(std::string_view name);

// The user's locale name: the first of the environment variables LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, as POSIX ranks them for
// messages; without them, the name std::setlocale(LC_ALL, "") gives, which
// is where Windows keeps the user's choice. The program's own locale is
// left as it was.
std::string UserLocaleName();

}  // namespace prognoz
