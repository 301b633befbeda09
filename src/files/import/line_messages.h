// The messages an import gives about the lines of its input, however many
// there are: the first MaxListedLines lines with messages are listed whole,
// in line order, and the rest are counted in one line; when every data line
// was refused for the same reason, one more line says what most likely went
// wrong and which option helps. Only the messages listed are kept, so a
// file refused on every line takes no more memory than one refused on a
// few.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/message_list.h"
#include "files/base/table_fault.h"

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
  // Leaves the hint out, when a closing message says better what is wrong.
  void DropHint() { hintShared_ = false; }

  bool Empty() const { return linesWithMessages_ == 0; }

  // Adds the messages of the first MaxListedLines lines, a line counting
  // the lines left out, the closing messages and the hint when it applies.
  void AddTo(MessageList& messages) const;

 private:
  struct Entry {
    int line = 0;
    int column = 0;
    std::string text;
  };

  // Counts `line` among the lines with messages, once.
  void MarkLine(int line);
  // Keeps `entry` when its line is among the first MaxListedLines lines
  // with messages so far, dropping those of a later line it displaces.
  void Keep(Entry entry);
  // The hint every message shares, when every data line has one; else
  // empty.
  std::string_view SharedHint() const;

  std::string file_;
  Kind kind_;
  int dataLines_ = 0;
  // The messages of the first MaxListedLines lines with messages, in the
  // order added.
  std::vector<Entry> entries_;
  int keptLines_ = 0;               // the lines entries_ holds messages of
  int lastKept_ = -1;               // the latest of them
  std::vector<bool> withMessages_;  // per line from 0, whether it has one
  int linesWithMessages_ = 0;
  std::string hint_;                  // the hint of the first message
  bool hintShared_ = true;            // every message so far had hint_
  std::vector<std::string> closing_;  // in the order added
};

}  // namespace prognoz
