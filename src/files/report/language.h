// The language of the report: named by --lang, or else the one of the
// user's locale, by the rule every command follows (textio/language.h).
#pragma once

#include <optional>
#include <string_view>

#include "files/base/language.h"
#include "files/report/words.h"

namespace prognoz {

// The language --lang names: "ru" or "en"; none for anything else.
std::optional<ReportLanguage> ParseReportLanguage(std::string_view value);

// The report's language for the locale named `name`: Russian when
// LocaleLanguage finds it Russian, else English.
ReportLanguage LanguageOfLocale(std::string_view name);

}  // namespace prognoz
