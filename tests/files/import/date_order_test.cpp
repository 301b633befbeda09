// The order of rows by their dates: the file's direction, each place
// against it with both lines and dates, and the stable order by date.
#include "files/import/date_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/draws_command.h"
#include "files/import/table_text.h"

namespace prognoz {
namespace {

// The options messages point to, named as the draws command names them.
const SettingNames Names = DrawsSettingNames();

// Rows on lines 2, 3, … dated by their ISO texts, at column 1.
std::vector<DatedRow> Rows(const std::vector<std::string_view>& dates) {
  std::vector<DatedRow> rows;
  for (const std::string_view text : dates) {
    DatedRow& row = rows.emplace_back();
    row.row = rows.size() - 1;
    row.line = static_cast<int>(rows.size()) + 1;
    row.column = 1;
    row.text = text;
    // The parts are cut at fixed places, so a text must be a full YYYY-MM-DD; a shorter one makes
    // substr or stoi throw. The copy into a string is needed because stoi takes no string_view,
    // and a leading zero is harmless, as it reads decimal: "08" gives 8.
    row.date.year = std::stoi(std::string(text.substr(0, 4)));
    row.date.month = std::stoi(std::string(text.substr(5, 2)));
    row.date.day = std::stoi(std::string(text.substr(8, 2)));
  }
  return rows;
}

// The faults listed as the import lists them.
std::string Listed(const LineMessages& faults) {
  // The messages come out by line, not in the order they were added, which the test on the export
  // relies on.
  MessageList messages;
  faults.AddTo(messages);
  return messages.Text();
}

// Gives the direction as a first line and the faults below it, so one comparison covers both
// results of the check.
std::string Checked(const std::vector<DatedRow>& rows) {
  LineMessages faults("in.csv", LineMessages::Kind::Refused);
  const DateOrderCheck check = CheckDateOrder(rows, Names, faults);
  std::string text = check.direction == DateDirection::OldestFirst ? "oldest"
                     : check.direction == DateDirection::NewestFirst
                         ? "newest"
                         : "unknown";
  text += " first\n";
  return text + Listed(faults);
}

// The dates are views into string literals, which last for the whole run. Their position in the
// list plus 2 is the line a message gives.
struct OrderCase {
  const char* what;
  std::vector<std::string_view> dates;
  std::string checked;
};

TEST(DateOrder, FindsTheDirectionAndEachPlaceAgainstIt) {
  const OrderCase cases[] = {
      {"oldest first",
       {"2020-01-01", "2020-01-04", "2020-01-08"},
       "oldest first\n"},
      {"newest first",
       {"2020-01-08", "2020-01-04", "2020-01-01"},
       "newest first\n"},
      {"no rows", {}, "oldest first\n"},
      {"one date throughout", {"2020-01-01", "2020-01-01"}, "oldest first\n"},
      {"dates repeated count for neither",
       {"2020-01-08", "2020-01-08", "2020-01-08", "2020-01-04"},
       "newest first\n"},
      {"a typo in the year: the row out of place is named",
       {"2012-09-08", "2012-09-12", "2021-09-15", "2012-09-19", "2012-09-22"},
       "oldest first\n"
       "in.csv:4:1: date \"2021-09-15\" is later than \"2012-09-19\" on line "
       "5 after it; the file's dates run oldest first\n"},
      {"a row out of place after its neighbour",
       {"2020-01-01", "2020-01-02", "2020-01-03", "2019-01-04", "2020-01-05"},
       "oldest first\n"
       "in.csv:5:1: date \"2019-01-04\" is earlier than \"2020-01-03\" on "
       "line 4 before it; the file's dates run oldest first\n"},
      {"a newest-first file",
       {"2020-01-09", "2020-01-08", "2020-01-10", "2020-01-06"},
       "newest first\n"
       "in.csv:4:1: date \"2020-01-10\" is later than \"2020-01-08\" on line "
       "3 before it; the file's dates run newest first\n"},
      {"at the last row: neither can be told, the later row is named",
       {"2020-01-01", "2020-01-02", "2020-01-05", "2020-01-04"},
       "oldest first\n"
       "in.csv:5:1: date \"2020-01-04\" is earlier than \"2020-01-05\" on "
       "line 4 before it; the file's dates run oldest first\n"},
      {"a stretch running the other way is one fault",
       {"2020-01-20", "2020-01-19", "2020-01-18", "2020-01-17", "2020-01-16",
        "2020-01-01", "2020-01-02", "2020-01-02", "2020-01-03", "2020-01-15",
        "2020-01-14"},
       "newest first\n"
       "in.csv:7:1: lines 7-11 run oldest first, against the file's order "
       "(newest first): \"2020-01-01\" on line 7 to \"2020-01-15\" on line "
       "11\n"},
      {"as many rising as falling",
       {"2020-01-01", "2020-01-03", "2020-01-02"},
       "unknown first\n"
       "in.csv: the dates rise from one row to the next 1 time and fall as "
       "often, so the file's order cannot be told; --sort-by-date orders the "
       "draws by date\n"},
  };
  for (const OrderCase& c : cases) {
    EXPECT_EQ(Checked(Rows(c.dates)), c.checked) << c.what;
  }
}

TEST(DateOrder, NamesTheDatesAsWrittenInTheExport) {
  const TableText table = ReadTableText(
      "Date,Num1\n"
      "\"September 8, 2012\",1\n"
      "\"September 12, 2012\",2\n"
      "\"September 15, 2021\",3\n"
      "\"September 19, 2012\",4\n"
      "\"February 1, 2020\",5\n"
      "\"Febraury 5, 2020\",6\n"
      "\"February 8, 2020\",7\n"
      "\"October 12, 2022\",8\n"
      "\"December 28, 2023\",9\n"
      "\"February 18, 2023\",10\n"
      "\"March 4, 2023\",11\n",
      Names);
  constexpr int first[] = {0};
  const std::string label[] = {"\"Date\""};
  LineMessages faults("in.csv", LineMessages::Kind::Refused);
  // The first row is the heading and is left out, as its text would be refused as a date.
  const DrawDates dates =
      ReadDrawDates(std::span(table.rows).subspan(1), {first, label},
                    SlashOrder::Undecided, Names, faults);
  (void)CheckDateOrder(dates.rows, Names, faults);
  EXPECT_EQ(Listed(faults),
            "in.csv:4:2: date \"September 15, 2021\" is later than "
            "\"September 19, 2012\" on line 5 after it; the file's dates run "
            "oldest first\n"
            "in.csv:7:2: \"Febraury 5, 2020\" in column \"Date\": no month is "
            "called \"Febraury\"\n"
            "in.csv:10:2: date \"December 28, 2023\" is later than \"February "
            "18, 2023\" on line 11 after it; the file's dates run oldest "
            "first\n");
}

TEST(DateOrder, SortsByDateKeepingTheOrderOfRowsOfOneDate) {
  std::vector<DatedRow> rows = Rows(
      {"2020-01-03", "2020-01-01", "2020-01-03", "2020-01-02", "2020-01-01"});
  SortByDate(rows);
  std::string order;
  // The index still tells where a row stood before sorting. Rows 1 and 4 share the first date and
  // 0 and 2 the last, so 14302 shows both pairs in their old order; a single digit a row keeps the
  // string unambiguous.
  for (const DatedRow& row : rows) order += std::to_string(row.row);
  EXPECT_EQ(order, "14302");
}

}  // namespace
}  // namespace prognoz
