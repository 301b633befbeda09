#include "files/import/draw_dates.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <utility>

#include "files/base/decimal_number.h"
#include "files/base/message_list.h"
#include "files/base/translation.h"
#include "files/import/table_text.h"
#include "files/import/text_rules.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// The names of a month a date may give: English, and Russian in the
// nominative and the genitive, all in lower case.
struct MonthNames {
  std::string_view english;
  std::string_view nominative;
  std::string_view genitive;
};

constexpr std::array<MonthNames, 12> Months = {{
    {"january", "январь", "января"},
    {"february", "февраль", "февраля"},
    {"march", "март", "марта"},
    {"april", "апрель", "апреля"},
    {"may", "май", "мая"},
    {"june", "июнь", "июня"},
    {"july", "июль", "июля"},
    {"august", "август", "августа"},
    {"september", "сентябрь", "сентября"},
    {"october", "октябрь", "октября"},
    {"november", "ноябрь", "ноября"},
    {"december", "декабрь", "декабря"},
}};

// The weekdays a date may start with, in lower case: English names (cut to
// three letters or more too) and Russian ones, full or in two letters.
constexpr std::array<std::string_view, 7> EnglishWeekdays = {
    "monday", "tuesday",  "wednesday", "thursday",
    "friday", "saturday", "sunday"};
constexpr std::array<std::string_view, 14> RussianWeekdays = {
    "понедельник", "вторник",     "среда", "четверг", "пятница",
    "суббота",     "воскресенье", "пн",    "вт",      "ср",
    "чт",          "пт",          "сб",    "вс"};

// The shortest cut of a month's or a weekday's name that is read: three
// letters, where no two names of either kind begin alike.
constexpr int ShortestCut = 3;

