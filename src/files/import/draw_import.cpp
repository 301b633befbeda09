#include "files/import/draw_import.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/import/free_form_numbers.h"
#include "files/import/line_messages.h"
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

// What most likely went wrong when every draw line has the same fault.
constexpr std::string_view ElsewhereAdvice =
    "--skip-fields passes over the integers before the draw number, and "
    "--columns chooses the cells of a table";

class DrawLineReader {
 public:
  DrawLineReader(std::string_view inputName, const DrawImportOptions& options,
                 MessageList& messages)
      : inputName_(inputName),
        options_(options),
        messages_(messages),
        refusals_(inputName, "more lines refused"),
        passedOver_(inputName, "more lines passed over"),
        numbersPerDraw_(options.numbersPerDraw) {}

  void Read(int line, std::string_view text) {
    if (stopped_) return;
    ScanFreeFormNumbers(text, found_);
    if (found_.empty()) return;  // a heading or an empty line
    if (const FreeFormNumber* glued = FindGluedNumber(found_)) {
      passedOver_.Add(line, glued->column, GluedNote(text, *glued, "draw"));
      return;
    }
    refusals_.CountDataLine();
    const std::size_t skip = static_cast<std::size_t>(options_.skipFields);
    if (found_.size() <= skip) {
      refusals_.Add(line, 0,
                    "too few numbers: no draw number after " +
                        CountOf(skip, "skipped field", "skipped fields"),
                    "every draw line has no integer left after --skip-fields " +
                        std::to_string(skip) + "; it passes over too many");
      return;
    }
    const std::span<const FreeFormNumber> numbers =
        std::span<const FreeFormNumber>(found_).subspan(skip + 1);
    if (numbersPerDraw_ == 0 && !TakeNumbersPerDraw(line, numbers.size())) {
      return;
    }
    const auto expected = static_cast<std::size_t>(numbersPerDraw_);
    if (numbers.size() != expected) {
      const bool few = numbers.size() < expected;
      refusals_.Add(
          line, few ? 0 : numbers[expected].column,
          std::string(few ? "too few" : "too many") + " numbers: " +
              CountOf(numbers.size(), "drawn number", "drawn numbers") + ", " +
              std::to_string(expected) + " expected",
          "every draw line holds another count of drawn numbers than " +
              std::to_string(expected) + ": --numbers gives how many a draw " +
              "has; " + std::string(ElsewhereAdvice));
      return;
    }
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

  // Puts the draws read into `history`; false when the input is refused.
  bool Finish(DrawHistory& history) {
    if (!options_.anyOrder) CheckOrder();
    passedOver_.AddTo(messages_);
    refusals_.AddTo(messages_);
    if (!refusals_.Empty()) return false;
    if (draws_.empty()) {
      messages_.Add(inputName_, 0, 0, "no draw lines");
      return false;
    }
    std::sort(draws_.begin(), draws_.end(),
              [](const ImportedDraw& a, const ImportedDraw& b) {
                return a.drawNumber < b.drawNumber;
              });
    std::size_t first = 0;
    if (draws_.size() > static_cast<std::size_t>(MaxDraws)) {
      if (options_.keepLast == 0) {
        messages_.Add(inputName_, 0, 0,
                      CountOf(draws_.size(), "draw", "draws") +
                          "; a history holds at most " +
                          std::to_string(MaxDraws) + " (--last " +
                          std::to_string(MaxDraws) + " keeps the newest)");
        return false;
      }
    }
    if (options_.keepLast > 0 &&
        draws_.size() > static_cast<std::size_t>(options_.keepLast)) {
      first = draws_.size() - static_cast<std::size_t>(options_.keepLast);
    }
    history.numbersPerDraw = numbersPerDraw_;
    history.drawCount = static_cast<std::int32_t>(draws_.size() - first);
    for (std::size_t r = first; r < draws_.size(); ++r) {
      const std::size_t row = r - first;
      history.drawNumber[row] = draws_[r].drawNumber;
      std::copy_n(draws_[r].numbers, MaxNumbers, history.drawnNumbers[row]);
    }
    SetNumberRange(inputName_, options_.numberRange, history, messages_);
    return true;
  }

 private:
  // The first draw line decides how many numbers every draw has.
  bool TakeNumbersPerDraw(int line, std::size_t drawn) {
    if (drawn == 0) {
      refusals_.Add(line, 0, "no drawn numbers after the draw number");
    } else if (drawn > static_cast<std::size_t>(MaxNumbers)) {
      refusals_.Add(line, 0,
                    CountOf(drawn, "drawn number", "drawn numbers") +
                        "; a draw holds at most " + std::to_string(MaxNumbers) +
                        ": " + std::string(ElsewhereAdvice));
    } else {
      numbersPerDraw_ = static_cast<int>(drawn);
      return true;
    }
    // The other lines cannot be judged without the count.
    stopped_ = true;
    return false;
  }

  bool CheckDrawNumber(int line, const FreeFormNumber& number) {
    if (number.value < 1 || number.value > MaxDrawNumber) {
      refusals_.Add(line, number.column,
                    "draw number " + std::string(number.text) +
                        " is outside 1.." + std::to_string(MaxDrawNumber),
                    "every draw line starts with a draw number outside 1.." +
                        std::to_string(MaxDrawNumber) +
                        ", so the draw number is probably elsewhere: " +
                        std::string(ElsewhereAdvice));
      return false;
    }
    const auto [earlier, added] =
        firstLineOf_.try_emplace(static_cast<std::int32_t>(number.value), line);
    if (!added) {
      refusals_.Add(line, number.column,
                    "draw number " + std::string(number.text) +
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
              std::string(ElsewhereAdvice) +
              "); --any-order takes the draws in any order");
      return;
    }
  }

  int Highest() const {
    return options_.numberRange > 0 ? options_.numberRange : MaxFieldNumber;
  }

  std::string RangeHint() const {
    return "every draw line has a number outside 1.." +
           std::to_string(Highest()) +
           ": --range gives the lottery's numbers; " +
           std::string(ElsewhereAdvice);
  }

  std::string_view inputName_;
  const DrawImportOptions& options_;
  MessageList& messages_;
  LineMessages refusals_;
  LineMessages passedOver_;            // lines taken for text, not draws
  int numbersPerDraw_;                 // K, once known
  bool stopped_ = false;               // K could not be taken; lines not read
  std::vector<FreeFormNumber> found_;  // the current line's integers
  std::vector<NumberFault> faults_;    // the current draw's
  std::vector<ImportedDraw> draws_;    // sound draws, in input order
  std::unordered_map<std::int32_t, int> firstLineOf_;  // draw number's line
};

}  // namespace

void SetNumberRange(std::string_view inputName, int numberRange,
                    DrawHistory& history, MessageList& messages) {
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
                   " is the largest number drawn; --range sets it");
}

bool ImportDraws(std::string_view inputName, std::string_view text,
                 const DrawImportOptions& options, DrawHistory& history,
                 MessageList& messages) {
  DrawLineReader reader(inputName, options, messages);
  ForEachLine(text, [&reader](int line, std::string_view lineText) {
    reader.Read(line, lineText);
  });
  return reader.Finish(history);
}

}  // namespace prognoz
