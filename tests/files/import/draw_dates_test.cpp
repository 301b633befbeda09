// Draw dates in each form the exports use, the day/month order of dates
// with slashes, and every refused date with its exact message.
#include "files/import/draw_dates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "files/draws_command.h"
#include "files/import/table_text.h"
#include "files/import/text_rules.h"
#include "support/cp1251_text.h"
#include "support/cp866_text.h"

namespace prognoz {
namespace {

// The options messages point to, named as the draws command names them.
const SettingNames Names = DrawsSettingNames();

struct DatesCase {
  const char* what;
  std::string bytes;  // a heading `Date;Nr1`, then rows
  SlashOrder given;
  std::string read;  // `LINE:COLUMN ISO` for each date read, then faults
};

// The date column of the tests, as messages name it.
const std::string DateLabel[] = {"\"Date\""};

// Reads the dates in `columns` of the rows after the heading, the bytes in
// their encoding as the import reads them: `LINE:COLUMN ISO` for each date
// read, then the faults, then the message when none was read.
std::string Read(std::string_view bytes, SlashOrder given,
                 std::span<const int> columns = std::span<const int>(),
                 std::span<const std::string> labels = DateLabel) {
  constexpr int first[] = {0};
  // An empty span stands for the default, the first column. The labels are a separate argument and
  // serve the messages, so a caller that picks another column may keep the default label.
  if (columns.empty()) columns = first;
  // Declared out here so that text converted into it lasts as long as the table and the rows made
  // from it.
  std::string storage;
  // The separator is given rather than found, because many of the dates hold commas: "Sat, 18 Jun
  // 2022" without quotes has to stay one cell.
  const TableText table =
      ReadTableText(InputAsUtf8(bytes, storage), Names, ';');
  LineMessages faults("in.csv", LineMessages::Kind::Refused);
  // Taking the rows from the second on needs at least one row in the table; subspan(1) of an empty
  // span is undefined.
  const DrawDates dates =
      ReadDrawDates(std::span(table.rows).subspan(1), {columns, labels}, given,
                    Names, faults);
  std::string text;
  for (const DatedRow& row : dates.rows) {
    text += std::to_string(row.line) + ':' + std::to_string(row.column) + ' ' +
            IsoDate(row.date) + '\n';
  }
  MessageList messages;
  faults.AddTo(messages);
  // Line and column 0 leave the place out, so this message starts with "in.csv: " and no numbers.
  // It is added last and so follows the faults of the single rows.
  if (!dates.noneRead.empty()) messages.Add("in.csv", 0, 0, dates.noneRead);
  return text + messages.Text();
}

// The ISO date of `date` written alone, or its refusal, in UTF-8 and, for
// a date with Cyrillic in it, saved in code page 1251 and in code page 866.
TEST(DrawDates, ReadsEveryFormInEveryEncoding) {
  // An expected text with a blank in it is a refusal, one without is an ISO date; the loop tells
  // them apart by that alone, so a new refusal text has to contain a blank.
  const struct {
    std::string date;
    std::string read;  // the ISO date, or the fault after "in.csv:2:1: "
  } cases[] = {
      {"18-Jun-2022", "2022-06-18"},
      {"18-June-2022", "2022-06-18"},
      {"18 Jun 2022", "2022-06-18"},
      {"Sat, 18 Jun 2022", "2022-06-18"},
      {"Saturday, June 18, 2022", "2022-06-18"},
      {"sat 18 jun 2022", "2022-06-18"},
      {"18 Jun 2022 21:00", "2022-06-18"},
      {"2022-06-18T00:00:00.000", "2022-06-18"},
      {"2022-06-18 21:00", "2022-06-18"},
      {"18.06.2022 21:00", "2022-06-18"},
      {"18.06.2022 г.", "2022-06-18"},
      {"18 июня 2022", "2022-06-18"},
      {"18 июня 2022 г.", "2022-06-18"},
      {"18 июня 2022г.", "2022-06-18"},
      {"18 июня 2022 года", "2022-06-18"},
      {"18 Июня 2022", "2022-06-18"},
      {"18 ИЮНЯ 2022", "2022-06-18"},
      {"18 июн 2022", "2022-06-18"},
      {"18 июн. 2022", "2022-06-18"},
      {"18 июнь 2022", "2022-06-18"},
      {"18-июн-2022", "2022-06-18"},
      {"суббота, 18 июня 2022 г.", "2022-06-18"},
      {"Сб, 18 июня 2022", "2022-06-18"},
      {"1 января 2023", "2023-01-01"},
      {"5 фев 2023", "2023-02-05"},
      {"5 февр. 2023", "2023-02-05"},
      {"8 марта 2023", "2023-03-08"},
      {"8 мар 2023", "2023-03-08"},
      {"12 апр 2023", "2023-04-12"},
      {"9 мая 2023", "2023-05-09"},
      {"9 май 2023", "2023-05-09"},
      {"7 июл 2023", "2023-07-07"},
      {"7 июля 2023", "2023-07-07"},
      {"22 авг 2023", "2023-08-22"},
      {"1 сен 2023", "2023-09-01"},
      {"1 сент. 2023", "2023-09-01"},
      {"1 сентября 2023", "2023-09-01"},
      {"3 окт 2023", "2023-10-03"},
      {"4 ноя 2023", "2023-11-04"},
      {"4 нояб. 2023", "2023-11-04"},
      {"31 дек 2023", "2023-12-31"},
      {"31 декабрь 2023", "2023-12-31"},
      // Two-digit years, dates not in the calendar and misspelt months.
      {"12.06.82", "\"12.06.82\" in column \"Date\" is not a date"},
      {"18-Jun-22", "\"18-Jun-22\" in column \"Date\" is not a date"},
      {"18 июня 22", "\"18 июня 22\" in column \"Date\" is not a date"},
      {"31 June 2022",
       "\"31 June 2022\" in column \"Date\": June 2022 has 30 days"},
      {"31 июня 2022",
       "\"31 июня 2022\" in column \"Date\": June 2022 has 30 days"},
      {"31.06.2022",
       "\"31.06.2022\" in column \"Date\": June 2022 has 30 days"},
      {"18 июнья 2022",
       "\"18 июнья 2022\" in column \"Date\": no month is called \"июнья\""},
      {"18 Jnu 2022",
       "\"18 Jnu 2022\" in column \"Date\": no month is called \"Jnu\""},
      {"18 ию 2022",
       "\"18 ию 2022\" in column \"Date\": no month is called \"ию\""},
      {"18 Ju 2022",
       "\"18 Ju 2022\" in column \"Date\": no month is called \"Ju\""},
      {"Sta, 18 Jun 2022",
       "\"Sta, 18 Jun 2022\" in column \"Date\" is not a date"},
      {"18-Jun 2022", "\"18-Jun 2022\" in column \"Date\" is not a date"},
  };
  for (const auto& c : cases) {
    // In UTF-8 every byte of a character outside ASCII has its high bit set, so one such byte is
    // enough to call for the Russian heading and the two code pages.
    const bool cyrillic =
        std::any_of(c.date.begin(), c.date.end(),
                    [](char byte) { return (byte & 0x80) != 0; });
    // A file with Russian dates has a Russian heading, which tells its
    // code page; a date alone may be UTF-8 by chance (фев in code page 866
    // is a well-formed three-byte sequence).
    const std::string file = (cyrillic ? "Дата;Шар1\n" : "Date;Nr1\n") +
                             c.date + ";1\n2000-01-01;1\n";
    // A date in plain ASCII has the same bytes in all three encodings, so it is read once; a
    // Cyrillic one is read three times.
    std::vector<std::string> savings = {file};
    if (cyrillic) {
      savings.push_back(tests::Cp1251(file));
      savings.push_back(tests::Cp866(file));
    }
    const bool refused = c.read.find(' ') != std::string::npos;
    // Two dates, so that a refusal does not leave the file without one.
    const std::string expected =
        refused ? "3:1 2000-01-01\nin.csv:2:1: " + c.read + "\n"
                : "2:1 " + c.read + "\n3:1 2000-01-01\n";
    for (const std::string& saved : savings) {
      EXPECT_EQ(Read(saved, SlashOrder::Undecided), expected) << c.date;
    }
  }
}

TEST(DrawDates, ReadsADateInSeveralColumnsInColumnOrder) {
  const std::string labels[] = {"\"DD\"", "\"MMM\"", "\"YYYY\""};
  // The list sets the order in which cells are put together, whatever their order in the file. The
  // labels follow the list and not the table.
  const int dayMonthYear[] = {0, 1, 2};
  const int yearMonthDay[] = {2, 1, 0};
  // The cells are joined by single blanks after trimming, which is how "32 Jul 2021" appears in
  // its message. With all three empty the row is one empty date, while a row that ends early is
  // refused for its missing cell and names just that column. A month may be a number here: 9, 7,
  // 2021 is 9 July, day before month as listed.
  EXPECT_EQ(Read("DD;MMM;YYYY;Nr1\n"
                 "7;Jul;2021;1\n"
                 "8; июля ;2021;1\n"
                 "9;7;2021;1\n"
                 "31;7;2021;1\n"
                 "32;Jul;2021;1\n"
                 ";;;1\n"
                 "10;Jul\n",
                 SlashOrder::Undecided, dayMonthYear, labels),
            "2:1 2021-07-07\n"
            "3:1 2021-07-08\n"
            "4:1 2021-07-09\n"
            "5:1 2021-07-31\n"
            "in.csv:6:1: \"32 Jul 2021\" in columns \"DD\", \"MMM\", "
            "\"YYYY\": July 2021 has 31 days\n"
            "in.csv:7:1: empty date in columns \"DD\", \"MMM\", \"YYYY\"\n"
            "in.csv:8: no cell in column \"YYYY\": the line has 2 cells\n");
  // The year is listed first but is the third cell, so 2022, 6, 18 are read in that order. The
  // position is that of the first listed cell: in "18;6;2022" the year starts at column 6.
  EXPECT_EQ(Read("D;M;Y;Nr1\n18;6;2022;1\n", SlashOrder::Undecided,
                 yearMonthDay, labels),
            "2:6 2022-06-18\n");
}

TEST(DrawDates, QuotesTheFirstDateAndTheFormsWhenNoneCanBeRead) {
  EXPECT_EQ(
      Read("Date;Nr1\n;1\n18.6.22;1\n2022/06/18;1\n", SlashOrder::Undecided),
      "in.csv:2:1: empty date in column \"Date\"\n"
      "in.csv:3:1: \"18.6.22\" in column \"Date\" is not a date\n"
      "in.csv:4:1: \"2022/06/18\" in column \"Date\" is not a date\n"
      "in.csv: no date in column \"Date\" can be read, the first being "
      "\"18.6.22\"; the forms read are 2025-08-29; 2025.08.29; "
      "29.08.2025; 09/26/2020; 26/09/2020; 20250829; 18-Jun-2022; 18 Jun 2022; "
      "Sat, 18 Jun 2022; June 18, 2022; Saturday, June 18, 2022; "
      "18 июня 2022 г., each with a time after it or not\n");
  // With nothing but an empty cell there is no date to quote, so the closing message is left out.
  EXPECT_EQ(Read("Date;Nr1\n;1\n", SlashOrder::Undecided),
            "in.csv:2:1: empty date in column \"Date\"\n");
}

TEST(DrawDates, ReadsEachForm) {
  // The column is where the date's own text starts: 2 after an opening quote, 3 after two blanks.
  // A time and its offset are checked but do not move the day, so 00:00+03:00 stays on 29 August
  // although it is still the 28th in UTC. Numbers parted by dots read day first when the year is
  // last, so 9.8.2025 is 9 August. The year 2000 is a leap year, being divisible by 400.
  EXPECT_EQ(Read("Date;Nr1\n"
                 "2025-08-29;1\n"
                 "2025-08-29 20:15:00;1\n"
                 "2025-08-29T20:15;1\n"
                 "2025-08-29T23:59:59Z;1\n"
                 "2025-08-29T00:00+03:00;1\n"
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
            "8:1 2025-08-29\n"
            "9:1 2025-08-29\n"
            "10:1 2025-08-09\n"
            "11:2 1982-06-12\n"
            "12:1 1982-06-12\n"
            "13:1 1982-06-12\n"
            "14:1 1982-06-12\n"
            "15:1 2020-09-05\n"
            "16:1 2023-12-28\n"
            "17:3 2024-02-29\n"
            "18:1 2000-02-29\n");
}

TEST(DrawDates, RefusesEachDateThatIsNotOne) {
  // A text of no known form is "not a date"; one whose form is known names the part that fails:
  // month name, month, day or time. Thus 2020-02-30 is told of 29 days, 2021 of 28. The time runs
  // to 23:59:59, so 24:00 and second 60 are refused, and the fraction .000 is left out of the time
  // quoted. No row gives a date, yet no closing message is expected, unlike the file above where
  // no form was known.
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
                 "June 12;1\n"
                 "2025-08-29T25:00;1\n"
                 "29.08.2025 23:61;1\n"
                 "2025-08-29 20:15:60.000;1\n"
                 "\"June 12, 1982 24:00\";1\n",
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
            "in.csv:12:1: \"June 12\" in column \"Date\" is not a date\n"
            "in.csv:13:1: \"2025-08-29T25:00\" in column \"Date\": 25:00 is "
            "no time of day\n"
            "in.csv:14:1: \"29.08.2025 23:61\" in column \"Date\": 23:61 is "
            "no time of day\n"
            "in.csv:15:1: \"2025-08-29 20:15:60.000\" in column \"Date\": "
            "20:15:60 is no time of day\n"
            "in.csv:16:2: \"June 12, 1982 24:00\" in column \"Date\": 24:00 "
            "is no time of day\n");
  constexpr int second[] = {1};
  EXPECT_EQ(Read("Nr1;Date\n1;2020-01-01\n2\n", SlashOrder::Undecided, second),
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
    // An order that is given wins over what the dates suggest, so the same bytes can pass or fail
    // depending on that argument.
    EXPECT_EQ(Read(c.bytes, c.given), c.read) << c.what;
  }
}

TEST(DrawDates, SaysHowTheDatesWithSlashesWereRead) {
  const TableText table = ReadTableText("Date;Nr1\n26/09/2020;1\n", Names, ';');
  // A view into the table, not a copy, so the table has to stay alive for all three calls below.
  const auto rows = std::span(table.rows).subspan(1);
  constexpr int first[] = {0};
  const DateColumns where{first, DateLabel};
  LineMessages faults("in.csv", LineMessages::Kind::Refused);
  // The 26 cannot be a month, so the result names the order found in the file and not the
  // Undecided passed in.
  EXPECT_EQ(ReadDrawDates(rows, where, SlashOrder::Undecided, Names, faults)
                .slashOrder,
            SlashOrder::DayFirst);
  // The given order is returned even though the one date in the file cannot be read that way; the
  // fault goes to the list, which this test does not compare.
  EXPECT_EQ(ReadDrawDates(rows, where, SlashOrder::MonthFirst, Names, faults)
                .slashOrder,
            SlashOrder::MonthFirst);
  // Skipping the single row leaves no dates, and with nothing to settle the order it stays
  // undecided.
  EXPECT_EQ(ReadDrawDates(rows.subspan(1), where, SlashOrder::Undecided, Names,
                          faults)
                .slashOrder,
            SlashOrder::Undecided);
}

}  // namespace
}  // namespace prognoz
