/*
 * Turns free-form text into a forecast, one combination per line. ImportForecast opens the text
 * and hands its lines in order to a CombinationLineReader, whose constructor has already gone
 * through the whole text once to settle how many numbers a combination has. Sound lines are
 * written straight into the caller's forecast, while refusals and notes gather beside them; a
 * refused line does not stop the reading. Finish comes last and only once: it decides whether the
 * input stands and fills in the forecast's header. The two functions at the end also serve the
 * table mode.
 */
#include "files/import/forecast_import.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "files/base/number_rules.h"
#include "files/base/translation.h"
#include "files/import/free_form_lines.h"
#include "files/import/free_form_numbers.h"
#include "files/import/line_messages.h"
#include "files/import/text_rules.h"
#include "input/layouts.h"
#include "input/tables.h"

namespace prognoz {
namespace {

std::string RangeHint(int highest, const SettingNames& names) {
  return Message(
      "every combination line has a number outside 1..%1$d: "
      "%2$s gives the lottery's numbers",
      highest, names.Option(Setting::Range));
}

// Holds a reference to the forecast and to the names and a view of the input's name, so all three
// must outlive the reader. The combinations go into the forecast while lines are still being read;
// until Finish succeeds its rows may be filled, but its header is not set.
class CombinationLineReader {
 public:
  CombinationLineReader(std::string_view inputName, std::string_view text,
                        const ForecastImportOptions& options,
                        const SettingNames& names, ForecastSet& forecast,
                        std::string tableHint)
      : inputName_(inputName),
        names_(names),
        highest_(options.numberRange > 0 ? options.numberRange
                                         : MaxFieldNumber),
        given_(options.numbersPerCombination),
        forecast_(forecast),
        lines_(text, 0, options.numbersPerCombination, Labels),
        refusals_(inputName, LineMessages::Kind::Refused),
        passedOver_(inputName, LineMessages::Kind::PassedOver),
        tableHint_(std::move(tableHint)) {
    // Anything added here refuses the input in Finish, even when each line then reads well.
    RefuseIllFormedBytes(text, refusals_);
  }

  // A line becomes a combination only after passing every step in turn: sorted as data, as long as
  // the others, without a faulty number. The scan takes the same Labels as the constructor's count
  // of the lines; otherwise `1) 5 12 19 23 31 40` could count as six numbers there and seven here.
  void Read(int line, std::string_view text) {
    // The most a combination holds; the line's other integers are only
    // counted.
    const FreeFormScan scan =
        ScanFreeFormNumbers(text, found_, MaxNumbers, Labels);
    // False covers both lines passed over and lines refused for a glued letter; TakeData has
    // already put down what there is to say of them.
    if (!lines_.TakeData(line, text, found_, scan, Record, refusals_,
                         passedOver_)) {
      return;
    }
    // Stands after TakeData, so labels on titles and headings are not counted. Only the first
    // label is kept, as the example the note in Finish quotes; the rest raise the count.
    if (scan.labelled && labelLines_++ == 0) {
      firstLabel_ = {line, scan.label.column, std::string(scan.label.text)};
    }
    // Once this passes, found_ holds the whole line, no more than MaxNumbers integers, so the copy
    // below stays within one row.
    if (!CheckCount(line, scan.count)) return;
    faults_.clear();
    FindGroupFaults(found_, highest_, RangeOrigin::Given,
                    GroupKind::Combination, faults_);
    // One line may give several refusals. Only a number outside the range brings the hint about
    // the range option; other faults bring an empty one.
    for (const NumberFault& fault : faults_) {
      refusals_.Add(
          line, fault.column, fault.text,
          fault.outsideRange ? RangeHint(highest_, names_) : std::string());
    }
    // A faulty line is dropped whole and takes no row, so the rows filled stay without gaps.
    if (!faults_.empty()) return;
    // Past the capacity the combinations are only counted, for the message.
    if (count_ < MaxCombinations) {
      for (std::size_t j = 0; j < found_.size(); ++j) {
        forecast_.combinations[count_][j] =
            static_cast<std::int32_t>(found_[j].value);
      }
    }
    // This is both the next free row and the total. With every row filled it equals
    // MaxCombinations; one more sound line is not stored but makes it MaxCombinations + 1, which
    // FitsInForecast refuses in Finish.
    ++count_;
  }