// The month `word` names, whole or cut, from 1; 0 for none.
int MonthNumber(std::string_view word) {
  const std::string lower = LowerCase(word);
  if (CharacterCount(lower) < ShortestCut) return 0;
  for (std::size_t i = 0; i < Months.size(); ++i) {
    const MonthNames& names = Months.at(i);
    for (const std::string_view name :
         {names.english, names.nominative, names.genitive}) {
      if (name.starts_with(lower)) return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

bool IsWeekday(std::string_view word) {
  const std::string lower = LowerCase(word);
  const bool english =
      CharacterCount(lower) >= ShortestCut &&
      std::any_of(
          EnglishWeekdays.begin(), EnglishWeekdays.end(),
          [&lower](std::string_view day) { return day.starts_with(lower); });
  return english || std::find(RussianWeekdays.begin(), RussianWeekdays.end(),
                              lower) != RussianWeekdays.end();
}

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

// A time of day after a date that is none (`T25:00`, `23:61`), as
// written; empty when there was none or it was one.
struct TimeCheck {
  std::string_view noTime;
  bool inLine = false;  // the date starts a text that goes on after it
  std::size_t end = 0;  // in a line, where the date read ends
};

// Walks a date's text one part at a time; each step either takes its part
// and moves on, or fails and leaves the position as it was. A time of day
// that is none is kept in `time`. A scanner `inLine` reads a date at the
// start of the text and stops after it, where the whole text is one date
// otherwise.
class DateScanner {
 public:
  DateScanner(std::string_view text, TimeCheck& time)
      : text_(text), time_(time), inLine_(time.inLine) {}

  // Where the scan stands, in bytes from the start.
  std::size_t Position() const { return at_; }

  bool AtEnd() const { return at_ == text_.size(); }

  // A run of digits, all of it, of `fewest` to `most` digits.
  bool Number(std::size_t fewest, std::size_t most, int& value) {
    const DecimalDigits<int> digits = ReadDecimalDigits<int>(text_.substr(at_));
    if (digits.length < fewest || digits.length > most || !digits.value)
      return false;
    value = *digits.value;
    at_ += digits.length;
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
    while (const std::size_t letter = LetterLength(text_, at_)) at_ += letter;
    return text_.substr(start, at_ - start);
  }

  // A weekday and what parts it from the date (`Sat, `, `Saturday `),
  // taken only when it is one.
  void Weekday() {
    const std::size_t start = at_;
    if (IsWeekday(Word())) {
      Char('.');
      Char(',');
      if (Blanks()) return;
    }
    at_ = start;
  }

  // What may follow a year in Russian: `г.`, ` г.`, ` года`.
  void YearWord() {
    const std::size_t start = at_;
    Blanks();
    const std::string word = LowerCase(Word());
    if (word == "г" || word == "года") {
      Char('.');
      return;
    }
    at_ = start;
  }

  // The end of the text, or a time of day, `T20:15` (with `allowT`) or
  // ` 20:15:00`, and whatever follows it (`.000`, `Z`, a zone). An hour
  // past 23, a minute or second past 59 is no time, and so no date.
  // In a line the date ends where neither a digit nor a letter follows,
  // with a time of day after it or not, and whatever else follows is the
  // line's.
  bool EndOrTime(bool allowT) {
    if (AtEnd()) return true;
    const std::size_t date = at_;
    const bool time = Time(allowT);
    if (!inLine_) {
      at_ = text_.size();
      return time;
    }
    if (!time) at_ = date;
    return AtEnd() || (!IsDigit(text_[at_]) && LetterLength(text_, at_) == 0);
  }

 private:
  // A time of day and, when the whole text is the date, whatever follows
  // it.
  bool Time(bool allowT) {
    if (!(allowT && Char('T')) && !Blanks()) return false;
    const std::size_t start = at_;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!Number(1, 2, hour) || !Char(':') || !Number(2, 2, minute)) {
      return false;
    }
    // A colon after the minutes and no seconds is the text's: `21:50:`.
    const std::size_t minutes = at_;
    if (Char(':') && !Number(2, 2, second)) at_ = minutes;
    if (hour > 23 || minute > 59 || second > 59) {
      time_.noTime = text_.substr(start, at_ - start);
      return false;
    }
    return true;
  }

  std::string_view text_;
  TimeCheck& time_;
  bool inLine_;
  std::size_t at_ = 0;
};

// Keeps where the date `s` read ends, for a date in a line.
bool Ended(const DateScanner& s, TimeCheck& time) {
  time.end = s.Position();
  return true;
}

enum class Form { Date, Slashes, UnknownMonth, NoTime, Unreadable };

// A date's text as read, before the calendar and the slash order.
struct DateReading {
  Form form = Form::Unreadable;
  DrawDate date;  // with slashes: month the first number, day the second
  std::string_view word;  // the month name that is not one
  std::string_view time;  // NoTime: the time of day that is none
};

bool IsoForm(std::string_view text, DrawDate& d, TimeCheck& time) {
  DateScanner s(text, time);
  return s.Number(4, 4, d.year) && s.Char('-') && s.Number(1, 2, d.month) &&
         s.Char('-') && s.Number(1, 2, d.day) && s.EndOrTime(true) &&
         Ended(s, time);
}

// `2025.08.29`, and `2025.08.29.` as some exports write it.
bool DotsYearFirstForm(std::string_view text, DrawDate& d, TimeCheck& time) {
  DateScanner s(text, time);
  if (!s.Number(4, 4, d.year) || !s.Char('.') || !s.Number(1, 2, d.month) ||
      !s.Char('.') || !s.Number(1, 2, d.day)) {
    return false;
  }
  s.Char('.');
  return s.EndOrTime(false) && Ended(s, time);
}

bool DotsDayFirstForm(std::string_view text, DrawDate& d, TimeCheck& time) {
  DateScanner s(text, time);
  if (!s.Number(1, 2, d.day) || !s.Char('.') || !s.Number(1, 2, d.month) ||
      !s.Char('.') || !s.Number(4, 4, d.year)) {
    return false;
  }
  s.YearWord();
  return s.EndOrTime(false) && Ended(s, time);
}

// Read month first until the file tells otherwise.
bool SlashForm(std::string_view text, DrawDate& d, TimeCheck& time) {
  DateScanner s(text, time);
  return s.Number(1, 2, d.month) && s.Char('/') && s.Number(1, 2, d.day) &&
         s.Char('/') && s.Number(4, 4, d.year) && s.EndOrTime(false) &&
         Ended(s, time);
}

// `20250829`, eight digits as some exports write the date, never in a line
// of text, where such a run is a number too far out to be drawn.
bool CompactForm(std::string_view text, DrawDate& d, TimeCheck& time) {
  DateScanner s(text, time);
  int all = 0;
  if (time.inLine || !s.Number(8, 8, all)) return false;
  d = {all / 10000, all / 100 % 100, all % 100};
  return s.EndOrTime(false);
}

// `June 12, 1982`, `Sat, Jun. 12 1982`: the month's word, empty for another
// shape.
std::string_view MonthFirstForm(std::string_view text, DrawDate& d,
                                TimeCheck& time) {
  DateScanner s(text, time);
  s.Weekday();
  const std::string_view word = s.Word();
  if (word.empty()) return {};
  s.Char('.');
  if (!s.Blanks() || !s.Number(1, 2, d.day)) return {};
  const bool comma = s.Char(',');
  const bool blanks = s.Blanks();
  if (!(comma || blanks) || !s.Number(4, 4, d.year)) return {};
  s.YearWord();
  if (!s.EndOrTime(false) || !Ended(s, time)) return {};
  return word;
}

// `12 June 1982`, `12 Jun, 1982`, `18-Jun-2022`, `сб, 18 июня 2022 г.`:
// the month's word, empty for another shape.
std::string_view DayFirstForm(std::string_view text, DrawDate& d,
                              TimeCheck& time) {
  DateScanner s(text, time);
  s.Weekday();
  if (!s.Number(1, 2, d.day)) return {};
  const bool dashes = s.Char('-');
  if (!dashes && !s.Blanks()) return {};
  const std::string_view word = s.Word();
  if (word.empty()) return {};
  s.Char('.');
  if (dashes) {
    if (!s.Char('-')) return {};
  } else {
    s.Char(',');
    if (!s.Blanks()) return {};
  }
  if (!s.Number(4, 4, d.year)) return {};
  s.YearWord();
  if (!s.EndOrTime(false) || !Ended(s, time)) return {};
  return word;
}

DateReading ReadDate(std::string_view text, TimeCheck& time) {
  DateReading reading;
  DrawDate& d = reading.date;
  if (IsoForm(text, d, time) || DotsYearFirstForm(text, d, time) ||
      DotsDayFirstForm(text, d, time) || CompactForm(text, d, time)) {
    reading.form = Form::Date;
  } else if (SlashForm(text, d, time)) {
    reading.form = Form::Slashes;
  } else {
    reading.word = MonthFirstForm(text, d, time);
    if (reading.word.empty()) reading.word = DayFirstForm(text, d, time);
    if (reading.word.empty()) {
      if (!time.noTime.empty()) {
        reading.form = Form::NoTime;
        reading.time = time.noTime;
      }
      return reading;
    }
    d.month = MonthNumber(reading.word);
    reading.form = d.month == 0 ? Form::UnknownMonth : Form::Date;
  }
  return reading;
}

// The month's name as a message gives it, in the nominative.
std::string MonthName(int month) {
  const std::array<std::string, 12> names = {
      Message("January"), Message("February"), Message("March"),
      Message("April"),   Message("May"),      Message("June"),
      Message("July"),    Message("August"),   Message("September"),
      Message("October"), Message("November"), Message("December")};
  return names.at(month - 1);
}

// Why `date` is not in the calendar.
std::string CalendarFault(const DrawDate& date) {
  if (date.month < 1 || date.month > 12) {
    return Message("there is no month %d", date.month);
  }
  if (date.day < 1) return Message("there is no day 0");
  const int days = DaysInMonth(date.year, date.month);
  // TRANSLATORS: "June 2020 has 30 days"; %1$s is the month's name.
  return PluralMessage("%1$s %2$d has %3$d day", "%1$s %2$d has %3$d days",
                       days, MonthName(date.month), date.year, days);
}

DrawDate Swapped(DrawDate date) {
  std::swap(date.month, date.day);
  return date;
}

// The date of a row as its cells give it: one cell's text, or the texts
// of several joined as the header says; the column of its first cell.
struct DateText {
  std::string text;
  int column = 0;
};

bool AllIntegers(std::span<const std::string_view> parts) {
  return std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), IsDigit);
  });
}

