// The messages an import gives about the lines of its input, however many
// there are: the first MaxListedLines lines with messages are listed whole,
// in line order, and the rest are counted in one line; when every data line
// was refused for the same reason, one more line says what most likely went
// wrong and which option helps.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/message_list.h"
#include "files/import/table_fault.h"

namespace prognoz {

// Lines listed with their messages before the rest are only counted.
inline constexpr int MaxListedLines = 20;

class LineMessages {
 public:
  // What the lines with messages are, as the count of those not listed
  // says: "3 more lines refused", "3 more lines passed over".
  enum class Kind { Refused, PassedOver };

  // `file` names the input.
  LineMessages(std::string_view file, Kind kind);

  // Counts a line read as data (a draw or a combination), refused or not.
  void CountDataLine() { ++dataLines_; }

  // A message about `line` (from 1) at `column` (0: the whole line).
  // `hint` is what most likely went wrong, said once when every data line
  // has messages and all of them share this hint; empty when none applies.
  void Add(int line, int column, std::string text, std::string hint = {});
  // Each fault, placed as it is, with one hint for all of them.
  void Add(std::span<const TableFault> faults, std::string_view hint = {});

  // A message about the whole file that sums up what the lines' messages
  // show, given after them: it never refuses by itself.
  void AddClosing(std::string text);

  bool Empty() const { return entries_.empty(); }

  // Adds the messages of the first MaxListedLines lines, a line counting
  // the lines left out, the closing messages and the hint when it applies.
  void AddTo(MessageList& messages) const;

 private:
  struct Entry {
    int line = 0;
    int column = 0;
    std::string text;
    std::string hint;
  };

  // The hint every entry shares, when every data line has one; else empty.
  std::string_view SharedHint(int linesWithMessages) const;

  std::string file_;
  Kind kind_;
  int dataLines_ = 0;
  std::vector<Entry> entries_;        // in the order added
  std::vector<std::string> closing_;  // in the order added
};

}  // namespace prognoz