  // Completes the forecast's header, refusing the files when the input is
  // refused.
  Status Finish(ImportTally& tally) {
    // The hint that the text looks like a table is of use only when something was refused;
    // otherwise it is dropped without a word.
    if (!refusals_.Empty() && !tableHint_.empty()) {
      refusals_.AddClosing(std::move(tableHint_));
    }
    if (labelLines_ > 0) {
      // TRANSLATORS: "note: 12 lines start with a label, such as \"1\" on
      // this line: passed over, not read as a number".
      messages_.Add(
          inputName_, firstLabel_.line, firstLabel_.column,
          PluralMessage("note: %1$d line starts with a label, %2$s on this "
                        "line: passed over, not read as a number",
                        "note: %1$d lines start with a label, such as %2$s "
                        "on this line: passed over, not read as a number",
                        labelLines_, labelLines_, Quoted(firstLabel_.text)));
    }
    passedOver_.AddTo(messages_);
    refusals_.AddTo(messages_);
    // Asked before the count, so an input whose combination lines were all refused is told why,
    // not that it has none.
    if (!refusals_.Empty()) return WithMessages(Fault::FilesRefused, messages_);
    if (count_ == 0) {
      messages_.Add(inputName_, 0, 0, Message("no combination lines"));
      return WithMessages(Fault::FilesRefused, messages_);
    }
    if (!FitsInForecast(inputName_, static_cast<std::size_t>(count_),
                        messages_)) {
      return WithMessages(Fault::FilesRefused, messages_);
    }
    // Reached only when the input is accepted, so a refused one never gets a valid-looking header.
    forecast_.numbersPerCombination = lines_.Count();
    forecast_.ignoredHeaderValue = 0;
    forecast_.combinationCount = count_;
    tally.linesRead = lines_.LinesRead();
    tally.recordsRead = count_;
    // Nothing was refused at this point, so every line read that is no combination was passed
    // over: 12 lines that are not blank with 10 combinations give 2.
    tally.linesPassedOver = tally.linesRead - count_;
    return WithMessages(Fault::None, messages_);
  }

 private:
  static constexpr FreeFormRecord Record = FreeFormRecord::Combination;
  // A numbered list's numbers are no numbers of its combinations.
  static constexpr LineLabel Labels = LineLabel::PassedOver;

  // Whether the line's `held` numbers, the first MaxNumbers of them kept,
  // are as many as the file's combinations hold.
  bool CheckCount(int line, std::size_t held) {
    // Has to be tested first: found_ keeps only MaxNumbers integers, so with a length of
    // MaxNumbers the look-up of found_[length] below would run past its end.
    if (held > static_cast<std::size_t>(MaxNumbers)) {
      refusals_.Add(
          line, 0,
          PluralMessage("%1$d number; a combination holds at most %2$d",
                        "%1$d numbers; a combination holds at most %2$d",
                        static_cast<std::int64_t>(held), held, MaxNumbers));
      return false;
    }
    const auto length = static_cast<std::size_t>(lines_.Count());
    if (held == length) {
      // The length is the same for the whole file, so the warning is given once, at the first line
      // that has it.
      if (firstLine_ == 0) {
        firstLine_ = line;
        WarnOfUncomparedNumbers(inputName_, line, length, messages_);
      }
      return true;
    }
    // A short line has no number to point at, hence column 0. A long one is pointed at its first
    // number too many: with a length of 6 and 8 numbers held, that is found_[6], the seventh.
    const int column = held < length ? 0 : found_[length].column;
    // Without a given count the length came from the lines themselves, so the refusal sets this
    // line against those that hold it. With one, it names the option instead.
    if (given_ == 0) {
      refusals_.Add(line, column,
                    OtherCountRefusal(held, lines_.LinesWithCount(),
                                      lines_.Count(), Record));
      return false;
    }
    const std::string& option = names_.Option(Setting::Numbers);
    const auto n = static_cast<std::int64_t>(held);
    refusals_.Add(
        line, column,
        held < length ? PluralMessage("too few numbers: %1$d number in the "
                                      "combination, %2$s asks for %3$d",
                                      "too few numbers: %1$d numbers in the "
                                      "combination, %2$s asks for %3$d",
                                      n, held, option, length)
                      : PluralMessage("too many numbers: %1$d number in the "
                                      "combination, %2$s asks for %3$d",
                                      "too many numbers: %1$d numbers in the "
                                      "combination, %2$s asks for %3$d",
                                      n, held, option, length),
        // TRANSLATORS: "every combination line holds another count of
        // numbers than 6: --numbers gives how many a combination has".
        Message("every combination line holds another count of numbers "
                "than %1$d: %2$s gives how many a combination has",
                length, option));
    return false;
  }

