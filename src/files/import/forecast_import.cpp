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

std::string RangeHint(int highest, const SettingNames& names) {
  return "every combination line has a number outside 1.." +
         std::to_string(highest) + ": " + names.Option(Setting::Range) +
         " gives the lottery's numbers";
}

class CombinationLineReader {
 public:
  CombinationLineReader(std::string_view inputName,
                        const ForecastImportOptions& options,
                        const SettingNames& names, ForecastSet& forecast)
      : inputName_(inputName),
        names_(names),
        highest_(options.numberRange > 0 ? options.numberRange
                                         : MaxFieldNumber),
        forecast_(forecast),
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
      refusals_.Add(
          line, fault.column, fault.text,
          fault.outsideRange ? RangeHint(highest_, names_) : std::string());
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

  // Completes the forecast's header, refusing the files when the input is
  // refused.
  Outcome Finish() {
    passedOver_.AddTo(outcome_.messages);
    refusals_.AddTo(outcome_.messages);
    if (!refusals_.Empty()) {
      outcome_.refused = Refused::Files;
      return outcome_;
    }
    if (count_ == 0) {
      outcome_.Refuse(Refused::Files, inputName_, 0, 0, "no combination lines");
      return outcome_;
    }
    if (!FitsInForecast(inputName_, static_cast<std::size_t>(count_),
                        outcome_.messages)) {
      outcome_.refused = Refused::Files;
      return outcome_;
    }
    forecast_.numbersPerCombination = static_cast<std::int32_t>(length_);
    forecast_.ignoredHeaderValue = 0;
    forecast_.combinationCount = count_;
    return outcome_;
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
    WarnOfUncomparedNumbers(inputName_, line, length_, outcome_.messages);
    return true;
  }

  std::string_view inputName_;
  const SettingNames& names_;
  int highest_;  // numbers run from 1 to this
  ForecastSet& forecast_;
  Outcome outcome_;  // the warning so far, then every message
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

Outcome ImportForecast(std::string_view inputName, std::string_view text,
                       const ForecastImportOptions& options,
                       const SettingNames& names, ForecastSet& forecast) {
  CombinationLineReader reader(inputName, options, names, forecast);
  ForEachLine(text, [&reader](int line, std::string_view lineText) {
    reader.Read(line, lineText);
  });
  return reader.Finish();
}

}  // namespace prognoz
