/*
 * Turns text whose lines hold integers into a draw history sorted by draw number. A reader takes
 * the lines one after another, keeps each sound draw and collects a refusal for each faulty line,
 * so one run reports the faults of many lines. A finishing step then makes the checks that need
 * the whole input, such as the order of the draw numbers, and fills the history when nothing was
 * refused. That step sorts the collected draws in place and hands on the closing hint, so it runs
 * once, after the last line.
 */
#include "files/import/draw_import.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/base/draw_number_gaps.h"
#include "files/base/number_rules.h"
#include "files/base/translation.h"
#include "files/import/free_form_lines.h"
#include "files/import/free_form_numbers.h"
#include "files/import/line_messages.h"
#include "files/import/text_rules.h"
#include "input/layouts.h"

namespace prognoz {
namespace {

// Slots past the draw's count stay 0. Later code relies on this: Finish copies all MaxNumbers
// slots and SetNumberRange takes the maximum over all of them, so a stale value there would count
// as a drawn number.
struct ImportedDraw {
  std::int32_t drawNumber = 0;
  int line = 0;    // where it stands
  int column = 0;  //   its draw number
  std::int32_t numbers[MaxNumbers] = {};
};

// Keeps references to the options and setting names and a view of the input name, so the caller's
// objects must outlive the reader.
class DrawLineReader {
 public:
  // The integers ahead of the drawn numbers are the skipped ones and the draw number itself, hence
  // skipFields + 1: three of them when two fields are skipped.
  DrawLineReader(std::string_view inputName, std::string_view text,
                 const DrawImportOptions& options, const SettingNames& names,
                 std::string tableHint)
      : inputName_(inputName),
        options_(options),
        names_(names),
        lines_(text, static_cast<std::size_t>(options.skipFields) + 1,
               options.numbersPerDraw, LineLabel::Kept),
        refusals_(inputName, LineMessages::Kind::Refused),
        passedOver_(inputName, LineMessages::Kind::PassedOver),
        tableHint_(std::move(tableHint)) {
    RefuseIllFormedBytes(text, refusals_);
  }

  // A line that is no draw, is too short or has the wrong count is left at once. Past those
  // checks, faults of the draw number and of the drawn numbers are gathered together, so one line
  // can get several refusals.
  void Read(int line, std::string_view text) {
    const std::size_t skip = static_cast<std::size_t>(options_.skipFields);
    // The skipped integers, the draw number and the most a draw holds: the
    // line's other integers are only counted.
    const FreeFormScan scan =
        ScanFreeFormNumbers(text, found_, skip + 1 + MaxNumbers);
    if (!lines_.TakeData(line, text, found_, scan, Record, refusals_,
                         passedOver_)) {
      return;
    }
    // The draw number is found_[skip], so the line needs at least skip + 1 integers: with 3
    // skipped, a line of three is refused and one of four passes. The unsigned subtraction and the
    // subspan below depend on this check.
    if (scan.count <= skip) {
      refusals_.Add(
          line, 0,
          PluralMessage("too few numbers: no draw number after %d skipped "
                        "field",
                        "too few numbers: no draw number after %d skipped "
                        "fields",
                        static_cast<std::int64_t>(skip), skip),
          // TRANSLATORS: "every draw line has no integer left after
          // --skip-fields 3; it passes over too many".
          Message("every draw line has no integer left after %1$s %2$d; it "
                  "passes over too many",
                  names_.Option(Setting::SkipFields), skip));
      return;
    }
    const std::span<const FreeFormNumber> numbers =
        std::span<const FreeFormNumber>(found_).subspan(skip + 1);
    // Once this passes, the span holds exactly the expected count, which is at most MaxNumbers, so
    // the copy into draw.numbers below stays inside the array.
    if (!CheckCount(line, numbers, scan.count - skip - 1)) return;
    const FreeFormNumber& drawNumber = found_[skip];
    // The result is kept rather than returned on, so that the drawn numbers are checked too. The
    // draw number is remembered even if they prove faulty, and a later line repeating it is still
    // refused as a duplicate.
    bool sound = CheckDrawNumber(line, drawNumber);
    faults_.clear();
    FindGroupFaults(numbers, Highest(), RangeOrigin::Given, GroupKind::Draw,
                    faults_);
    for (const NumberFault& fault : faults_) {
      refusals_.Add(line, fault.column, fault.text,
                    fault.outsideRange ? RangeHint() : std::string());
    }
    if (!sound || !faults_.empty()) return;
    ImportedDraw& draw = draws_.emplace_back();
    draw.drawNumber = static_cast<std::int32_t>(drawNumber.value);
    draw.line = line;
    draw.column = drawNumber.column;
    for (std::size_t j = 0; j < numbers.size(); ++j) {
      draw.numbers[j] = static_cast<std::int32_t>(numbers[j].value);
    }
  }