  // A line's label, as the note on them names the first.
  struct Label {
    int line = 0;
    int column = 0;
    std::string text;
  };

  std::string_view inputName_;
  const SettingNames& names_;
  int highest_;  // numbers run from 1 to this
  int given_;    // the numbers per combination given; 0: as most lines
  ForecastSet& forecast_;
  MessageList messages_;  // the warning so far, then every message
  FreeFormLines lines_;
  LineMessages refusals_;
  LineMessages passedOver_;  // lines taken for text
  int firstLine_ = 0;        // the first combination's line
  int labelLines_ = 0;       // data lines with a label
  Label firstLabel_;         // the first of their labels
  std::string tableHint_;    // what closes the refusals of a table's lines
  int count_ = 0;            // sound combinations
  std::vector<FreeFormNumber> found_;  // the current line's integers
  std::vector<NumberFault> faults_;    // the current combination's
};

}  // namespace

// Finish asks this after storing what fits, while ImportForecastTable must ask before it copies.
// Exactly MaxCombinations still fit.
bool FitsInForecast(std::string_view inputName, std::size_t count,
                    MessageList& messages) {
  if (count <= static_cast<std::size_t>(MaxCombinations)) return true;
  messages.Add(
      inputName, 0, 0,
      PluralMessage("%1$d combination; a forecast holds at most %2$d",
                    "%1$d combinations; a forecast holds at most %2$d",
                    static_cast<std::int64_t>(count), count, MaxCombinations));
  return false;
}

void WarnOfUncomparedNumbers(std::string_view inputName, int line,
                             std::size_t length, MessageList& messages) {
  // A length equal to MaxComparedNumbers is compared in full and gives no warning.
  if (length <= static_cast<std::size_t>(MaxComparedNumbers)) return;
  messages.Add(
      inputName, line, 0,
      PluralMessage("warning: %1$d number per combination; prognoz compares "
                    "only the first %2$d",
                    "warning: %1$d numbers per combination; prognoz "
                    "compares only the first %2$d",
                    static_cast<std::int64_t>(length), length,
                    MaxComparedNumbers));
}

ImportedForecast ImportForecast(std::string_view inputName,
                                std::string_view text,
                                const ForecastImportOptions& options,
                                const SettingNames& names) {
  ImportedForecast imported;
  // Lives as long as the reader because the UTF-8 text may be a view into it.
  std::string storage;
  FreeFormInput input = OpenFreeForm(inputName, text, names, storage);
  // Refused before any line is read, so the forecast stays untouched.
  if (input.refused) {
    imported.outcome = std::move(*input.refused);
    return imported;
  }
  CombinationLineReader reader(inputName, input.utf8, options, names,
                               *imported.forecast, std::move(input.hint));
  ForEachLine(input.utf8, [&reader](int line, std::string_view lineText) {
    reader.Read(line, lineText);
  });
  imported.outcome = reader.Finish(imported.tally);
  return imported;
}

}  // namespace prognoz
