// The report's language follows the rule of every command.
#include "files/report/language.h"

#include <gtest/gtest.h>

#include <optional>

namespace prognoz {
namespace {

TEST(ReportLanguage, LangAndLocaleGiveTheReportsLanguage) {
  EXPECT_EQ(ParseReportLanguage("ru"), ReportLanguage::Russian);
  EXPECT_EQ(ParseReportLanguage("en"), ReportLanguage::English);
  EXPECT_EQ(ParseReportLanguage("de"), std::nullopt);
  EXPECT_EQ(LanguageOfLocale("Russian_Russia.1251"), ReportLanguage::Russian);
  EXPECT_EQ(LanguageOfLocale("C.UTF-8"), ReportLanguage::English);
}

}  // namespace
}  // namespace prognoz