  // Puts the draws read into `history`, refusing the files when the input
  // is refused.
  Status Finish(DrawHistory& history, ImportTally& tally) {
    // This has to come before the sort below, while draws_ is still in input order; sorted draws
    // would always seem to rise.
    if (!options_.anyOrder) CheckOrder();
    // May replace the refusals' hint and add a closing line, so it runs before the refusals are
    // copied into the messages.
    NameShiftThatFits(span_, options_.drawNumberShift, names_, refusals_);
    if (!refusals_.Empty() && !tableHint_.empty()) {
      refusals_.AddClosing(std::move(tableHint_));
    }
    MessageList messages;
    passedOver_.AddTo(messages);
    refusals_.AddTo(messages);
    // Returns before history is touched, so a refused input leaves the caller's history as it was.
    if (!refusals_.Empty()) return WithMessages(Fault::FilesRefused, messages);
    Status outcome = WithMessages(Fault::None, messages);
    // Reached when no line was refused and none gave a draw, as with an empty text.
    if (draws_.empty()) {
      Refuse(outcome, Fault::FilesRefused, inputName_, 0, 0,
             Message("no draw lines"));
      return outcome;
    }
    // Duplicates were refused while reading, so no two keys are equal and the result does not
    // depend on how the sort treats ties. The newest draws now stand at the end, whichever way the
    // input ran.
    std::sort(draws_.begin(), draws_.end(),
              [](const ImportedDraw& a, const ImportedDraw& b) {
                return a.drawNumber < b.drawNumber;
              });
    std::size_t first = 0;
    if (draws_.size() > static_cast<std::size_t>(MaxDraws)) {
      if (options_.keepLast == 0) {
        Refuse(outcome, Fault::FilesRefused, inputName_, 0, 0,
               TooManyDrawsRefusal(draws_.size(), names_));
        return outcome;
      }
    }
    // Drops draws from the front, the lowest numbers: 3500 draws with keepLast 3000 give first =
    // 500 and draws 500 to 3499 are kept. When keepLast is not below the number of draws, first
    // stays 0.
    if (options_.keepLast > 0 &&
        draws_.size() > static_cast<std::size_t>(options_.keepLast)) {
      first = draws_.size() - static_cast<std::size_t>(options_.keepLast);
    }
    history.numbersPerDraw = lines_.Count();
    history.drawCount = static_cast<std::int32_t>(draws_.size() - first);
    std::vector<NumberedDraw> kept;
    for (std::size_t r = first; r < draws_.size(); ++r) {
      const std::size_t row = r - first;
      // DrawNumberFits let the number in, so the difference lies in 1..MaxDrawNumber: 149805 with
      // a shift of 149804 is stored as 1.
      history.drawNumber[row] = draws_[r].drawNumber - options_.drawNumberShift;
      std::copy_n(draws_[r].numbers, MaxNumbers, history.drawnNumbers[row]);
      // The gap notes get the number before the shift, with its line and column, so they can point
      // at what the input shows.
      kept.push_back({draws_[r].drawNumber, draws_[r].line, draws_[r].column});
    }
    MessageList notes;
    NoteDrawNumberGaps(inputName_, kept, notes);
    // Needs drawCount and the drawn numbers in place, since it may derive the range from them.
    // Draws dropped by keepLast then have no say in it.
    SetNumberRange(inputName_, options_.numberRange, names_, history, notes);
    outcome.AddMessages(notes.Lines());
    tally.linesRead = lines_.LinesRead();
    // Counts the draws read, including those keepLast dropped; otherwise they would show up as
    // lines passed over in the difference below.
    tally.recordsRead = static_cast<int>(draws_.size());
    tally.linesPassedOver = tally.linesRead - tally.recordsRead;
    return outcome;
  }

