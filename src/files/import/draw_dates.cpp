#include "files/import/draw_dates.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "textio/message_list.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

constexpr std::array<std::string_view, 12> MonthNames = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30,
                                        31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days.at(month - 1);
}

bool InCalendar(const DrawDate& date) {
  return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= DaysInMonth(date.year, date.month);
}

// The month a name or its abbreviation stands for, from 1; 0 for none.
int MonthNumber(std::string_view word) {
  std::string lower;
  for (const char c : word) lower += AsciiLower(c);
  for (std::size_t i = 0; i < MonthNames.size(); ++i) {
    const std::string_view name = MonthNames.at(i);
    if (lower == name || lower == name.substr(0, 3)) {
      return static_cast<int>(i) + 1;
    }
  }
  return lower == "sept" ? 9 : 0;
}

// Walks a date's text one part at a time; each step either takes its part
// and moves on, or fails and leaves the position as it was.
class DateScanner {
 public:
  explicit DateScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }

  // A run of digits, all of it, of `fewest` to `most` digits.
  bool Number(std::size_t fewest, std::size_t most, int& value) {
    std::size_t end = at_;
    while (end < text_.size() && IsDigit(text_[end])) ++end;
    const std::size_t length = end - at_;
    if (length < fewest || length > most) return false;
    value = 0;
    for (; at_ < end; ++at_) value = value * 10 + (text_[at_] - '0');
    return true;
  }

  bool Char(char c) {
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // One or more blanks.
  bool Blanks() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    return at_ > start;
  }

  // A run of letters, all of it; empty when none stands here.
  std::string_view Word() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsAsciiLetter(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }

  // The end of the text, or a time of day, `T20:15` (with `allowT`) or
  // ` 20:15:00`, and whatever follows it.
  bool EndOrTime(bool allowT) {
    if (AtEnd()) return true;
    if (!(allowT && Char('T')) && !Blanks()) return false;
    int hour = 0;
    int minute = 0;
    if (!Number(1, 2, hour) || !Char(':') || !Number(2, 2, minute)) {
      return false;
    }
    at_ = text_.size();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

enum class Form { Date, Slashes, UnknownMonth, Unreadable };

// A date's text as read, before the calendar and the slash order.
struct DateReading {
  Form form = Form::Unreadable;
  DrawDate date;  // with slashes: month the first number, day the second
  std::string_view word;  // the month name that is not one
};

bool IsoForm(std::string_view text, DrawDate& d) {
  DateScanner s(text);
  return s.Number(4, 4, d.year) && s.Char('-') && s.Number(1, 2, d.month) &&
         s.Char('-') && s.Number(1, 2, d.day) && s.EndOrTime(true);
}

// `2025.08.29`, and `2025.08.29.` as some exports write it.
bool DotsYearFirstForm(std::string_view text, DrawDate& d) {
  DateScanner s(text);
  if (!s.Number(4, 4, d.year) || !s.Char('.') || !s.Number(1, 2, d.month) ||
      !s.Char('.') || !s.Number(1, 2, d.day)) {
    return false;
  }
  s.Char('.');
  return s.EndOrTime(false);
}

bool DotsDayFirstForm(std::string_view text, DrawDate& d) {
  DateScanner s(text);
  return s.Number(1, 2, d.day) && s.Char('.') && s.Number(1, 2, d.month) &&
         s.Char('.') && s.Number(4, 4, d.year) && s.EndOrTime(false);
}

// Read month first until the file tells otherwise.
bool SlashForm(std::string_view text, DrawDate& d) {
  DateScanner s(text);
  return s.Number(1, 2, d.month) && s.Char('/') && s.Number(1, 2, d.day) &&
         s.Char('/') && s.Number(4, 4, d.year) && s.EndOrTime(false);
}

// `June 12, 1982`, `Jun. 12 1982`: the month's word, empty for another
// shape.
std::string_view MonthFirstForm(std::string_view text, DrawDate& d) {
  DateScanner s(text);
  const std::string_view word = s.Word();
  if (word.empty()) return {};
  s.Char('.');
  if (!s.Blanks() || !s.Number(1, 2, d.day)) return {};
  const bool comma = s.Char(',');
  const bool blanks = s.Blanks();
  if (!(comma || blanks) || !s.Number(4, 4, d.year) || !s.AtEnd()) return {};
  return word;
}

// `12 June 1982`, `12 Jun, 1982`: the month's word, empty for another shape.
std::string_view DayFirstForm(std::string_view text, DrawDate& d) {
  DateScanner s(text);
  if (!s.Number(1, 2, d.day) || !s.Blanks()) return {};
  const std::string_view word = s.Word();
  if (word.empty()) return {};
  s.Char('.');
  s.Char(',');
  if (!s.Blanks() || !s.Number(4, 4, d.year) || !s.AtEnd()) return {};
  return word;
}

DateReading ReadDate(std::string_view text) {
  DateReading reading;
  DrawDate& d = reading.date;
  if (IsoForm(text, d) || DotsYearFirstForm(text, d) ||
      DotsDayFirstForm(text, d)) {
    reading.form = Form::Date;
  } else if (SlashForm(text, d)) {
    reading.form = Form::Slashes;
  } else {
    reading.word = MonthFirstForm(text, d);
    if (reading.word.empty()) reading.word = DayFirstForm(text, d);
    if (reading.word.empty()) return reading;
    d.month = MonthNumber(reading.word);
    reading.form = d.month == 0 ? Form::UnknownMonth : Form::Date;
  }
  return reading;
}

// Why `date` is not in the calendar.
std::string CalendarFault(const DrawDate& date) {
  if (date.month < 1 || date.month > 12) {
    return "there is no month " + std::to_string(date.month);
  }
  if (date.day < 1) return "there is no day 0";
  std::string name(MonthNames.at(date.month - 1));
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name + " " + std::to_string(date.year) + " has " +
         std::to_string(DaysInMonth(date.year, date.month)) + " days";
}

DrawDate Swapped(DrawDate date) {
  std::swap(date.month, date.day);
  return date;
}

std::string_view OrderName(SlashOrder order) {
  return order == SlashOrder::MonthFirst ? "month first" : "day first";
}

// Reads the date cells of the rows, holding the dates with slashes back
// until the file has said how to read them.
class DateReader {
 public:
  DateReader(int column, std::string_view label, DrawDates& dates)
      : column_(column), label_(label), dates_(dates) {}

  void Read(std::size_t index, const TableRow& row) {
    const auto at = static_cast<std::size_t>(column_);
    if (at >= row.cells.size()) {
      dates_.faults.push_back(MissingCellFault(row, label_));
      return;
    }
    const TableCell& cell = row.cells[at];
    const std::string_view text = TrimBlanks(cell.text);
    const int column =
        cell.column +
        CharacterCount(std::string_view(cell.text).substr(
            0, static_cast<std::size_t>(text.data() - cell.text.data())));
    DatedRow dated{index, cell.line, column, {}, text};
    if (text.empty()) {
      Fault(dated, "empty date in column " + std::string(label_));
      return;
    }
    const DateReading reading = ReadDate(text);
    dated.date = reading.date;
    switch (reading.form) {
      case Form::Date:
        Take(dated, SlashOrder::Undecided);
        return;
      case Form::Slashes:
        slashed_.push_back(dated);
        return;
      case Form::UnknownMonth:
        Fault(dated,
              Named(dated) + ": no month is called " + Quoted(reading.word));
        return;
      case Form::Unreadable:
        Fault(dated, Named(dated) + " is not a date");
        return;
    }
  }

  // Reads the dates held back by `given`, or by what the file tells.
  void Finish(SlashOrder given) {
    dates_.slashOrder = given == SlashOrder::Undecided ? SettledOrder() : given;
    if (dates_.slashOrder != SlashOrder::Undecided) {
      for (const DatedRow& dated : slashed_) Take(dated, dates_.slashOrder);
    } else {
      for (const DatedRow& dated : slashed_) TakeUnsettled(dated);
    }
    std::sort(
        dates_.rows.begin(), dates_.rows.end(),
        [](const DatedRow& a, const DatedRow& b) { return a.row < b.row; });
    std::stable_sort(dates_.faults.begin(), dates_.faults.end(),
                     [](const TableFault& a, const TableFault& b) {
                       return a.line < b.line;
                     });
  }

 private:
  std::string Named(const DatedRow& dated) const {
    return Quoted(dated.text) + " in column " + std::string(label_);
  }

  void Fault(const DatedRow& dated, std::string text) {
    dates_.faults.push_back({dated.line, dated.column, std::move(text)});
  }

  // Takes a date read in `order` (Undecided for one without slashes).
  void Take(DatedRow dated, SlashOrder order) {
    if (order == SlashOrder::DayFirst) dated.date = Swapped(dated.date);
    if (InCalendar(dated.date)) {
      dates_.rows.push_back(dated);
      return;
    }
    std::string text = Named(dated) + ": " + CalendarFault(dated.date);
    if (order != SlashOrder::Undecided) {
      text +=
          " (dates with slashes read " + std::string(OrderName(order)) + ")";
    }
    Fault(dated, std::move(text));
  }

  // Takes a date with slashes when the file has not settled how they read:
  // one that reads alike either way, 05/05/2020, is the same date.
  void TakeUnsettled(const DatedRow& dated) {
    const bool asMonthFirst = InCalendar(dated.date);
    if (!asMonthFirst && !InCalendar(Swapped(dated.date))) {
      Fault(dated, Named(dated) + " is not a date, month first or day first");
    } else if (asMonthFirst && dated.date.month == dated.date.day) {
      dates_.rows.push_back(dated);
    }
  }

  // The order the dates with slashes tell; Undecided, with a fault, when
  // they tell both or nothing that matters.
  SlashOrder SettledOrder() {
    const DatedRow* monthFirst = nullptr;
    const DatedRow* dayFirst = nullptr;
    const DatedRow* either = nullptr;
    for (const DatedRow& dated : slashed_) {
      const bool asMonthFirst = InCalendar(dated.date);
      const bool asDayFirst = InCalendar(Swapped(dated.date));
      if (asMonthFirst && !asDayFirst && monthFirst == nullptr) {
        monthFirst = &dated;
      }
      if (asDayFirst && !asMonthFirst && dayFirst == nullptr) {
        dayFirst = &dated;
      }
      if (asMonthFirst && asDayFirst && dated.date.month != dated.date.day &&
          either == nullptr) {
        either = &dated;
      }
    }
    if (monthFirst != nullptr && dayFirst != nullptr) {
      const bool monthFirstEarlier = monthFirst->row < dayFirst->row;
      const DatedRow& earlier = monthFirstEarlier ? *monthFirst : *dayFirst;
      const DatedRow& later = monthFirstEarlier ? *dayFirst : *monthFirst;
      Fault(later, Named(later) + " reads only " +
                       (monthFirstEarlier ? "day first" : "month first") +
                       ", but \"" + std::string(earlier.text) + "\" on line " +
                       std::to_string(earlier.line) + " reads only " +
                       (monthFirstEarlier ? "month first" : "day first") +
                       "; --date-format MDY or DMY says which the file uses");
      return SlashOrder::Undecided;
    }
    if (monthFirst != nullptr) return SlashOrder::MonthFirst;
    if (dayFirst != nullptr) return SlashOrder::DayFirst;
    if (either != nullptr) {
      Fault(*either, Named(*either) +
                         " reads month first or day first, and no date of the "
                         "file tells which; --date-format MDY or DMY says it");
    }
    return SlashOrder::Undecided;
  }

  int column_;
  std::string_view label_;
  DrawDates& dates_;
  std::vector<DatedRow> slashed_;  // dates with slashes, month first
};

}  // namespace

DrawDates ReadDrawDates(std::span<const TableRow> rows, int column,
                        std::string_view label, SlashOrder given) {
  DrawDates dates;
  DateReader reader(column, label, dates);
  for (std::size_t i = 0; i < rows.size(); ++i) reader.Read(i, rows[i]);
  reader.Finish(given);
  return dates;
}

std::string IsoDate(const DrawDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month,
                date.day);
  return text;
}

}  // namespace prognoz
