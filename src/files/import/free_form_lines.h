// How draws and forecast sort the lines of free-form text: which are data,
// which are text passed over with a note (a heading whose digits touch
// letters, a title before the data), which are refused for a letter glued
// to a number, and how many numbers a data line holds.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/refusal.h"
#include "files/import/free_form_numbers.h"
#include "files/import/setting_names.h"

namespace prognoz {

class LineMessages;

// What a line of free-form text is read as.
enum class FreeFormRecord { Draw, Combination };

// What a line is to the import.
enum class LineKind {
  Blank,    // nothing but blanks: neither read nor passed over
  Text,     // no digits: passed over without a word
  Heading,  // every integer touches a letter (`Nr1 Nr2`): passed over, noted
  Glued,    // some integers touch a letter (`1O 20 30`): refused
  Title,    // before the first data line, with letters and another count
            // than the file's (or the file's, when no other line of it has
            // letters), none of its integers touching a letter: passed
            // over, noted
  Data      // read as a record; its count may still be wrong
};

class FreeFormLines {
 public:
  // Reads the UTF-8 `text`, which must outlive this, once for the count of
  // numbers its data lines
  // hold: `given` when it is not 0, else the count most of them hold
  // within 1..MaxNumbers (a tie goes to the larger), lines with a letter
  // glued to a number left out, as they are refused. On each line `lead`
  // integers (skipped fields, the draw number) stand before the numbers,
  // and `labels` says whether the lines' labels are integers.
  FreeFormLines(std::string_view text, std::size_t lead, int given,
                LineLabel labels);

  // The file's count; 0 when no line holds one.
  int Count() const { return count_; }
  // How many lines hold the file's count.
  int LinesWithCount() const { return linesWithCount_; }
  // Lines holding something other than blanks.
  int LinesRead() const { return linesRead_; }

  // What `line` is, `numbers` the integers kept of it by the scan that
  // found `scan`; called for each line in file order, since a title stands
  // before the first data line.
  LineKind Sort(std::string_view line, std::span<const FreeFormNumber> numbers,
                const FreeFormScan& scan);

  // Sorts `line`, number `lineNumber`, as Sort does and says what it is
  // when it is no data: a heading or a title gets a note in `passedOver`, a
  // glued line a refusal in `refusals`, which counts it, like a data line,
  // among its data lines. Returns whether the line is data to read.
  bool TakeData(int lineNumber, std::string_view line,
                std::span<const FreeFormNumber> numbers,
                const FreeFormScan& scan, FreeFormRecord record,
                LineMessages& refusals, LineMessages& passedOver);

 private:
  // Of the lines of the file's count, those that hold letters, counted
  // the first time a title may have the file's count.
  int LetteredWithCount();

  std::string_view text_;
  std::size_t lead_;
  LineLabel labels_;
  int count_ = 0;
  int linesWithCount_ = 0;
  int letteredWithCount_ = -1;  // of them, those holding letters; -1: not
                                // counted yet
  int linesRead_ = 0;
  bool dataStarted_ = false;  // a line of the file's count has been sorted
};

// The refusal of a data line of `held` numbers where the `others` lines of
// the file's count hold `count` each.
std::string OtherCountRefusal(std::size_t held, int others, int count,
                              FreeFormRecord record);

// The free-form input `text` of `inputName` made ready for its line reader:
// its UTF-8 (decoded into `storage` when it was in a code page) and the
// table hint its first lines call for; or its refusal, when it is no
// free-form text (RefuseAsFreeForm) or a table with dates, whose dates
// would be passed over and its draw numbers guessed.
struct FreeFormInput {
  std::optional<Status> refused;
  std::string_view utf8;
  std::string hint;
};
FreeFormInput OpenFreeForm(std::string_view inputName, std::string_view text,
                           const SettingNames& names, std::string& storage);

// Whether `line` holds nothing but blanks (and the CR of a CR LF).
bool IsBlankLine(std::string_view line);

}  // namespace prognoz