std::string Joined(std::span<const std::string_view> parts) {
  const char between = !AllIntegers(parts)         ? ' '
                       : parts.front().size() == 4 ? '-'
                                                   : '/';
  std::string text;
  for (const std::string_view part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

// Whether `part` lies whole in `text`.
bool Within(std::string_view part, std::string_view text) {
  const std::less_equal<const char*> notAfter;
  return notAfter(text.data(), part.data()) &&
         notAfter(part.data() + part.size(), text.data() + text.size());
}

// Which of the forms are read, for the message when none was.
constexpr const char* FormsRead =
    "2025-08-29; 2025.08.29; 29.08.2025; 09/26/2020; 26/09/2020; 20250829; "
    "18-Jun-2022; 18 Jun 2022; Sat, 18 Jun 2022; June 18, 2022; "
    "Saturday, June 18, 2022; 18 июня 2022 г.";

}  // namespace

DrawDateReader::DrawDateReader(const DateColumns& where,
                               const SettingNames& names, LineMessages& faults,
                               std::string_view lasting)
    : columns_(where.columns),
      names_(names),
      faults_(faults),
      lasting_(lasting) {
  std::string labels;
  for (const std::string& label : where.labels) {
    if (!labels.empty()) labels += ", ";
    labels += label;
  }
  where_ = where.labels.size() == 1 ? Message("in column %s", labels)
                                    : Message("in columns %s", labels);
  for (const std::string& label : where.labels) labels_.push_back(label);
}

void DrawDateReader::Read(std::size_t index, const TableRow& row) {
  parts_.clear();
  int column = 0;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const auto at = static_cast<std::size_t>(columns_[i]);
    if (at >= row.cells.size()) {
      const TableFault missing = MissingCellFault(row, labels_.at(i));
      faults_.Add(missing.line, missing.column, missing.text);
      return;
    }
    const TableCell& cell = row.cells[at];
    const std::string_view text = TrimBlanks(cell.text);
    if (i == 0) {
      column =
          cell.column +
          CharacterCount(cell.text.substr(
              0, static_cast<std::size_t>(text.data() - cell.text.data())));
    }
    parts_.push_back(text);
  }
  const bool empty =
      std::all_of(parts_.begin(), parts_.end(),
                  [](std::string_view part) { return part.empty(); });
  DatedRow dated{static_cast<std::uint32_t>(index),
                 row.cells[static_cast<std::size_t>(columns_.front())].line,
                 column,
                 {},
                 {}};
  if (empty) {
    Fault(dated, Message("empty date %s", where_));
    return;
  }
  dated.text = parts_.size() > 1 ? dates_.texts.Keep(Joined(parts_))
               : Within(parts_.front(), lasting_)
                   ? parts_.front()
                   : dates_.texts.Keep(parts_.front());
  if (firstWritten_.empty()) firstWritten_ = dated.text;
  TimeCheck time;
  const DateReading reading = ReadDate(dated.text, time);
  dated.date = reading.date;
  switch (reading.form) {
    case Form::Date:
      inAForm_ = true;
      if (Take(dated, SlashOrder::Undecided)) {
        dates_.rows.push_back(dated);
        slashed_.push_back(false);
      }
      return;
    case Form::Slashes:
      inAForm_ = true;
      dates_.rows.push_back(dated);
      slashed_.push_back(true);
      return;
    case Form::UnknownMonth:
      Fault(dated, Message("%1$s %2$s: no month is called %3$s",
                           Quoted(dated.text), where_, Quoted(reading.word)));
      return;
    case Form::NoTime:
      // TRANSLATORS: "\"2025-08-29T25:00\" in column \"Date\": 25:00 is no
      // time of day".
      Fault(dated, Message("%1$s %2$s: %3$s is no time of day",
                           Quoted(dated.text), where_, reading.time));
      return;
    case Form::Unreadable:
      Fault(dated,
            Message("%1$s %2$s is not a date", Quoted(dated.text), where_));
      return;
  }
}

