#include "files/import/draw_import.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/import/free_form_lines.h"
#include "files/import/free_form_numbers.h"
#include "files/import/import_text.h"
#include "files/import/line_messages.h"
#include "input/draw_number_gaps.h"
#include "input/input_layouts.h"
#include "input/number_rules.h"

namespace prognoz {
namespace {

struct ImportedDraw {
  std::int32_t drawNumber = 0;
  int line = 0;    // where it stands
  int column = 0;  //   its draw number
  std::int32_t numbers[MaxNumbers] = {};
};

class DrawLineReader {
 public:
  DrawLineReader(std::string_view inputName, std::string_view text,
                 const DrawImportOptions& options, const SettingNames& names)
      : inputName_(inputName),
        options_(options),
        names_(names),
        lines_(text, static_cast<std::size_t>(options.skipFields) + 1,
               options.numbersPerDraw),
        refusals_(inputName, "more lines refused"),
        passedOver_(inputName, "more lines passed over") {}

  void Read(int line, std::string_view text) {
    const std::size_t skip = static_cast<std::size_t>(options_.skipFields);
    // The skipped integers, the draw number and the most a draw holds: the
    // line's other integers are only counted.
    const FreeFormScan scan =
        ScanFreeFormNumbers(text, found_, skip + 1 + MaxNumbers);
    switch (lines_.Sort(text, found_, scan)) {
      case LineKind::Blank:
      case LineKind::Text:
        return;
      case LineKind::Heading:
        passedOver_.Add(line, found_.front().column,
                        HeadingNote(text, found_.front(), Record));
        return;
      case LineKind::Title:
        passedOver_.Add(line, 0, TitleNote(text, Record));
        return;
      case LineKind::Glued: {
        refusals_.CountDataLine();
        const FreeFormNumber& glued = *FindGluedNumber(found_);
        refusals_.Add(line, glued.column, GluedRefusal(text, glued));
        return;
      }
      case LineKind::Data:
        break;
    }
    refusals_.CountDataLine();
    if (scan.count <= skip) {
      refusals_.Add(line, 0,
                    "too few numbers: no draw number after " +
                        CountOf(skip, "skipped field", "skipped fields"),
                    "every draw line has no integer left after " +
                        names_.Option(Setting::SkipFields) + " " +
                        std::to_string(skip) + "; it passes over too many");
      return;
    }
    const std::span<const FreeFormNumber> numbers =
        std::span<const FreeFormNumber>(found_).subspan(skip + 1);
    if (!CheckCount(line, numbers, scan.count - skip - 1)) return;
    const FreeFormNumber& drawNumber = found_[skip];
    bool sound = CheckDrawNumber(line, drawNumber);
    faults_.clear();
    FindGroupFaults(numbers, Highest(), "", "draw", faults_);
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
  Outcome Finish(DrawHistory& history, ImportTally& tally) {
    Outcome outcome;
    if (!options_.anyOrder) CheckOrder();
    passedOver_.AddTo(outcome.messages);
    refusals_.AddTo(outcome.messages);
    if (!refusals_.Empty()) {
      outcome.refused = Refused::Files;
      return outcome;
    }
    if (draws_.empty()) {
      outcome.Refuse(Refused::Files, inputName_, 0, 0, "no draw lines");
      return outcome;
    }
    std::sort(draws_.begin(), draws_.end(),
              [](const ImportedDraw& a, const ImportedDraw& b) {
                return a.drawNumber < b.drawNumber;
              });
    std::size_t first = 0;
    if (draws_.size() > static_cast<std::size_t>(MaxDraws)) {
      if (options_.keepLast == 0) {
        outcome.Refuse(Refused::Files, inputName_, 0, 0,
                       CountOf(draws_.size(), "draw", "draws") +
                           "; a history holds at most " +
                           std::to_string(MaxDraws) + " (" +
                           names_.Option(Setting::Last) + " " +
                           std::to_string(MaxDraws) + " keeps the newest)");
        return outcome;
      }
    }
    if (options_.keepLast > 0 &&
        draws_.size() > static_cast<std::size_t>(options_.keepLast)) {
      first = draws_.size() - static_cast<std::size_t>(options_.keepLast);
    }
    history.numbersPerDraw = lines_.Count();
    history.drawCount = static_cast<std::int32_t>(draws_.size() - first);
    std::vector<NumberedDraw> kept;
    for (std::size_t r = first; r < draws_.size(); ++r) {
      const std::size_t row = r - first;
      history.drawNumber[row] = draws_[r].drawNumber;
      std::copy_n(draws_[r].numbers, MaxNumbers, history.drawnNumbers[row]);
      kept.push_back({draws_[r].drawNumber, draws_[r].line, draws_[r].column});
    }
    NoteDrawNumberGaps(inputName_, kept, outcome.messages);
    SetNumberRange(inputName_, options_.numberRange, names_, history,
                   outcome.messages);
    tally.linesRead = lines_.LinesRead();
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
      refusals_.Add(line, 0, "no drawn numbers after the draw number");
      return false;
    }
    if (drawn > static_cast<std::size_t>(MaxNumbers)) {
      refusals_.Add(line, 0,
                    CountOf(drawn, "drawn number", "drawn numbers") +
                        "; a draw holds at most " + std::to_string(MaxNumbers) +
                        ": " + ElsewhereAdvice());
      return false;
    }
    const auto expected = static_cast<std::size_t>(lines_.Count());
    if (drawn == expected) return true;
    const int column = drawn < expected ? 0 : numbers[expected].column;
    if (options_.numbersPerDraw == 0) {
      refusals_.Add(line, column,
                    OtherCountRefusal(drawn, lines_.LinesWithCount(),
                                      lines_.Count(), Record));
      return false;
    }
    refusals_.Add(
        line, column,
        std::string(drawn < expected ? "too few" : "too many") +
            " numbers: " + CountOf(drawn, "drawn number", "drawn numbers") +
            ", " + std::to_string(expected) + " expected",
        "every draw line holds another count of drawn numbers than " +
            std::to_string(expected) + ": " + names_.Option(Setting::Numbers) +
            " gives how many a draw has; " + ElsewhereAdvice());
    return false;
  }