 private:
  static constexpr FreeFormRecord Record = FreeFormRecord::Draw;

  // Whether the line's `drawn` numbers are as many as the file's draws
  // hold; `numbers` holds the first of them, up to MaxNumbers.
  bool CheckCount(int line, std::span<const FreeFormNumber> numbers,
                  std::size_t drawn) {
    if (drawn == 0) {
      refusals_.Add(line, 0, Message("no drawn numbers after the draw number"));
      return false;
    }
    // Checked before the expected count because the span ends at MaxNumbers entries while drawn
    // may be larger; indexing it below is in bounds only after this.
    if (drawn > static_cast<std::size_t>(MaxNumbers)) {
      // TRANSLATORS: "25 drawn numbers; a draw holds at most 20: ..."; %3$s
      // is the advice that ends several messages.
      refusals_.Add(
          line, 0,
          PluralMessage("%1$d drawn number; a draw holds at most %2$d: %3$s",
                        "%1$d drawn numbers; a draw holds at most %2$d: "
                        "%3$s",
                        static_cast<std::int64_t>(drawn), drawn, MaxNumbers,
                        ElsewhereAdvice()));
      return false;
    }
    const auto expected = static_cast<std::size_t>(lines_.Count());
    if (drawn == expected) return true;
    // With too many numbers the message points at the first surplus one: 8 drawn where 6 are
    // expected gives numbers[6], the seventh. With too few there is nothing to point at, so the
    // column is 0.
    const int column = drawn < expected ? 0 : numbers[expected].column;
    // With no count given in the options, the expected one comes from lines_, so the refusal is
    // worded against the lines that hold that count rather than against an option.
    if (options_.numbersPerDraw == 0) {
      refusals_.Add(line, column,
                    OtherCountRefusal(drawn, lines_.LinesWithCount(),
                                      lines_.Count(), Record));
      return false;
    }
    const auto n = static_cast<std::int64_t>(drawn);
    refusals_.Add(
        line, column,
        drawn < expected
            ? PluralMessage("too few numbers: %1$d drawn number, %2$d "
                            "expected",
                            "too few numbers: %1$d drawn numbers, %2$d "
                            "expected",
                            n, drawn, expected)
            : PluralMessage("too many numbers: %1$d drawn number, %2$d "
                            "expected",
                            "too many numbers: %1$d drawn numbers, %2$d "
                            "expected",
                            n, drawn, expected),
        // TRANSLATORS: "every draw line holds another count of drawn
        // numbers than 6: --numbers gives how many a draw has; ...".
        Message("every draw line holds another count of drawn numbers than "
                "%1$d: %2$s gives how many a draw has; %3$s",
                expected, names_.Option(Setting::Numbers), ElsewhereAdvice()));
    return false;
  }

  bool CheckDrawNumber(int line, const FreeFormNumber& number) {
    const int shift = options_.drawNumberShift;
    // Recorded before the range check, because NameShiftThatFits works from the very numbers that
    // are refused here.
    span_.Take(number.value, shift);
    if (!DrawNumberFits(number.value, shift)) {
      refusals_.Add(line, number.column, DrawNumberOutside(number.text, shift),
                    Message("every draw line starts with a draw number "
                            "outside 1..%1$d, so the draw number is "
                            "probably elsewhere: %2$s",
                            MaxDrawNumber, ElsewhereAdvice()));
      return false;
    }
    // An insertion that fails leaves the stored line alone, so a third use of a number is also
    // reported against the first line that had it.
    const auto [earlier, added] =
        firstLineOf_.try_emplace(static_cast<std::int32_t>(number.value), line);
    if (!added) {
      refusals_.Add(line, number.column,
                    Message("draw number %1$s is also on line %2$d",
                            Excerpt(number.text), earlier->second));
      return false;
    }
    return true;
  }

