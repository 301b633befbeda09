#include "files/import/line_messages.h"

#include <algorithm>
#include <utility>

#include "files/base/translation.h"

namespace prognoz {

LineMessages::LineMessages(std::string_view file, Kind kind)
    : file_(file), kind_(kind) {}

void LineMessages::Add(int line, int column, std::string text,
                       std::string hint) {
  entries_.push_back({line, column, std::move(text), std::move(hint)});
}

void LineMessages::Add(std::span<const TableFault> faults,
                       std::string_view hint) {
  for (const TableFault& fault : faults) {
    Add(fault.line, fault.column, fault.text, std::string(hint));
  }
}

void LineMessages::AddClosing(std::string text) {
  closing_.push_back(std::move(text));
}

void LineMessages::AddTo(MessageList& messages) const {
  // Messages of a line stay in the order they were added.
  std::vector<const Entry*> sorted;
  sorted.reserve(entries_.size());
  for (const Entry& entry : entries_) sorted.push_back(&entry);
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const Entry* a, const Entry* b) { return a->line < b->line; });
  int lines = 0;
  int previous = -1;
  for (const Entry* entry : sorted) {
    if (entry->line != previous) {
      ++lines;
      previous = entry->line;
    }
    if (lines <= MaxListedLines) {
      messages.Add(file_, entry->line, entry->column, entry->text);
    }
  }
  if (lines > MaxListedLines) {
    const int rest = lines - MaxListedLines;
    messages.Add(
        file_, 0, 0,
        kind_ == Kind::Refused
            ? PluralMessage("%d more line refused, not listed",
                            "%d more lines refused, not listed", rest, rest)
            : PluralMessage("%d more line passed over, not listed",
                            "%d more lines passed over, not listed", rest,
                            rest));
  }
  for (const std::string& text : closing_) messages.Add(file_, 0, 0, text);
  const std::string_view hint = SharedHint(lines);
  if (!hint.empty()) messages.Add(file_, 0, 0, hint);
}

std::string_view LineMessages::SharedHint(int linesWithMessages) const {
  // One data line refused tells nothing about the others.
  if (dataLines_ < 2 || linesWithMessages < dataLines_) return {};
  const std::string_view hint = entries_.front().hint;
  const bool shared =
      std::all_of(entries_.begin(), entries_.end(),
                  [hint](const Entry& entry) { return entry.hint == hint; });
  return shared ? hint : std::string_view();
}

}  // namespace prognoz