DrawDates DrawDateReader::Finish(SlashOrder given) {
  dates_.slashOrder = given == SlashOrder::Undecided ? SettledOrder() : given;
  std::vector<DatedRow>& rows = dates_.rows;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    DatedRow& dated = rows[i];
    const bool keep =
        !slashed_[i] || (dates_.slashOrder != SlashOrder::Undecided
                             ? Take(dated, dates_.slashOrder)
                             : TakeUnsettled(dated));
    if (keep) rows[kept++] = dated;
  }
  rows.resize(kept);
  if (!inAForm_ && !firstWritten_.empty()) {
    dates_.noneRead = Message(
        // TRANSLATORS: %1$s is "in column ...", %2$s the first date quoted,
        // %3$s the list of forms, which stays as it is.
        "no date %1$s can be read, the first being %2$s; the forms read "
        "are %3$s, each with a time after it or not",
        where_, Quoted(firstWritten_), FormsRead);
  }
  return std::move(dates_);
}

void DrawDateReader::Fault(const DatedRow& dated, std::string text) {
  faults_.Add(dated.line, dated.column, std::move(text));
}

bool DrawDateReader::Take(DatedRow& dated, SlashOrder order) {
  if (order == SlashOrder::DayFirst) dated.date = Swapped(dated.date);
  if (InCalendar(dated.date)) return true;
  std::string why = CalendarFault(dated.date);
  if (order == SlashOrder::MonthFirst) {
    why = Message("%s (dates with slashes read month first)", why);
  } else if (order == SlashOrder::DayFirst) {
    why = Message("%s (dates with slashes read day first)", why);
  }
  Fault(dated, Message("%1$s %2$s: %3$s", Quoted(dated.text), where_, why));
  return false;
}