  // Draw numbers that rise here and fall there are most likely some other
  // integer of the line: a drawn number, a day of the month.
  void CheckOrder() {
    // The first two draws set the direction and the first step against it is refused: 5, 7, 9, 8
    // fails at 8. Equal neighbours cannot occur, duplicates having been refused, so a step is
    // either up or down. One refusal is enough, as later steps would repeat the same complaint.
    int direction = 0;  // 1 rising, -1 falling, 0 not yet known
    for (std::size_t i = 1; i < draws_.size(); ++i) {
      const ImportedDraw& before = draws_[i - 1];
      const ImportedDraw& draw = draws_[i];
      const int step = draw.drawNumber > before.drawNumber ? 1 : -1;
      if (direction == 0) direction = step;
      if (step == direction) continue;
      // TRANSLATORS: "draw number 17 is above 9 on line 3, though the draw
      // numbers fall before it: ... (%4$s); --any-order takes the draws in
      // any order".
      const std::string text =
          step > 0 ? Message(
                         "draw number %1$d is above %2$d on line %3$d, though "
                         "the draw numbers fall before it: numbers that "
                         "neither rise nor fall through the file are probably "
                         "no draw numbers, and the draw number is elsewhere "
                         "(%4$s); %5$s takes the draws in any order",
                         draw.drawNumber, before.drawNumber, before.line,
                         ElsewhereAdvice(), names_.Option(Setting::AnyOrder))
                   : Message(
                         "draw number %1$d is below %2$d on line %3$d, though "
                         "the draw numbers rise before it: numbers that "
                         "neither rise nor fall through the file are probably "
                         "no draw numbers, and the draw number is elsewhere "
                         "(%4$s); %5$s takes the draws in any order",
                         draw.drawNumber, before.drawNumber, before.line,
                         ElsewhereAdvice(), names_.Option(Setting::AnyOrder));
      refusals_.Add(draw.line, draw.column, text);
      return;
    }
  }

  // Without a given range the drawn numbers are still held to MaxFieldNumber; the range hint
  // quotes the same limit.
  int Highest() const {
    return options_.numberRange > 0 ? options_.numberRange : MaxFieldNumber;
  }

  std::string RangeHint() const {
    return Message(
        "every draw line has a number outside 1..%1$d: %2$s "
        "gives the lottery's numbers; %3$s",
        Highest(), names_.Option(Setting::Range), ElsewhereAdvice());
  }

  // What most likely went wrong when every draw line has the same fault.
  std::string ElsewhereAdvice() const {
    return Message(
        // TRANSLATORS: the advice that ends several refusals: "--skip-fields
        // passes over ..., and --columns chooses the cells of a table".
        "%1$s passes over the integers before the draw number, "
        "and %2$s chooses the cells of a table",
        names_.Option(Setting::SkipFields), names_.Option(Setting::Columns));
  }

