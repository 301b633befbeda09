#include "files/import/forecast_import.h"

#include <algorithm>
#include <string>
#include <vector>

#include "check/check_tables.h"
#include "files/import/free_form_numbers.h"
#include "files/import/line_messages.h"
#include "input/input_layouts.h"
#include "input/number_rules.h"

namespace prognoz {
namespace {

std::string RangeHint(int highest) {
  return "every combination line has a number outside 1.." +
         std::to_string(highest) + ": --range gives the lottery's numbers";
}

class CombinationLineReader {
 public:
  CombinationLineReader(std::string_view inputName,
                        const ForecastImportOptions& options,
                        ForecastSet& forecast, MessageList& messages)
      : inputName_(inputName),
        highest_(options.numberRange > 0 ? options.numberRange
                                         : MaxFieldNumber),
        forecast_(forecast),
        messages_(messages),
        refusals_(inputName, "more lines refused"),
        passedOver_(inputName, "more lines passed over") {}

  void Read(int line, std::string_view text) {
    if (stopped_) return;
    ScanFreeFormNumbers(text, found_);
    if (found_.empty()) return;  // a heading or an empty line
    if (const FreeFormNumber* glued = FindGluedNumber(found_)) {
      passedOver_.Add(line, glued->column,
                      GluedNote(text, *glued, "combination"));
      return;
    }
    refusals_.CountDataLine();
    if (length_ == 0 && !TakeLength(line)) return;
    if (found_.size() != length_) {
      const bool few = found_.size() < length_;
      refusals_.Add(line, few ? 0 : found_[length_].column,
                    std::string(few ? "too few" : "too many") +
                        " numbers: " + std::to_string(found_.size()) + ", " +
                        std::to_string(length_) + " as on line " +
                        std::to_string(firstLine_));
      return;
    }
    faults_.clear();
    FindGroupFaults(found_, highest_, "", "combination", faults_);
    for (const NumberFault& fault : faults_) {
      refusals_.Add(line, fault.column, fault.text,
                    fault.outsideRange ? RangeHint(highest_) : std::string());
    }
    if (!faults_.empty()) return;
    // Past the capacity the combinations are only counted, for the message.
    if (count_ < MaxCombinations) {
      for (std::size_t j = 0; j < length_; ++j) {
        forecast_.combinations[count_][j] =
            static_cast<std::int32_t>(found_[j].value);
      }
    }
    ++count_;
  }

  // Completes the forecast's header; false when the input is refused.
  bool Finish() {
    passedOver_.AddTo(messages_);
    refusals_.AddTo(messages_);
    if (!refusals_.Empty()) return false;
    if (count_ == 0) {
      messages_.Add(inputName_, 0, 0, "no combination lines");
      return false;
    }
    if (!FitsInForecast(inputName_, static_cast<std::size_t>(count_),
                        messages_)) {
      return false;
    }
    forecast_.numbersPerCombination = static_cast<std::int32_t>(length_);
    forecast_.ignoredHeaderValue = 0;
    forecast_.combinationCount = count_;
    return true;
  }

 private:
  // The first combination decides the length of all of them.
  bool TakeLength(int line) {
    if (found_.size() > static_cast<std::size_t>(MaxNumbers)) {
      refusals_.Add(line, 0,
                    CountOf(found_.size(), "number", "numbers") +
                        "; a combination holds at most " +
                        std::to_string(MaxNumbers));
      // The other lines have no length to be judged by.
      stopped_ = true;
      return false;
    }
    length_ = found_.size();
    firstLine_ = line;
    WarnOfUncomparedNumbers(inputName_, line, length_, messages_);
    return true;
  }

  std::string_view inputName_;
  int highest_;  // numbers run from 1 to this
  ForecastSet& forecast_;
  MessageList& messages_;
  LineMessages refusals_;
  LineMessages passedOver_;            // lines taken for text
  std::size_t length_ = 0;             // M, once known
  int firstLine_ = 0;                  // the line M was taken from
  int count_ = 0;                      // sound combinations
  bool stopped_ = false;               // M could not be taken; lines not read
  std::vector<FreeFormNumber> found_;  // the current line's integers
  std::vector<NumberFault> faults_;    // the current combination's
};

}  // namespace

bool FitsInForecast(std::string_view inputName, std::size_t count,
                    MessageList& messages) {
  if (count <= static_cast<std::size_t>(MaxCombinations)) return true;
  messages.Add(inputName, 0, 0,
               std::to_string(count) +
                   " combinations; a forecast holds at most " +
                   std::to_string(MaxCombinations));
  return false;
}

void WarnOfUncomparedNumbers(std::string_view inputName, int line,
                             std::size_t length, MessageList& messages) {
  if (length <= static_cast<std::size_t>(MaxComparedNumbers)) return;
  messages.Add(inputName, line, 0,
               "warning: " + CountOf(length, "number", "numbers") +
                   " per combination; prognoz compares only the first " +
                   std::to_string(MaxComparedNumbers));
}

bool ImportForecast(std::string_view inputName, std::string_view text,
                    const ForecastImportOptions& options, ForecastSet& forecast,
                    MessageList& messages) {
  CombinationLineReader reader(inputName, options, forecast, messages);
  ForEachLine(text, [&reader](int line, std::string_view lineText) {
    reader.Read(line, lineText);
  });
  return reader.Finish();
}

}  // namespace prognoz
