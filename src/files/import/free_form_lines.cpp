#include "files/import/free_form_lines.h"

#include <algorithm>
#include <array>

#include "files/base/message_list.h"
#include "files/base/translation.h"
#include "files/import/import_text.h"
#include "files/import/line_messages.h"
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
  return Message("%s is not a number: a letter is glued to its digits",
                 Quoted(WordAround(line, glued)));
}

}  // namespace

bool IsBlankLine(std::string_view line) { return Trimmed(line).empty(); }

FreeFormLines::FreeFormLines(std::string_view text, std::size_t lead, int given)
    : lead_(lead), count_(given) {
  std::array<int, MaxNumbers + 1> lines{};  // per count, the lines holding it
  std::vector<FreeFormNumber> numbers;
  ForEachLine(text, [&](int, std::string_view line) {
    if (IsBlankLine(line)) return;
    ++linesRead_;
    // A line's other integers are counted, not kept.
    const FreeFormScan scan =
        ScanFreeFormNumbers(line, numbers, lead + MaxNumbers);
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
  linesWithCount_ = count_ >= 1 && count_ <= MaxNumbers ? lines.at(count_) : 0;
}

LineKind FreeFormLines::Sort(std::string_view line,
                             std::span<const FreeFormNumber> numbers,
                             const FreeFormScan& scan) {
  if (IsBlankLine(line)) return LineKind::Blank;
  if (scan.count == 0) return LineKind::Text;
  if (AllGlued(scan)) return LineKind::Heading;
  const bool fileCount = RecordCount(scan.count, lead_) == count_;
  if (fileCount) dataStarted_ = true;
  // A letter glued to a number refuses the line wherever it stands: a
  // title is a line of words, none touching its integers.
  if (FindGluedNumber(numbers) != nullptr) return LineKind::Glued;
  if (!fileCount && !dataStarted_ && HoldsLetter(line)) return LineKind::Title;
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

}  // namespace prognoz