  std::string_view inputName_;
  const DrawImportOptions& options_;
  const SettingNames& names_;
  FreeFormLines lines_;
  LineMessages refusals_;
  LineMessages passedOver_;            // lines taken for text, not draws
  std::vector<FreeFormNumber> found_;  // the current line's integers
  std::vector<NumberFault> faults_;    // the current draw's
  std::vector<ImportedDraw> draws_;    // sound draws, in input order
  std::unordered_map<std::int32_t, int> firstLineOf_;  // draw number's line
  DrawNumberSpan span_;                                // the draw numbers read
  std::string tableHint_;  // what closes the refusals of a table's lines
};

}  // namespace

void SetNumberRange(std::string_view inputName, int numberRange,
                    const SettingNames& names, DrawHistory& history,
                    MessageList& messages) {
  history.numberRange = numberRange;
  // A given range is stored as it is, without a note.
  if (numberRange > 0) return;
  std::int32_t highest = 0;
  // Scans whole rows, which is harmless because unused slots are 0. With no draws the range
  // becomes 0.
  for (int row = 0; row < history.drawCount; ++row) {
    const std::int32_t* numbers = history.drawnNumbers[row];
    highest =
        std::max(highest, *std::max_element(numbers, numbers + MaxNumbers));
  }
  history.numberRange = highest;
  messages.Add(inputName, 0, 0,
               Message("note: number range %1$d is the largest number drawn; "
                       "%2$s sets it",
                       highest, names.Option(Setting::Range)));
}

bool DrawNumberFits(std::int64_t value, int shift) {
  // The sum is made in 64 bits so that a large shift cannot overflow an int. With shift 149804,
  // 149804 itself fails and 149805 is the lowest number that fits.
  return value > shift && value <= shift + std::int64_t{MaxDrawNumber};
}

std::string DrawNumberOutside(std::string_view text, int shift) {
  if (shift == 0) {
    return Message("draw number %1$s is outside 1..%2$d", Excerpt(text),
                   MaxDrawNumber);
  }
  // TRANSLATORS: "draw number 12 less 149804 is outside 1..9999".
  return Message("draw number %1$s less %2$d is outside 1..%3$d", Excerpt(text),
                 shift, MaxDrawNumber);
}

void DrawNumberSpan::Take(std::int64_t value, int shift) {
  ++read;
  // Numbers below 1 count as read but leave the bounds alone, so a stray 0 cannot stretch the
  // span.
  if (value < 1) return;
  lowest = std::min(lowest, value);
  highest = std::max(highest, value);
  if (value > shift + std::int64_t{MaxDrawNumber}) ++pastTop;
}

void NameShiftThatFits(const DrawNumberSpan& span, int shift,
                       const SettingNames& names, LineMessages& refusals) {
  const std::int64_t lowest = span.lowest;
  const std::int64_t highest = span.highest;
  // A shift is suggested when more than half the numbers lie past the top, the whole span fits in
  // 1..MaxDrawNumber and the shift is one the option can take. For 181 numbers from 149805 to
  // 149985 without a shift, 362 > 181 and the spread is 180, so shift 149804 is named. With
  // nothing read, 0 <= 0 returns before the bounds are used.
  if (2 * span.pastTop <= span.read || highest - lowest >= MaxDrawNumber ||
      lowest - 1 > MaxDrawNumberShift) {
    return;
  }
  refusals.DropHint();
  // TRANSLATORS: "the draw numbers run from 149805 to 149985, past 9999:
  // --draw-number-shift 149804 writes them as 1–181".
  refusals.AddClosing(Message(
      "the draw numbers run from %1$d to %2$d, past %3$d: %4$s %5$d writes "
      "them as 1–%6$d",
      lowest, highest, shift + MaxDrawNumber,
      names.Option(Setting::DrawNumberShift), lowest - 1,
      highest - lowest + 1));
}

std::string TooManyDrawsRefusal(std::size_t draws, const SettingNames& names) {
  return PluralMessage(
      // TRANSLATORS: "3500 draws; a history holds at most 3000 (--last 3000
      // keeps the newest)".
      "%1$d draw; a history holds at most %2$d (%3$s %2$d "
      "keeps the newest)",
      "%1$d draws; a history holds at most %2$d (%3$s %2$d "
      "keeps the newest)",
      static_cast<std::int64_t>(draws), draws, MaxDraws,
      names.Option(Setting::Last));
}

ImportedHistory ImportDraws(std::string_view inputName, std::string_view text,
                            const DrawImportOptions& options,
                            const SettingNames& names) {
  ImportedHistory imported;
  // Declared ahead of input and reader so that it outlives both, as the opened text may be a view
  // into it.
  std::string storage;
  FreeFormInput input = OpenFreeForm(inputName, text, names, storage);
  if (input.refused) {
    // The history is not filled on this path; the outcome tells the caller so.
    imported.outcome = std::move(*input.refused);
    return imported;
  }
  // Only the hint is moved out of input; its text is still read by the loop below.
  DrawLineReader reader(inputName, input.utf8, options, names,
                        std::move(input.hint));
  ForEachLine(input.utf8, [&reader](int line, std::string_view lineText) {
    reader.Read(line, lineText);
  });
  imported.outcome = reader.Finish(*imported.history, imported.tally);
  return imported;
}

}  // namespace prognoz
