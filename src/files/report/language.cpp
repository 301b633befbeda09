/*
 * Maps the language that the shared parser or locale rule finds to the report's own enum; whatever
 * is not Russian becomes English, but a value that does not parse stays empty.
 */
#include "files/report/language.h"

namespace prognoz {
namespace {

ReportLanguage ReportLanguageOf(Language language) {
  return language == Language::Russian ? ReportLanguage::Russian
                                       : ReportLanguage::English;
}

}  // namespace

std::optional<ReportLanguage> ParseReportLanguage(std::string_view value) {
  const std::optional<Language> language = ParseLanguage(value);
  if (!language) return std::nullopt;
  return ReportLanguageOf(*language);
}

ReportLanguage LanguageOfLocale(std::string_view name) {
  return ReportLanguageOf(LocaleLanguage(name));
}

}  // namespace prognoz
