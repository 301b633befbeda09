// Draw dates in each form the exports use, the day/month order of dates
// with slashes, and every refused date with its exact message.
#include "files/import/draw_dates.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace prognoz {
namespace {

struct DatesCase {
  const char* what;
  std::string bytes;  // a heading `Date;Nr1`, then rows
  SlashOrder given;
  std::string read;  // `LINE:COLUMN ISO` for each date read, then faults
};

// Reads the dates in `column` of the rows after the heading.
std::string Read(std::string_view bytes, SlashOrder given, int column = 0) {
  const TableText table = ReadTableText(bytes, ';');
  const DrawDates dates = ReadDrawDates(std::span(table.rows).subspan(1),
                                        column, "\"Date\"", given);
  std::string text;
  for (const DatedRow& row : dates.rows) {
    text += std::to_string(row.line) + ':' + std::to_string(row.column) + ' ' +
            IsoDate(row.date) + '\n';
  }
  MessageList messages;
  AddTableFaults("in.csv", dates.faults, messages);
  return text + messages.Text();
}

TEST(DrawDates, ReadsEachForm) {
  EXPECT_EQ(Read("Date;Nr1\n"
                 "2025-08-29;1\n"
                 "2025-08-29 20:15:00;1\n"
                 "2025-08-29T20:15;1\n"
                 "2025.08.29;1\n"
                 "2025.08.29.;1\n"
                 "29.08.2025;1\n"
                 "9.8.2025;1\n"
                 "\"June 12, 1982\";1\n"
                 "Jun 12 1982;1\n"
                 "12 June 1982;1\n"
                 "12 JUN, 1982;1\n"
                 "sept 5, 2020;1\n"
                 "Dec. 28,2023;1\n"
                 "  2024-02-29 ;1\n"
                 "February 29, 2000;1\n",
                 SlashOrder::Undecided),
            "2:1 2025-08-29\n"
            "3:1 2025-08-29\n"
            "4:1 2025-08-29\n"
            "5:1 2025-08-29\n"
            "6:1 2025-08-29\n"
            "7:1 2025-08-29\n"
            "8:1 2025-08-09\n"
            "9:2 1982-06-12\n"
            "10:1 1982-06-12\n"
            "11:1 1982-06-12\n"
            "12:1 1982-06-12\n"
            "13:1 2020-09-05\n"
            "14:1 2023-12-28\n"
            "15:3 2024-02-29\n"
            "16:1 2000-02-29\n");
}

TEST(DrawDates, RefusesEachDateThatIsNotOne) {
  EXPECT_EQ(Read("Date;Nr1\n"
                 ";1\n"
                 "\"Febraury 5, 2020\";1\n"
                 "2020-02-30;1\n"
                 "February 29, 2021;1\n"
                 "31.06.2020;1\n"
                 "2020-13-01;1\n"
                 "2020-01-00;1\n"
                 "12.06.82;1\n"
                 "2025-08-29x;1\n"
                 "2025-08-29 evening;1\n"
                 "June 12;1\n",
                 SlashOrder::Undecided),
            "in.csv:2:1: empty date in column \"Date\"\n"
            "in.csv:3:2: \"Febraury 5, 2020\" in column \"Date\": no month is "
            "called \"Febraury\"\n"
            "in.csv:4:1: \"2020-02-30\" in column \"Date\": February 2020 has "
            "29 days\n"
            "in.csv:5:1: \"February 29, 2021\" in column \"Date\": February "
            "2021 has 28 days\n"
            "in.csv:6:1: \"31.06.2020\" in column \"Date\": June 2020 has 30 "
            "days\n"
            "in.csv:7:1: \"2020-13-01\" in column \"Date\": there is no month "
            "13\n"
            "in.csv:8:1: \"2020-01-00\" in column \"Date\": there is no day 0\n"
            "in.csv:9:1: \"12.06.82\" in column \"Date\" is not a date\n"
            "in.csv:10:1: \"2025-08-29x\" in column \"Date\" is not a date\n"
            "in.csv:11:1: \"2025-08-29 evening\" in column \"Date\" is not a "
            "date\n"
            "in.csv:12:1: \"June 12\" in column \"Date\" is not a date\n");
  EXPECT_EQ(Read("Nr1;Date\n1;2020-01-01\n2\n", SlashOrder::Undecided, 1),
            "2:3 2020-01-01\n"
            "in.csv:3: no cell in column \"Date\": the line has 1 cell\n");
}

TEST(DrawDates, LetsTheFileSettleHowDatesWithSlashesRead) {
  const DatesCase cases[] = {
      {"a second number above 12: month first",
       "Date;Nr1\n09/26/2020;1\n09/05/2020;1\n", SlashOrder::Undecided,
       "2:1 2020-09-26\n3:1 2020-09-05\n"},
      {"a first number above 12: day first",
       "Date;Nr1\n09/05/2020;1\n26/09/2020;1\n", SlashOrder::Undecided,
       "2:1 2020-05-09\n3:1 2020-09-26\n"},
      {"dates that read alike either way", "Date;Nr1\n05/05/2020;1\n",
       SlashOrder::Undecided, "2:1 2020-05-05\n"},
      {"could be either: refused",
       "Date;Nr1\n09/10/2020;1\n05/05/2020;1\n10/09/2020;1\n",
       SlashOrder::Undecided,
       "3:1 2020-05-05\n"
       "in.csv:2:1: \"09/10/2020\" in column \"Date\" reads month first or "
       "day first, and no date of the file tells which; --date-format MDY or "
       "DMY says it\n"},
      {"could be either, day first given",
       "Date;Nr1\n09/10/2020;1\n10/09/2020;1\n", SlashOrder::DayFirst,
       "2:1 2020-10-09\n3:1 2020-09-10\n"},
      {"both kinds of date: refused",
       "Date;Nr1\n09/26/2020;1\n09/10/2020;1\n26/09/2020;1\n",
       SlashOrder::Undecided,
       "in.csv:4:1: \"26/09/2020\" in column \"Date\" reads only day first, "
       "but \"09/26/2020\" on line 2 reads only month first; --date-format "
       "MDY or DMY says which the file uses\n"},
      {"a date against the order given",
       "Date;Nr1\n09/26/2020;1\n26/09/2020;1\n", SlashOrder::MonthFirst,
       "2:1 2020-09-26\n"
       "in.csv:3:1: \"26/09/2020\" in column \"Date\": there is no month 26 "
       "(dates with slashes read month first)\n"},
      {"a date either way", "Date;Nr1\n31/31/2020;1\n05/05/2020;1\n",
       SlashOrder::Undecided,
       "3:1 2020-05-05\n"
       "in.csv:2:1: \"31/31/2020\" in column \"Date\" is not a date, month "
       "first or day first\n"},
      {"faults of slashes and others by line",
       "Date;Nr1\n09/26/2020;1\nx;1\n31/09/2020;1\n", SlashOrder::Undecided,
       "2:1 2020-09-26\n"
       "in.csv:3:1: \"x\" in column \"Date\" is not a date\n"
       "in.csv:4:1: \"31/09/2020\" in column \"Date\": there is no month 31 "
       "(dates with slashes read month first)\n"},
  };
  for (const DatesCase& c : cases) {
    EXPECT_EQ(Read(c.bytes, c.given), c.read) << c.what;
  }
}

TEST(DrawDates, SaysHowTheDatesWithSlashesWereRead) {
  const TableText table = ReadTableText("Date;Nr1\n26/09/2020;1\n", ';');
  const auto rows = std::span(table.rows).subspan(1);
  EXPECT_EQ(ReadDrawDates(rows, 0, "1", SlashOrder::Undecided).slashOrder,
            SlashOrder::DayFirst);
  EXPECT_EQ(ReadDrawDates(rows, 0, "1", SlashOrder::MonthFirst).slashOrder,
            SlashOrder::MonthFirst);
  EXPECT_EQ(
      ReadDrawDates(rows.subspan(1), 0, "1", SlashOrder::Undecided).slashOrder,
      SlashOrder::Undecided);
}

}  // namespace
}  // namespace prognoz