  bool CheckDrawNumber(int line, const FreeFormNumber& number) {
    if (number.value < 1 || number.value > MaxDrawNumber) {
      refusals_.Add(line, number.column,
                    "draw number " + Excerpt(number.text) + " is outside 1.." +
                        std::to_string(MaxDrawNumber),
                    "every draw line starts with a draw number outside 1.." +
                        std::to_string(MaxDrawNumber) +
                        ", so the draw number is probably elsewhere: " +
                        ElsewhereAdvice());
      return false;
    }
    const auto [earlier, added] =
        firstLineOf_.try_emplace(static_cast<std::int32_t>(number.value), line);
    if (!added) {
      refusals_.Add(line, number.column,
                    "draw number " + Excerpt(number.text) +
                        " is also on line " + std::to_string(earlier->second));
      return false;
    }
    return true;
  }

  // Draw numbers that rise here and fall there are most likely some other
  // integer of the line: a drawn number, a day of the month.
  void CheckOrder() {
    int direction = 0;  // 1 rising, -1 falling, 0 not yet known
    for (std::size_t i = 1; i < draws_.size(); ++i) {
      const ImportedDraw& before = draws_[i - 1];
      const ImportedDraw& draw = draws_[i];
      const int step = draw.drawNumber > before.drawNumber ? 1 : -1;
      if (direction == 0) direction = step;
      if (step == direction) continue;
      refusals_.Add(
          draw.line, draw.column,
          "draw number " + std::to_string(draw.drawNumber) + " is " +
              (step > 0 ? "above " : "below ") +
              std::to_string(before.drawNumber) + " on line " +
              std::to_string(before.line) + ", though the draw numbers " +
              (step > 0 ? "fall" : "rise") +
              " before it: numbers that neither rise nor fall through the "
              "file are probably no draw numbers, and the draw number is "
              "elsewhere (" +
              ElsewhereAdvice() + "); " + names_.Option(Setting::AnyOrder) +
              " takes the draws in any order");
      return;
    }
  }

  int Highest() const {
    return options_.numberRange > 0 ? options_.numberRange : MaxFieldNumber;
  }

  std::string RangeHint() const {
    return "every draw line has a number outside 1.." +
           std::to_string(Highest()) + ": " + names_.Option(Setting::Range) +
           " gives the lottery's numbers; " + ElsewhereAdvice();
  }

  // What most likely went wrong when every draw line has the same fault.
  std::string ElsewhereAdvice() const {
    return names_.Option(Setting::SkipFields) +
           " passes over the integers before the draw number, and " +
           names_.Option(Setting::Columns) + " chooses the cells of a table";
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
};

}  // namespace

void SetNumberRange(std::string_view inputName, int numberRange,
                    const SettingNames& names, DrawHistory& history,
                    MessageList& messages) {
  history.numberRange = numberRange;
  if (numberRange > 0) return;
  std::int32_t highest = 0;
  for (int row = 0; row < history.drawCount; ++row) {
    const std::int32_t* numbers = history.drawnNumbers[row];
    highest =
        std::max(highest, *std::max_element(numbers, numbers + MaxNumbers));
  }
  history.numberRange = highest;
  messages.Add(inputName, 0, 0,
               "note: number range " + std::to_string(highest) +
                   " is the largest number drawn; " +
                   names.Option(Setting::Range) + " sets it");
}

Outcome ImportDraws(std::string_view inputName, std::string_view text,
                    const DrawImportOptions& options, const SettingNames& names,
                    DrawHistory& history, ImportTally* tally) {
  std::string storage;
  const std::string_view utf8 = InputAsUtf8(text, storage);
  DrawLineReader reader(inputName, utf8, options, names);
  ForEachLine(utf8, [&reader](int line, std::string_view lineText) {
    reader.Read(line, lineText);
  });
  ImportTally counted;
  Outcome outcome = reader.Finish(history, counted);
  if (tally != nullptr) *tally = counted;
  return outcome;
}

}  // namespace prognoz
