#include "files/import/free_form_lines.h"

#include <algorithm>
#include <array>

#include "files/base/message_list.h"
#include "files/base/translation.h"
#include "files/import/draw_dates.h"
#include "files/import/foreign_input.h"
#include "files/import/line_messages.h"
#include "files/import/table_text.h"
#include "files/import/text_rules.h"
#include "input/tables.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

bool AllGlued(const FreeFormScan& scan) { return scan.glued == scan.count; }

// The numbers of a record on a line of `found` integers: those after the
// `lead`; -1 when the lead itself is not all there.
int RecordCount(std::size_t found, std::size_t lead) {
  return found < lead ? -1 : static_cast<int>(found - lead);
}

// `line` without the blanks and the CR around it, as a note quotes it.
std::string_view Trimmed(std::string_view line) {
  const auto blank = [](char c) { return IsBlank(c) || c == '\r'; };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  return line;
}

// The note on a Heading line, `glued` the first of its numbers.
std::string HeadingNote(std::string_view line, const FreeFormNumber& glued,
                        FreeFormRecord record) {
  const std::string word = Quoted(WordAround(line, glued));
  if (record == FreeFormRecord::Draw) {
    return Message(
        "note: passed over, not read as a draw: %s has letters "
        "glued to its digits",
        word);
  }
  return Message(
      "note: passed over, not read as a combination: %s has "
      "letters glued to its digits",
      word);
}

// The note on a Title line, which it quotes.
std::string TitleNote(std::string_view line, FreeFormRecord record) {
  const std::string title = Quoted(Trimmed(line));
  if (record == FreeFormRecord::Draw) {
    return Message("note: passed over as a title, not read as a draw: %s",
                   title);
  }
  return Message("note: passed over as a title, not read as a combination: %s",
                 title);
}

// The refusal of a Glued line, `glued` the first number a letter touches.
std::string GluedRefusal(std::string_view line, const FreeFormNumber& glued) {
  const std::string_view word = WordAround(line, glued);
  if (const std::string lookalike = DigitLookalike(word); !lookalike.empty()) {
    // TRANSLATORS: "\"3О\": the Cyrillic letter О stands where ...".
    return Message("%1$s: %2$s", Quoted(word), lookalike);
  }
  return Message("%s is not a number: a letter is glued to its digits",
                 Quoted(word));
}

// What free-form text that looks like a table is told.
struct TableLook {
  // When the first line of the text that is not blank looks like the
  // heading of a table (cut by one of the table's delimiters into cells,
  // two of them or more with words, and the next line into as many): that
  // --columns reads a table, and the headings found. Empty otherwise.
  std::string hint;
  // Whether a cell of the next line is a date: read as lines, the table
  // would have its dates passed over and the draw number guessed, so it
  // is refused with the hint; else the hint closes the refusals, if any.
  bool dated = false;
};
TableLook LookAsTable(std::string_view text, const SettingNames& names) {
  // The first two lines that are not blank: a heading and a row; the rest
  // of the text is not looked at.
  std::string_view lines[2];
  int found = 0;
  for (std::string_view rest = text; found < 2 && !rest.empty();) {
    const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    if (!IsBlankLine(rest.substr(0, end))) lines[found++] = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  const auto cut = [](std::string_view line, char delimiter) {
    std::vector<std::string_view> cells;
    for (std::size_t at = 0; at <= line.size();) {
      std::size_t end = line.find(delimiter, at);
      if (end == std::string_view::npos) end = line.size();
      cells.push_back(Trimmed(line.substr(at, end - at)));
      at = end + 1;
    }
    return cells;
  };
  // The headings named before the rest are only counted.
  constexpr std::size_t MostNamed = 6;
  for (const char delimiter : TableDelimiters) {
    const std::vector<std::string_view> cells = cut(lines[0], delimiter);
    const auto worded = std::count_if(cells.begin(), cells.end(), HoldsLetter);
    const std::vector<std::string_view> row = cut(lines[1], delimiter);
    if (found < 2 || cells.size() < 2 || worded < 2 ||
        row.size() != cells.size()) {
      continue;
    }
    const bool dated =
        std::any_of(row.begin(), row.end(), [](std::string_view cell) {
          return !cell.empty() && DateLengthAt(cell) == cell.size();
        });
    std::string headings;
    for (std::size_t i = 0; i < cells.size() && i < MostNamed; ++i) {
      if (!headings.empty()) headings += ", ";
      headings += Quoted(cells[i]);
    }
    if (cells.size() > MostNamed) headings += ", …";
    // TRANSLATORS: "the first line looks like the heading of a table,
    // \"Date\", \"Nr1\", ...: --columns reads a table, choosing its cells
    // by these headings".
    return {Message("the first line looks like the heading of a table, %1$s: "
                    "%2$s reads a table, choosing its cells by these headings",
                    headings, names.Option(Setting::Columns)),
            dated};
  }
  return {};
}

}  // namespace

bool IsBlankLine(std::string_view line) { return Trimmed(line).empty(); }