bool DrawDateReader::TakeUnsettled(const DatedRow& dated) {
  const bool asMonthFirst = InCalendar(dated.date);
  if (!asMonthFirst && !InCalendar(Swapped(dated.date))) {
    Fault(dated, Message("%1$s %2$s is not a date, month first or day "
                         "first",
                         Quoted(dated.text), where_));
    return false;
  }
  return asMonthFirst && dated.date.month == dated.date.day;
}

SlashOrder DrawDateReader::SettledOrder() {
  const DatedRow* monthFirst = nullptr;
  const DatedRow* dayFirst = nullptr;
  const DatedRow* either = nullptr;
  for (std::size_t i = 0; i < dates_.rows.size(); ++i) {
    if (!slashed_[i]) continue;
    const DatedRow& dated = dates_.rows[i];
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
    const std::string text =
        monthFirstEarlier
            ? Message(
                  "%1$s %2$s reads only day first, but %3$s on line %4$d "
                  "reads only month first; %5$s says which the file uses",
                  Quoted(later.text), where_, Quoted(earlier.text),
                  earlier.line, DateFormatNamed())
            : Message(
                  "%1$s %2$s reads only month first, but %3$s on line %4$d "
                  "reads only day first; %5$s says which the file uses",
                  Quoted(later.text), where_, Quoted(earlier.text),
                  earlier.line, DateFormatNamed());
    Fault(later, text);
    return SlashOrder::Undecided;
  }
  if (monthFirst != nullptr) return SlashOrder::MonthFirst;
  if (dayFirst != nullptr) return SlashOrder::DayFirst;
  if (either != nullptr) {
    Fault(*either,
          Message("%1$s %2$s reads month first or day first, and no date "
                  "of the file tells which; %3$s says it",
                  Quoted(either->text), where_, DateFormatNamed()));
  }
  return SlashOrder::Undecided;
}

std::string DrawDateReader::DateFormatNamed() const {
  return names_.Option(Setting::DateFormat) + " " +
         names_.Value(Setting::DateFormat);
}

DrawDates ReadDrawDates(std::span<const TableRow> rows,
                        const DateColumns& where, SlashOrder given,
                        const SettingNames& names, LineMessages& faults) {
  DrawDateReader reader(where, names, faults);
  for (std::size_t i = 0; i < rows.size(); ++i) reader.Read(i, rows[i]);
  return reader.Finish(given);
}

std::size_t DateLengthAt(std::string_view text) {
  TimeCheck time;
  time.inLine = true;
  const DateReading reading = ReadDate(text, time);
  switch (reading.form) {
    case Form::Date:
      return InCalendar(reading.date) ? time.end : 0;
    case Form::Slashes:
      return InCalendar(reading.date) || InCalendar(Swapped(reading.date))
                 ? time.end
                 : 0;
    default:
      return 0;
  }
}

std::string IsoDate(const DrawDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month,
                date.day);
  return text;
}

}  // namespace prognoz
