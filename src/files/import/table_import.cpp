/*
 * Reads a delimited table or a JSON array of objects into groups of numbers and refuses what does
 * not fit at its place. FindColumns has to run first: it opens the input, tells a heading from
 * data, resolves the column options and settles the row width. SettleNumbersPerGroup then fixes
 * the count that ReadGroups holds each group to, and Tally relies on the row count ReadGroups
 * leaves. Refusals gather in refusals_ and notices in notes_ along the way, and Finish turns both
 * into the outcome.
 */
#include "files/import/table_import.h"

#include <algorithm>
#include <array>
#include <utility>

#include "files/base/number_rules.h"
#include "files/base/translation.h"
#include "files/import/cell_numbers.h"
#include "files/import/column_choice.h"
#include "files/import/draw_dates.h"
#include "files/import/foreign_input.h"
#include "files/import/text_rules.h"
#include "input/layouts.h"

namespace prognoz {
namespace {

// The refusal of a group of `held` numbers where `others` groups hold the
// `count` most of them hold.
std::string OtherCountRefusal(std::size_t held, int others, int count,
                              GroupKind group) {
  const bool draw = group == GroupKind::Draw;
  const auto n = static_cast<std::int64_t>(held);
  const std::string numbers =
      draw ? PluralMessage("%d number in the draw", "%d numbers in the draw", n,
                           held)
           : PluralMessage("%d number in the combination",
                           "%d numbers in the combination", n, held);
  const std::string elsewhere =
      draw ? PluralMessage("%d other draw holds %d", "%d other draws hold %d",
                           others, others, count)
           : PluralMessage("%d other combination holds %d",
                           "%d other combinations hold %d", others, others,
                           count);
  return Message("%1$s where %2$s", numbers, elsewhere);
}

// Puts column choice faults into `messages` as usage errors: those about
// the option's text alone without the file's name.
void AddUsageFaults(std::string_view inputName,
                    std::span<const TableFault> faults, MessageList& messages) {
  for (const TableFault& fault : faults) {
    if (fault.line == 0) {
      messages.Add(fault.text);
    } else {
      messages.Add(inputName, fault.line, fault.column, fault.text);
    }
  }
}

}  // namespace

// Members are built in the order the class declares them, not in the order of this list, so
// decoded_ has to be declared before text_: InputAsUtf8 is handed it while text_ is built.
TableImport::TableImport(std::string_view inputName, std::string_view text,
                         const TableImportOptions& options,
                         const SettingNames& names)
    : inputName_(inputName),
      kind_(KindOfInput(inputName, text)),
      options_(options),
      names_(names),
      text_(InputAsUtf8(text, decoded_)),
      refusals_(inputName, LineMessages::Kind::Refused) {
  // Whatever this puts into refusals_ makes Finish report FilesRefused, even when every row is
  // read without a fault.
  RefuseIllFormedBytes(text_, refusals_);
}

// Leaves the first row in first_ and whether another follows in moreRows_. On false, `outcome`
// holds the refusal and no row may be used.
bool TableImport::ReadTable(std::span<const ColumnOption> others,
                            Status& outcome) {
  if (const std::string foreign = ForeignInputText(kind_); !foreign.empty()) {
    outcome = FilesRefused(inputName_, foreign);
    return false;
  }
  if (kind_ != InputKind::Json) {
    table_.emplace(text_, names_, options_.delimiter);
    if (!table_->Faults().empty()) {
      MessageList refused;
      AddTableFaults(inputName_, table_->Faults(), refused);
      outcome = WithMessages(Fault::FilesRefused, refused);
      return false;
    }
    TableRows rows = table_->Rows();
    (void)rows.Next(first_);  // there is one: the table has no fault
    // Each row is handed to HoldRow before the reader moves on, and the reader itself ends with
    // this block, while first_ and second_ are still read by the column choice, the width and the
    // date search. second_ means something only when moreRows_ is true.
    HoldRow(first_, firstTexts_);
    moreRows_ = rows.Next(second_);
    HoldRow(second_, secondTexts_);
    return true;
  }
  if (options_.delimiter.has_value()) {
    outcome = CommandLineRefused(
        Message("%s is for a delimited table; the cells of JSON are the "
                "values of its keys",
                names_.Option(Setting::Delimiter)));
    return false;
  }
  // The survey gives the keys and the count of objects; the objects themselves are parsed from
  // text_ again at each walk of ForEachDataRow.
  json_ = SurveyJsonTables(text_);
  if (!json_.faults.empty()) {
    MessageList refused;
    AddTableFaults(inputName_, json_.faults, refused);
    outcome = WithMessages(Fault::FilesRefused, refused);
    return false;
  }
  return ChooseJsonArray(json_.arrays, others, outcome);
}

namespace {

// Whether every option finds its columns among the keys `heading` holds.
bool KeysFit(const TableRow& heading, std::span<const ColumnList> columns,
             std::span<const ColumnOption> others, const SettingNames& names) {
  if (!ChooseColumns(columns, heading, true, names).faults.empty()) {
    return false;
  }
  // An option that was not given has a null column and fits any array, so it never decides between
  // them.
  return std::all_of(others.begin(), others.end(), [&](const ColumnOption& o) {
    return o.column == nullptr || ChooseColumns(std::span(o.column, 1), heading,
                                                true, names, o.setting)
                                      .faults.empty();
  });
}

// ""draws" on line 2, "wins" on line 40".
std::string MemberList(const std::vector<JsonArray>& arrays) {
  std::string list;
  for (const JsonArray& array : arrays) {
    if (!list.empty()) list += ", ";
    list += Message("%1$s on line %2$d", Quoted(array.member), array.line);
  }
  return list;
}

}  // namespace

// second_ is not filled for JSON although moreRows_ becomes true, so code that looks at second_
// has to rule out Keyed() first, as FindColumns and DateLikeColumn do.
void TableImport::TakeJsonArray(std::size_t index) {
  jsonArray_ = index;
  // The keys are the heading; an array holds an object at least.
  first_ = json_.arrays[index].table.rows.front();
  moreRows_ = true;
}

bool TableImport::ChooseJsonArray(const std::vector<JsonArray>& arrays,
                                  std::span<const ColumnOption> others,
                                  Status& outcome) {
  // A lone array is taken without trying the keys; a key it lacks is then reported by FindColumns
  // as a fault of that option.
  if (arrays.size() == 1) {
    TakeJsonArray(0);
    return true;
  }
  std::vector<std::size_t> fitting;
  for (std::size_t i = 0; i < arrays.size(); ++i) {
    if (KeysFit(arrays[i].table.rows.front(), options_.columns, others,
                names_)) {
      fitting.push_back(i);
    }
  }
  // Exactly one array has to fit. If "draws" and "wins" both have the key `date` and only "draws"
  // has `n1`, naming `date` alone fits two and is refused, while naming `n1` as well settles on
  // "draws".
  if (fitting.size() != 1) {
    const std::string members = MemberList(arrays);
    outcome = FilesRefused(
        inputName_,
        fitting.empty()
            // TRANSLATORS: %1$s lists the members: "\"draws\" on line 2,
            // \"wins\" on line 40".
            ? Message("the object holds several arrays of objects, %1$s, and "
                      "the keys the options name are not all in any one of "
                      "them: they choose the array read",
                      members)
            : Message("the object holds several arrays of objects, %1$s, and "
                      "the keys the options name are in more than one of "
                      "them: name a key only the array to read has",
                      members));
    return false;
  }
  const JsonArray& chosen = arrays[fitting.front()];
  // This goes to notes_ and not to refusals_, because Finish takes any entry in refusals_ as a
  // refusal of the file.
  notes_.Add(inputName_, chosen.line, 0,
             // TRANSLATORS: "note: of the arrays \"draws\" on line 2,
             // \"wins\" on line 40, \"draws\" is read: ...".
             Message("note: of the arrays %1$s, %2$s is read: it alone holds "
                     "every key the options name",
                     MemberList(arrays), Quoted(chosen.member)));
  TakeJsonArray(fitting.front());
  return true;
}

Status TableImport::FindColumns(std::span<const ColumnOption> others) {
  Status outcome;
  if (!ReadTable(others, outcome)) return outcome;

  // One option that uses names is enough. It bears on three decisions: what IsHeadingRow is told,
  // whether FirstRowIsData may overrule the heading, and whether SettleWidth lets rows end early.
  bool namesUsed = ColumnsUseNames(options_.columns);
  for (const ColumnOption& other : others) {
    if (other.column != nullptr && other.column->UsesNames()) {
      namesUsed = true;
    }
  }
  const TableRow& first = first_;
  heading_ = Keyed() || IsHeadingRow(first, namesUsed);

  ColumnChoice choice =
      ChooseColumns(options_.columns, first, heading_, names_);
  if (heading_ && !Keyed() && choice.faults.empty()) {
    // FirstRowIsData looks at groupColumns_, so the tentative choice is stored before the call. It
    // is copied and not moved, since `choice` is still needed below when the heading stands; when
    // the row proves to be data, the columns are chosen again without a heading.
    groupColumns_ = choice.draws;
    if (FirstRowIsData(namesUsed)) {
      heading_ = false;
      choice = ChooseColumns(options_.columns, first, heading_, names_);
    }
  }
  groupColumns_ = std::move(choice.draws);
  std::vector<TableFault> faults = std::move(choice.faults);
  for (const ColumnOption& other : others) {
    // An entry is added even for an option that was not given, so that optionColumns_[i] belongs
    // to others[i]; an empty entry means no column.
    std::vector<int>& columns = optionColumns_.emplace_back();
    if (other.column == nullptr) continue;
    ColumnChoice one = ChooseColumns(std::span(other.column, 1), first,
                                     heading_, names_, other.setting);
    faults.insert(faults.end(), one.faults.begin(), one.faults.end());
    // The list is taken whether or not the option had faults, so ChooseColumns has to return one
    // for it in either case.
    const std::vector<int>& found = one.draws.front();
    if (found.size() > 1 && !other.several) {
      // TRANSLATORS: "--draw-number \"Nr1-Nr6\" names 6 columns; it takes
      // one".
      faults.push_back(
          {0, 0,
           PluralMessage("%1$s %2$s names %3$d column; it takes one",
                         "%1$s %2$s names %3$d columns; it takes one",
                         static_cast<std::int64_t>(found.size()),
                         names_.Option(other.setting),
                         Quoted(other.column->Text()), found.size())});
    } else {
      columns = found;
    }
  }
  // The faults of all the options are gathered before returning, so one run shows them together.
  // They are command line errors and come before any complaint about the rows.
  if (!faults.empty()) {
    MessageList refused;
    AddUsageFaults(inputName_, faults, refused);
    return WithMessages(Fault::CommandLine, refused);
  }
  if (heading_ && !moreRows_) {
    Refuse(outcome, Fault::FilesRefused, inputName_, first.line, 0,
           Message("no data rows after the heading on this line"));
    return outcome;
  }
  // A JSON row has a cell for each key, blank where the object lacks it, so only the rows of a
  // delimited table can have a wrong width.
  if (!Keyed()) SettleWidth(namesUsed);
  return outcome;
}

namespace {

// Whether `cell` holds integers and nothing else.
bool IntegerCell(const TableCell& cell) { return HoldsIntegers(cell.text); }

// Whether the integers of `row`'s cells run 1, 2, 3, ... as a heading
// numbering its columns does.
bool NumbersColumns(const TableRow& row) {
  // Cells without integers are skipped, and at least two numbered ones are needed: `Nr;1;2;3` ends
  // with next at 4 and counts as numbering, a single `1` ends at 2 and does not. The text is
  // compared, so `01` is not taken for 1.
  int next = 1;
  for (const TableCell& cell : row.cells) {
    if (!IntegerCell(cell)) continue;
    if (TrimBlanks(cell.text) != std::to_string(next)) return false;
    ++next;
  }
  return next > 2;
}

}  // namespace

// A first row taken for the heading because of a cell such as a date
// (`04-gen;84;53;...`) is a draw of a file without a heading when it reads
// as the next row does.
bool TableImport::FirstRowIsData(bool namesUsed) const {
  // Names in the options need a heading to be found in, and without a second row there is nothing
  // to compare with; either way the row stays the heading.
  if (namesUsed || !moreRows_) return false;
  const TableRow& first = first_;
  for (const std::vector<int>& columns : groupColumns_) {
    for (const int column : columns) {
      const auto at = static_cast<std::size_t>(column);
      // Each chosen cell has to hold integers alone, or the row could not be read as a draw.
      if (at >= first.cells.size() || !IntegerCell(first.cells[at])) {
        return false;
      }
    }
  }
  // Equal filled widths also keep the index below within both rows. A row running 1, 2, 3 stays a
  // heading even though it looks like numbers.
  if (FilledWidth(first) != FilledWidth(second_) || NumbersColumns(first)) {
    return false;
  }
  for (std::size_t i = 0; i < FilledWidth(first); ++i) {
    const TableCell& a = first.cells[i];
    const TableCell& b = second_.cells[i];
    const bool blank = TrimBlanks(a.text).empty() || TrimBlanks(b.text).empty();
    // Only the kind of cell is compared, and a blank matches either kind. `04-gen;84;53` above
    // `07-gen;12;9` agrees in all three cells and is data; `Date;84;53` above `5;12;9` differs in
    // the first and stays a heading.
    if (!blank && IntegerCell(a) != IntegerCell(b)) return false;
  }
  return true;
}

void TableImport::SettleWidth(bool namesUsed) {
  width_.byPosition = !namesUsed;
  if (heading_) {
    width_.cells = FilledWidth(first_);
    width_.fromHeading = true;
    return;
  }
  // Without a heading, the width most rows have; a tie goes to the larger.
  std::vector<int> rows;  // per width, the rows of it
  // The walk passes false, so faults met here are not listed; ReadGroups walks the same rows later
  // and lists them, once.
  ForEachDataRow(false, [&](std::size_t, const TableRow& row) {
    const std::size_t width = FilledWidth(row);
    if (width >= rows.size()) rows.resize(width + 1);
    ++rows[width];
  });
  for (std::size_t width = 0; width < rows.size(); ++width) {
    // Widths are tried in rising order, so `>=` is what gives a tie to the larger: 12 rows of 7
    // cells and 12 of 8 settle on 8.
    if (rows[width] >= width_.rows) {
      width_.cells = width;
      width_.rows = rows[width];
    }
  }
}

std::optional<int> TableImport::DateLikeColumn() const {
  constexpr std::string_view DateWords[] = {
      "date", "дата", "data", "datum", "fecha", "draw date", "дата тиража"};
  // The row whose cells are tested is the first data row: second_ below a heading, else first_. It
  // is null for JSON, where second_ is not filled, so that only the keys are looked at.
  const TableRow* data = Keyed()    ? nullptr
                         : heading_ ? (moreRows_ ? &second_ : nullptr)
                                    : &first_;
  const std::size_t columns =
      std::max(first_.cells.size(), data != nullptr ? data->cells.size() : 0);
  // Goes column by column, the heading's word before the cell, so the leftmost column that passes
  // either test wins, even if a later one is headed by a date word.
  for (std::size_t i = 0; i < columns; ++i) {
    if (heading_ && i < first_.cells.size()) {
      const std::string name = LowerCase(TrimBlanks(first_.cells[i].text));
      if (std::find(std::begin(DateWords), std::end(DateWords), name) !=
          std::end(DateWords)) {
        return static_cast<int>(i);
      }
    }
    if (data != nullptr && i < data->cells.size()) {
      const std::string_view cell = TrimBlanks(data->cells[i].text);
      // The date has to fill the whole trimmed cell; one followed by other text does not count.
      if (!cell.empty() && DateLengthAt(cell) == cell.size()) {
        return static_cast<int>(i);
      }
    }
  }
  return std::nullopt;
}

const TableRow* TableImport::Heading() const {
  return heading_ ? &first_ : nullptr;
}

std::string TableImport::Label(int column) const {
  return ColumnLabel(Heading(), column);
}

// Each call reads the input from its start, and the index passed to `visit` counts data rows from
// 0 without the heading, so an index means the same row in every walk. `listFaults` should be true
// in one walk only, or refusals_ would get the same faults twice.
void TableImport::ForEachDataRow(bool listFaults, const RowVisit& visit) {
  std::size_t index = 0;
  if (Keyed()) {
    ForEachJsonRow(text_, json_, *jsonArray_,
                   [&](const TableRow& row) { visit(index++, row); });
    return;
  }
  std::vector<TableFault> faults;
  TableRows rows = table_->Rows(listFaults ? &faults : nullptr);
  TableRow row;
  bool first = true;
  while (rows.Next(row)) {
    // Faults met on the way to a row are added before the row is visited, which keeps refusals in
    // file order, and before the heading is skipped, so that those found up to it are not lost.
    // The call after the loop takes those met past the last row.
    refusals_.Add(faults);
    faults.clear();
    // The exchange clears `first` on the first row whether or not there is a heading, so no later
    // row can be skipped.
    if (std::exchange(first, false) && heading_) continue;
    visit(index++, row);
  }
  refusals_.Add(faults);
}

void TableImport::SettleNumbersPerGroup() {
  numbersPerGroup_ = options_.numbersPerGroup;
  // The member has to be 0 when TakeMostCommonCount starts, as it serves there as the index of the
  // best count so far.
  if (numbersPerGroup_ == 0) TakeMostCommonCount();
}

RowGroups TableImport::ReadGroups(GroupKind group, const RowVisit& alsoRead) {
  // The count has to be settled by now and be no more than MaxNumbers, the size of `read`.
  // TakeMostCommonCount keeps to that, and a count given in the options has to as well.
  const auto width = static_cast<std::size_t>(numbersPerGroup_);
  RowGroups groups(width);
  std::uint8_t read[MaxNumbers] = {};
  ForEachDataRow(true, [&](std::size_t r, const TableRow& row) {
    // Counted before anything can refuse the row: the shared hint is given only when the lines
    // with messages are no fewer than the data lines.
    refusals_.CountDataLine();
    const std::optional<TableFault> cut =
        Keyed() ? std::nullopt : WidthFault(row, width_, table_->Delimiter());
    // No hint goes with a width fault, so one such row among rows refused with a hint is enough to
    // keep that hint from being given at the end.
    if (cut) refusals_.Add(cut->line, cut->column, cut->text);
    for (const std::vector<int>& columns : groupColumns_) {
      if (cut) break;
      // Each list of columns gives a group of its own under the same row index. A refused group is
      // left out by itself, and the other groups of the row are still added.
      if (ReadGroup(row, columns, group, std::span(read, width)))
        groups.Add(r, std::span(read, width));
    }
    // A row cut wrong or refused still reaches `alsoRead` and still counts in dataRows_; it only
    // adds no group.
    if (alsoRead) alsoRead(r, row);
    dataRows_ = r + 1;
  });
  return groups;
}

void TableImport::TakeMostCommonCount() {
  std::array<int, MaxNumbers + 1> groups{};  // per count, the groups of it
  ForEachDataRow(false, [&](std::size_t, const TableRow& row) {
    for (const std::vector<int>& columns : groupColumns_) {
      std::size_t count = 0;
      for (const int column : columns) {
        const auto at = static_cast<std::size_t>(column);
        // A cell may hold several integers, so the counts are summed: `8 5 3 17` and `9` make a
        // group of 5. A cell past the row's end counts as one without integers.
        const std::size_t held =
            at < row.cells.size() ? IntegersIn(row.cells[at].text) : 0;
        if (held == 0) {
          count = 0;  // a group its faults refuse counts for no count
          break;
        }
        count += held;
      }
      // Counts above MaxNumbers are left out, so they can neither win nor run past the array.
      if (count >= 1 && count <= static_cast<std::size_t>(MaxNumbers)) {
        ++groups.at(count);
      }
    }
  });
  // Runs from the largest count down and replaces only on a strictly greater tally, so a tie goes
  // to the larger count: 40 groups of 6 and 40 of 5 give 6. groups[0] stays 0, so any count seen
  // beats the start; if none was seen, the count stays 0.
  for (int count = MaxNumbers; count >= 1; --count) {
    if (groups.at(count) > groups.at(numbersPerGroup_)) {
      numbersPerGroup_ = count;
    }
  }
  // Kept for the refusals of ReadGroup, which say how many other groups hold the usual count.
  groupsWithCount_ = groups.at(numbersPerGroup_);
}

std::string TableImport::ColumnsAdvice() const {
  // TRANSLATORS: advice that ends several refusals: "--columns chooses the
  // cells that hold the numbers".
  return Message("%s chooses the cells that hold the numbers",
                 names_.Option(Setting::Columns));
}

std::string TableImport::NumbersAdvice() const {
  // TRANSLATORS: advice that ends several refusals: "--numbers K keeps the
  // first K".
  return Message("%1$s %2$s keeps the first %2$s",
                 names_.Option(Setting::Numbers),
                 names_.Value(Setting::Numbers));
}

namespace {

// "25 numbers in a draw; a draw holds at most 20: `columns`, and `numbers`".
std::string OverMaxText(bool draw, std::int64_t held,
                        const std::string& columns,
                        const std::string& numbers) {
  return draw ? PluralMessage(
                    // TRANSLATORS: "25 numbers in a draw; a draw holds at
                    // most 20: --columns chooses ..., and --numbers K keeps
                    // the first K".
                    "%1$d number in a draw; a draw holds at most "
                    "%2$d: %3$s, and %4$s",
                    "%1$d numbers in a draw; a draw holds at most "
                    "%2$d: %3$s, and %4$s",
                    held, held, MaxNumbers, columns, numbers)
              : PluralMessage(
                    "%1$d number in a combination; a combination "
                    "holds at most %2$d: %3$s, and %4$s",
                    "%1$d numbers in a combination; a combination "
                    "holds at most %2$d: %3$s, and %4$s",
                    held, held, MaxNumbers, columns, numbers);
}

// "too few numbers: 5 numbers in the draw, --numbers asks for 6".
std::string TooFewText(bool draw, std::int64_t held, const std::string& option,
                       std::size_t expected) {
  return draw ? PluralMessage(
                    // TRANSLATORS: "too few numbers: 5 numbers in the draw,
                    // --numbers asks for 6".
                    "too few numbers: %1$d number in the draw, "
                    "%2$s asks for %3$d",
                    "too few numbers: %1$d numbers in the draw, "
                    "%2$s asks for %3$d",
                    held, held, option, expected)
              : PluralMessage(
                    "too few numbers: %1$d number in the "
                    "combination, %2$s asks for %3$d",
                    "too few numbers: %1$d numbers in the "
                    "combination, %2$s asks for %3$d",
                    held, held, option, expected);
}

// The same said of every data row, with `columns`, the advice.
std::string AllTooFewText(bool draw, std::size_t expected,
                          const std::string& option,
                          const std::string& columns) {
  return draw ? Message(
                    "every data row holds fewer numbers in a draw than "
                    "the %1$d %2$s asks for: %3$s",
                    expected, option, columns)
              : Message(
                    "every data row holds fewer numbers in a "
                    "combination than the %1$d %2$s asks for: %3$s",
                    expected, option, columns);
}

// Where a group of another count than `expected` is refused: at its first
// number past them, on the line that number stands on, or at the row when
// it holds fewer.
std::pair<int, int> CountPlace(const TableRow& row,
                               std::span<const PlacedNumber> numbers,
                               std::size_t expected) {
  if (numbers.size() <= expected) return {row.line, 0};
  // With 5 expected and 7 held, numbers[5] is the sixth number, the first one too many.
  return {numbers[expected].line, numbers[expected].column};
}

}  // namespace

// The checks run in a fixed order: unreadable cells, too many numbers, the wrong count, then the
// values. The first that fails ends the group, so one cause is not reported again as another.
// `read` is written only when the group passes them all.
bool TableImport::ReadGroup(const TableRow& row,
                            const std::vector<int>& columns, GroupKind group,
                            std::span<std::uint8_t> read) {
  numbers_.clear();
  std::vector<TableFault> faults;
  if (!ReadRowNumbers(row, columns, Heading(), numbers_, faults)) {
    refusals_.Add(
        faults,
        Message("every data row has a chosen cell that holds no integers: "
                "%s",
                ColumnsAdvice()));
    return false;
  }
  const bool draw = group == GroupKind::Draw;
  const auto held = static_cast<std::int64_t>(numbers_.size());
  // Tested before the count is compared, because such a group is refused whatever the others hold,
  // and the advice on options helps more than the usual count would. With a count given the
  // surplus is cut off below.
  if (numbers_.size() > static_cast<std::size_t>(MaxNumbers) &&
      options_.numbersPerGroup == 0) {
    refusals_.Add(row.line, 0,
                  OverMaxText(draw, held, ColumnsAdvice(), NumbersAdvice()));
    return false;
  }
  const auto expected = static_cast<std::size_t>(numbersPerGroup_);
  // Cutting comes before the range check, so a bonus past the first K is never tested: with K 5
  // and range 49, the row 3 8 15 22 41 60 passes as its first five.
  if (options_.numbersPerGroup > 0 && numbers_.size() > expected) {
    numbers_.resize(expected);
  }
  if (numbers_.size() != expected) {
    if (options_.numbersPerGroup > 0) {
      const std::string& numbersOption = names_.Option(Setting::Numbers);
      refusals_.Add(
          row.line, 0, TooFewText(draw, held, numbersOption, expected),
          AllTooFewText(draw, expected, numbersOption, ColumnsAdvice()));
    } else {
      // With no count given, the usual count is only what most groups hold, so the refusal names
      // that majority and carries no hint.
      const auto [line, column] = CountPlace(row, numbers_, expected);
      refusals_.Add(line, column,
                    OtherCountRefusal(numbers_.size(), groupsWithCount_,
                                      numbersPerGroup_, group));
    }
    return false;
  }
  // Without a range given, the numbers are held to the widest field supported.
  const int highest =
      options_.numberRange > 0 ? options_.numberRange : MaxFieldNumber;
  std::vector<NumberFault> broken;
  FindGroupFaults(numbers_, highest, RangeOrigin::Given, group, broken);
  // Every broken number is listed before the group is refused. Only one outside the range brings a
  // hint; a fault of another kind passes an empty one, which keeps the range advice from being
  // given for all rows.
  for (const NumberFault& fault : broken) {
    // TRANSLATORS: "every data row has a number outside 1..49: --range
    // gives the lottery's numbers; --columns chooses ..., and --numbers K
    // keeps the first K of each, leaving out a bonus".
    refusals_.Add(
        fault.line, fault.column, fault.text,
        fault.outsideRange
            ? Message("every data row has a number outside 1..%1$d: %2$s "
                      "gives the lottery's numbers; %3$s, and %4$s of each, "
                      "leaving out a bonus",
                      highest, names_.Option(Setting::Range), ColumnsAdvice(),
                      NumbersAdvice())
            : std::string());
  }
  if (!broken.empty()) return false;
  for (std::size_t j = 0; j < numbers_.size(); ++j) {
    // The cast to one byte relies on the check above: `highest` must not pass 255, or a larger
    // number would wrap to another value.
    read[j] = static_cast<std::uint8_t>(numbers_[j].value);
  }
  return true;
}

// For JSON the objects are what is counted, and no line is counted as passed over.
ImportTally TableImport::Tally(int records) const {
  ImportTally tally;
  tally.recordsRead = records;
  if (Keyed()) {
    tally.objects = true;
    tally.linesRead = static_cast<int>(dataRows_);
    return tally;
  }
  std::size_t at = 0;
  while (at < text_.size()) {
    std::size_t end = text_.find('\n', at);
    // A last line without a line break ends at the end of the text; `at` then moves one past it
    // and the loop stops.
    if (end == std::string_view::npos) end = text_.size();
    if (text_.substr(at, end - at).find_first_not_of(" \t\r") !=
        std::string_view::npos) {
      ++tally.linesRead;
    }
    at = end + 1;
  }
  // Every line that is not blank and gave no data row counts as passed over, the heading too: a
  // heading, 10 rows and 2 blank lines make 11 lines read and 1 passed over.
  tally.linesPassedOver = tally.linesRead - static_cast<int>(dataRows_);
  return tally;
}

void TableImport::Finish(Status& outcome) {
  // Notices come before the refusals and are handed on even when nothing was refused; the fault
  // depends on refusals_ alone.
  MessageList messages = notes_;
  refusals_.AddTo(messages);
  outcome.Add(WithMessages(
      refusals_.Empty() ? Fault::None : Fault::FilesRefused, messages));
}

}  // namespace prognoz