FreeFormLines::FreeFormLines(std::string_view text, std::size_t lead, int given,
                             LineLabel labels)
    : text_(text), lead_(lead), labels_(labels), count_(given) {
  std::array<int, MaxNumbers + 1> lines{};  // per count, the lines holding it
  std::vector<FreeFormNumber> numbers;
  ForEachLine(text, [&](int, std::string_view line) {
    if (IsBlankLine(line)) return;
    ++linesRead_;
    // A line's other integers are counted, not kept.
    const FreeFormScan scan =
        ScanFreeFormNumbers(line, numbers, lead + MaxNumbers, labels);
    // A line with a letter glued to a number is refused: it tells no
    // count.
    if (scan.count == 0 || scan.glued > 0) return;
    const int count = RecordCount(scan.count, lead);
    if (count >= 1 && count <= MaxNumbers) ++lines.at(count);
  });
  if (count_ == 0) {
    for (int count = MaxNumbers; count >= 1; --count) {
      if (lines.at(count) > lines.at(count_)) count_ = count;
    }
  }
  if (count_ >= 1 && count_ <= MaxNumbers) linesWithCount_ = lines.at(count_);
}

int FreeFormLines::LetteredWithCount() {
  if (letteredWithCount_ >= 0) return letteredWithCount_;
  letteredWithCount_ = 0;
  std::vector<FreeFormNumber> numbers;
  ForEachLine(text_, [&](int, std::string_view line) {
    if (!HoldsLetter(line)) return;
    const FreeFormScan scan =
        ScanFreeFormNumbers(line, numbers, lead_ + MaxNumbers, labels_);
    if (scan.glued == 0 && RecordCount(scan.count, lead_) == count_) {
      ++letteredWithCount_;
    }
  });
  return letteredWithCount_;
}

LineKind FreeFormLines::Sort(std::string_view line,
                             std::span<const FreeFormNumber> numbers,
                             const FreeFormScan& scan) {
  if (IsBlankLine(line)) return LineKind::Blank;
  if (scan.count == 0) return LineKind::Text;
  if (AllGlued(scan)) return LineKind::Heading;
  const bool fileCount = RecordCount(scan.count, lead_) == count_;
  const bool first = !dataStarted_;
  if (fileCount) dataStarted_ = true;
  // A letter glued to a number refuses the line wherever it stands: a
  // title is a line of words, none touching its integers.
  if (FindGluedNumber(numbers) != nullptr) return LineKind::Glued;
  if (!first || !HoldsLetter(line)) return LineKind::Data;
  // A line of words before the data is their title, even with the data's
  // count of integers (`Прогноз 1 2 3 4 5 6`), when the data lines that
  // follow have no words: this is the one line of the count with letters.
  if (!fileCount || (linesWithCount_ > 1 && LetteredWithCount() == 1)) {
    if (fileCount) {
      dataStarted_ = false;
      --linesWithCount_;  // the count the data lines hold tells of them
    }
    return LineKind::Title;
  }
  return LineKind::Data;
}

bool FreeFormLines::TakeData(int lineNumber, std::string_view line,
                             std::span<const FreeFormNumber> numbers,
                             const FreeFormScan& scan, FreeFormRecord record,
                             LineMessages& refusals, LineMessages& passedOver) {
  switch (Sort(line, numbers, scan)) {
    case LineKind::Blank:
    case LineKind::Text:
      return false;
    case LineKind::Heading:
      passedOver.Add(lineNumber, numbers.front().column,
                     HeadingNote(line, numbers.front(), record));
      return false;
    case LineKind::Title:
      passedOver.Add(lineNumber, 0, TitleNote(line, record));
      return false;
    case LineKind::Glued: {
      refusals.CountDataLine();
      const FreeFormNumber& glued = *FindGluedNumber(numbers);
      refusals.Add(lineNumber, glued.column, GluedRefusal(line, glued));
      return false;
    }
    case LineKind::Data:
      break;
  }
  refusals.CountDataLine();
  return true;
}

std::string OtherCountRefusal(std::size_t held, int others, int count,
                              FreeFormRecord record) {
  const std::string numbers =
      record == FreeFormRecord::Draw
          ? PluralMessage("%d drawn number", "%d drawn numbers",
                          static_cast<std::int64_t>(held), held)
          : PluralMessage("%d number", "%d numbers",
                          static_cast<std::int64_t>(held), held);
  const std::string elsewhere =
      PluralMessage("%d other line holds %d", "%d other lines hold %d", others,
                    others, count);
  // TRANSLATORS: "2 numbers where 20 other lines hold 6": %1$s is the count
  // of the line refused, %2$s what the lines of the file's count hold.
  return Message("%1$s where %2$s", numbers, elsewhere);
}

FreeFormInput OpenFreeForm(std::string_view inputName, std::string_view text,
                           const SettingNames& names, std::string& storage) {
  FreeFormInput input;
  input.refused = RefuseAsFreeForm(inputName, text, names);
  if (input.refused) return input;
  input.utf8 = InputAsUtf8(text, storage);
  // A table with dates, read as lines, would have its dates passed over and
  // its draw numbers guessed.
  TableLook table = LookAsTable(input.utf8, names);
  if (table.dated) {
    input.refused = FilesRefused(inputName, table.hint);
    return input;
  }
  input.hint = std::move(table.hint);
  return input;
}

}  // namespace prognoz
