// The import's settings named by the options of draws and forecast, as
// the import's messages name them: taken from the commands' option rows.
#include "files/import/setting_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/draws_command.h"
#include "files/forecast_command.h"

namespace prognoz {
namespace {

// One expected row: a setting and the two texts a command's SettingNames must give for it.
struct NamedSetting {
  Setting setting;
  std::string option;  // empty: the command has no option for it
  // The word standing for the option's argument, such as K for --numbers. It is empty for a switch
  // like --any-order, and also where the command has no option at all.
  std::string value;
};

// Looks up each expected row in `names` and compares both texts exactly, an empty text included.
void ExpectNames(const SettingNames& names,
                 const std::vector<NamedSetting>& expected) {
  // A setting added to SettingCount fails here until both tables below get a row for it. Only the
  // size is compared, so a table must list each setting once. ASSERT stops before the loop when
  // the sizes differ.
  ASSERT_EQ(expected.size(), SettingCount);
  for (const NamedSetting& named : expected) {
    // All rows share the two checks below, so the trace tells which option a mismatch belongs to.
    SCOPED_TRACE(named.option);
    EXPECT_EQ(names.Option(named.setting), named.option);
    EXPECT_EQ(names.Value(named.setting), named.value);
  }
}

// The texts are spelled out here, so renaming an option or its argument in the command means
// changing its row too. Arguments may repeat: --range and --first-number both take N.
TEST(SettingNames, DrawsNamesEverySettingByTheOptionThatGivesIt) {
  ExpectNames(DrawsSettingNames(),
              {{Setting::Columns, "--columns", "LIST"},
               {Setting::Delimiter, "--delimiter", "C"},
               {Setting::Numbers, "--numbers", "K"},
               {Setting::Range, "--range", "N"},
               {Setting::SkipFields, "--skip-fields", "S"},
               {Setting::AnyOrder, "--any-order", ""},
               {Setting::DrawNumber, "--draw-number", "COLUMN"},
               {Setting::FirstNumber, "--first-number", "N"},
               {Setting::NewestFirst, "--newest-first", ""},
               {Setting::Last, "--last", "COUNT"},
               {Setting::Date, "--date", "LIST"},
               {Setting::DateFormat, "--date-format", "MDY or DMY"},
               {Setting::SortByDate, "--sort-by-date", ""},
               {Setting::Prize, "--prize", "H=COLUMN"},
               {Setting::DrawNumberShift, "--draw-number-shift", "S"}});
}

// Four settings have options here; the other eleven must give empty texts, not the names draws
// uses.
TEST(SettingNames, ForecastNamesOnlyTheSettingsItHasOptionsFor) {
  ExpectNames(ForecastSettingNames(), {{Setting::Columns, "--columns", "LIST"},
                                       {Setting::Delimiter, "--delimiter", "C"},
                                       {Setting::Numbers, "--numbers", "K"},
                                       {Setting::Range, "--range", "N"},
                                       {Setting::SkipFields, "", ""},
                                       {Setting::AnyOrder, "", ""},
                                       {Setting::DrawNumber, "", ""},
                                       {Setting::FirstNumber, "", ""},
                                       {Setting::NewestFirst, "", ""},
                                       {Setting::Last, "", ""},
                                       {Setting::Date, "", ""},
                                       {Setting::DateFormat, "", ""},
                                       {Setting::SortByDate, "", ""},
                                       {Setting::Prize, "", ""},
                                       {Setting::DrawNumberShift, "", ""}});
}

}  // namespace
}  // namespace prognoz
