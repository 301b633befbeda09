/*
 * Turns free-form text into a draw history in two stages. Lines are read one at a time, checked
 * and collected as draws; once the text ends, the draws are sorted, cut to the newest ones and
 * copied into the history. A refused line does not stop the reading, so that later faults are
 * reported too, but it keeps the history from being filled. The exception is a first draw line
 * that cannot settle the count of numbers per draw: nothing after it is read.
 */
#include "files/draw_import.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/free_form_numbers.h"
#include "files/number_rules.h"

namespace prognoz {
namespace {

// Entries past the draw's count of numbers stay zero, so the whole array can be copied and
// searched for its maximum.
struct ImportedDraw {
  std::int32_t drawNumber = 0;
  std::int32_t numbers[MaxNumbers] = {};
};

class DrawLineReader {
 public:
  DrawLineReader(std::string_view inputName, const DrawImportOptions& options,
                 MessageList& messages)
      : inputName_(inputName),
        options_(options),
        messages_(messages),
        numbersPerDraw_(options.numbersPerDraw) {}

  void Read(int line, std::string_view text) {
    if (stopped_) return;
    ScanFreeFormNumbers(text, found_);
    if (found_.empty()) return;  // a heading or an empty line
    const LinePlace place{inputName_, line};
    const std::size_t skip = static_cast<std::size_t>(options_.skipFields);
    // With three skipped fields a line needs at least four integers: indices 0 to 2 are passed
    // over and index 3 is the draw number.
    if (found_.size() <= skip) {
      Refuse(place, 0,
             "too few numbers: no draw number after " +
                 CountOf(skip, "skipped field", "skipped fields"));
      return;
    }
    const std::span<const FreeFormNumber> numbers =
        std::span<const FreeFormNumber>(found_).subspan(skip + 1);
    // Zero means that no count was given and no earlier line has set one, so this line decides it
    // for itself and the rest.
    if (numbersPerDraw_ == 0 && !TakeNumbersPerDraw(place, numbers.size())) {
      return;
    }
    const auto expected = static_cast<std::size_t>(numbersPerDraw_);
    if (numbers.size() != expected) {
      const bool few = numbers.size() < expected;
      // A surplus is reported at the first number too many; a shortage has no number to point at,
      // hence column 0.
      Refuse(place, few ? 0 : numbers[expected].column,
             std::string(few ? "too few" : "too many") + " numbers: " +
                 CountOf(numbers.size(), "drawn number", "drawn numbers") +
                 ", " + std::to_string(expected) + " expected");
      return;
    }
    const FreeFormNumber& drawNumber = found_[skip];
    bool sound = CheckDrawNumber(place, drawNumber);
    // The call stands before `&& sound` so that the drawn numbers are checked, and their faults
    // reported, even when the draw number was already refused.
    sound =
        CheckGroupNumbers(numbers, Highest(), "", "draw", place, messages_) &&
        sound;
    // The checks above add their own messages without marking the input as refused, so it is done
    // here.
    if (!sound) {
      refused_ = true;
      return;
    }
    ImportedDraw& draw = draws_.emplace_back();
    draw.drawNumber = static_cast<std::int32_t>(drawNumber.value);
    for (std::size_t j = 0; j < numbers.size(); ++j) {
      draw.numbers[j] = static_cast<std::int32_t>(numbers[j].value);
    }
  }

  // Puts the draws read into `history`; false when the input is refused.
  bool Finish(DrawHistory& history) {
    if (refused_) return false;
    if (draws_.empty()) {
      messages_.Add(inputName_, 0, 0, "no draw lines");
      return false;
    }
    // Draw numbers are unique by now, as a repeated one refuses the input, so the order is fully
    // determined.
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
    // The newest draws are at the end after sorting: of 10 draws with keepLast 3, first becomes 7
    // and rows 7 to 9 go to 0 to 2.
    if (options_.keepLast > 0 &&
        draws_.size() > static_cast<std::size_t>(options_.keepLast)) {
      first = draws_.size() - static_cast<std::size_t>(options_.keepLast);
    }
    history.numbersPerDraw = numbersPerDraw_;
    history.drawCount = static_cast<std::int32_t>(draws_.size() - first);
    std::int32_t highestDrawn = 0;
    for (std::size_t r = first; r < draws_.size(); ++r) {
      const std::size_t row = r - first;
      history.drawNumber[row] = draws_[r].drawNumber;
      std::copy_n(draws_[r].numbers, MaxNumbers, history.drawnNumbers[row]);
      highestDrawn = std::max(
          highestDrawn,
          *std::max_element(draws_[r].numbers, draws_[r].numbers + MaxNumbers));
    }
    history.numberRange = options_.numberRange;
    // Only the draws kept count towards the highest number, so one in a draw cut off by keepLast
    // does not widen the range.
    if (history.numberRange == 0) {
      history.numberRange = highestDrawn;
      messages_.Add(inputName_, 0, 0,
                    "note: number range " + std::to_string(highestDrawn) +
                        " is the largest number drawn; --range sets it");
    }
    return true;
  }

 private:
  // The first draw line decides how many numbers every draw has.
  bool TakeNumbersPerDraw(const LinePlace& place, std::size_t drawn) {
    if (drawn == 0) {
      Refuse(place, 0, "no drawn numbers after the draw number");
    } else if (drawn > static_cast<std::size_t>(MaxNumbers)) {
      Refuse(place, 0,
             CountOf(drawn, "drawn number", "drawn numbers") +
                 "; a draw holds at most " + std::to_string(MaxNumbers));
    } else {
      numbersPerDraw_ = static_cast<int>(drawn);
      return true;
    }
    // The other lines cannot be judged without the count.
    stopped_ = true;
    return false;
  }

  bool CheckDrawNumber(const LinePlace& place, const FreeFormNumber& number) {
    if (number.value < 1 || number.value > MaxDrawNumber) {
      messages_.Add(place.file, place.line, number.column,
                    "draw number " + std::string(number.text) +
                        " is outside 1.." + std::to_string(MaxDrawNumber));
      return false;
    }
    // The first line to use a draw number stays on record, even if its drawn numbers are refused
    // afterwards; each later repeat is reported against that line.
    const auto [earlier, added] = firstLineOf_.try_emplace(
        static_cast<std::int32_t>(number.value), place.line);
    if (!added) {
      messages_.Add(place.file, place.line, number.column,
                    "draw number " + std::string(number.text) +
                        " is also on line " + std::to_string(earlier->second));
      return false;
    }
    return true;
  }

  // Without a given range, numbers up to MaxFieldNumber are accepted here, and Finish sets the
  // range from what was drawn.
  int Highest() const {
    return options_.numberRange > 0 ? options_.numberRange : MaxFieldNumber;
  }

  void Refuse(const LinePlace& place, int column, const std::string& text) {
    messages_.Add(place.file, place.line, column, text);
    refused_ = true;
  }

  std::string_view inputName_;
  // Held by reference, like the messages, so both must outlive the reader.
  const DrawImportOptions& options_;
  MessageList& messages_;
  int numbersPerDraw_;                 // K, once known
  bool refused_ = false;               // some line was refused
  bool stopped_ = false;               // K could not be taken; lines not read
  std::vector<FreeFormNumber> found_;  // the current line's integers
  std::vector<ImportedDraw> draws_;    // sound draws, in input order
  std::unordered_map<std::int32_t, int> firstLineOf_;  // draw number's line
};

}  // namespace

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
