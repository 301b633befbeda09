// The draw dates of a table export, read to check the order of its rows,
// never to guess it. The forms read, each with a time after it or not
// (`2025-08-29T20:15:00.000`, `29.08.2025 21:00`), which is passed over
// once it is a time of day (`T25:00`, `23:61` refuse the date):
// `2025-08-29`; `2025.08.29` with or without a final dot; `29.08.2025`;
// `20250829`;
// `09/26/2020` month first or `26/09/2020` day first; and month names,
// English or Russian, in any case, full or cut to three letters or more
// (`Jun`, `Sept`, `июн`, `сент`; Russian ones in the nominative or the
// genitive, `май`, `мая`), perhaps with a dot: `June 12, 1982`,
// `Jun 12 1982`, `12 June 1982`, `18-Jun-2022`, `18 июня 2022 г.`, each
// perhaps after a weekday (`Sat, 18 Jun 2022`, `Saturday, June 18, 2022`,
// `сб, 18 июня 2022`). A day or month of one digit is fine; a year has four.
// A date may stand in several columns (`7`, `Jul`, `2021`): their cells are
// read as one date in column order, between blanks, or, when they are all
// numbers, as `2021-7-7` when the first has four digits and as `7/7/2021`
// otherwise.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/table_rows.h"
#include "files/import/line_messages.h"
#include "files/import/setting_names.h"
#include "files/import/text_store.h"

namespace prognoz {

struct DrawDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31

  auto operator<=>(const DrawDate&) const = default;
};

// How dates with slashes are read. Undecided lets the file settle it: a
// date such as 26/09/2020 reads only day first, 09/26/2020 only month first.
enum class SlashOrder { Undecided, MonthFirst, DayFirst };

// One for every dated row of a table: kept small, a million may be held.
struct DatedRow {
  std::uint32_t row = 0;  // index in the rows given
  int line = 0;           // where the date stands
  int column = 0;         //   in characters from 1
  DrawDate date;          //
  std::string_view text;  // as written, blanks around it trimmed; the cells
                          // of a date in several columns as they are read
};
static_assert(sizeof(DatedRow) <= 40);

struct DrawDates {
  std::vector<DatedRow> rows;  // rows whose date was read, in order
  SlashOrder slashOrder = SlashOrder::Undecided;  // as given or settled
  // When dates were written but none in a form that is read: the first of
  // them quoted and the forms that are; empty otherwise.
  std::string noneRead;
  TextStore texts;  // what the texts of `rows` view
};

// The column or columns the dates stand in, as messages name them.
struct DateColumns {
  std::span<const int> columns;         // 0-based, the date's parts in order
  std::span<const std::string> labels;  // each as ColumnLabel names it
};

// Reads the date in `where` of each row it is given, one at a time. A row
// whose date cell is missing, empty, unreadable or not in the calendar is
// refused, and so are all dates with slashes when the file holds both a
// date that reads only month first and one that reads only day first, or,
// with the order given Undecided, when no date of the file tells how to
// read them and some read either way as different dates. Each refusal goes
// to `faults`; `names` names the options a fault points to. `where`,
// `names` and `faults` must outlive the reader. A date that lies whole in
// `lasting`, a text that outlives the dates read, is viewed there; any
// other is copied into the dates' texts.
class DrawDateReader {
 public:
  DrawDateReader(const DateColumns& where, const SettingNames& names,
                 LineMessages& faults, std::string_view lasting = {});

  // Reads the date of `row`, `index` among the rows.
  void Read(std::size_t index, const TableRow& row);

  // The dates read, those with slashes read in the order `given` or, when
  // it is Undecided, in the one the file tells.
  DrawDates Finish(SlashOrder given);

 private:
  void Fault(const DatedRow& dated, std::string text);
  // Takes `dated` read in `order` (Undecided for one without slashes);
  // false, with its refusal, when it is not in the calendar.
  bool Take(DatedRow& dated, SlashOrder order);
  // Whether to keep a date with slashes when the file has not settled how
  // they read: one that reads alike either way, 05/05/2020, is the same
  // date; one that is no date either way is refused.
  bool TakeUnsettled(const DatedRow& dated);
  // The order the dates with slashes tell; Undecided, with a fault, when
  // they tell both or nothing that matters.
  SlashOrder SettledOrder();
  // The option that says how dates with slashes read, with its values.
  std::string DateFormatNamed() const;

  std::span<const int> columns_;
  std::vector<std::string> labels_;  // of each column, as messages name it
  std::string where_;                // "in column ...", "in columns ..."
  const SettingNames& names_;
  LineMessages& faults_;
  DrawDates dates_;  // the dates so far, in row order
  // Per row of dates_.rows, whether it is a date with slashes, month first,
  // that waits for the file to tell how they read.
  std::vector<bool> slashed_;
  std::string firstWritten_;             // the first date that is not empty
  bool inAForm_ = false;                 // a date was written in a form read
  std::vector<std::string_view> parts_;  // the cells of the date being read
  std::string_view lasting_;             // where a date is viewed, not copied
};

// The dates of `rows` as a DrawDateReader reads them.
DrawDates ReadDrawDates(std::span<const TableRow> rows,
                        const DateColumns& where, SlashOrder given,
                        const SettingNames& names, LineMessages& faults);

// The bytes of the date that `text` starts with, a time of day after it
// or not, in a form a date column is read in but `20250829`, and in the
// calendar; 0 when it starts with none, or the date goes on in a digit or
// a letter. So a line of text can pass its dates over.
std::size_t DateLengthAt(std::string_view text);

// `date` as `2025-08-29`.
std::string IsoDate(const DrawDate& date);

}  // namespace prognoz
