/*
 * Gathers an import's messages by line and keeps the texts of only the lowest MaxListedLines line
 * numbers; a further line costs one flag and a count. Add marks the line and then lets Keep decide
 * whether the text stays, which may push out the highest line kept. AddTo sorts what was kept and
 * writes it, followed by the count of the rest, the closing messages and the hint, if it is
 * shared.
 */
#include "files/import/line_messages.h"

#include <algorithm>
#include <utility>

#include "files/base/translation.h"

namespace prognoz {

LineMessages::LineMessages(std::string_view file, Kind kind)
    : file_(file), kind_(kind) {}

void LineMessages::Add(int line, int column, std::string text,
                       std::string hint) {
  // The count is zero only for the first message because MarkLine runs after this test; marked
  // first, a first hint would be compared with the empty hint_ and taken as not shared.
  if (linesWithMessages_ == 0) {
    hint_ = std::move(hint);
  } else if (hint != hint_) {
    hintShared_ = false;
  }
  MarkLine(line);
  Keep({line, column, std::move(text)});
}

void LineMessages::MarkLine(int line) {
  const auto at = static_cast<std::size_t>(line);
  if (at >= withMessages_.size()) withMessages_.resize(at + 1);
  // A second message on a line must not count again: AddTo subtracts MaxListedLines from this
  // count, and SharedHint compares it with the data lines.
  if (withMessages_[at]) return;
  withMessages_[at] = true;
  ++linesWithMessages_;
}

void LineMessages::Keep(Entry entry) {
  const auto sameLine = [&entry](const Entry& kept) {
    return kept.line == entry.line;
  };
  // A line already kept keeps all its messages and takes no new place.
  if (std::any_of(entries_.begin(), entries_.end(), sameLine)) {
    entries_.push_back(std::move(entry));
    return;
  }
  if (keptLines_ == MaxListedLines) {
    // Most lines come in order and are past the lines listed.
    if (entry.line > lastKept_) return;
    const int dropped = lastKept_;
    std::erase_if(entries_, [dropped](const Entry& kept) {
      return kept.line == dropped;
    });
    --keptLines_;
    lastKept_ = -1;
    for (const Entry& kept : entries_)
      lastKept_ = std::max(lastKept_, kept.line);
  }
  ++keptLines_;
  lastKept_ = std::max(lastKept_, entry.line);
  entries_.push_back(std::move(entry));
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
  for (const Entry* entry : sorted) {
    messages.Add(file_, entry->line, entry->column, entry->text);
  }
  if (linesWithMessages_ > MaxListedLines) {
    const int rest = linesWithMessages_ - MaxListedLines;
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
  const std::string_view hint = SharedHint();
  if (!hint.empty()) messages.Add(file_, 0, 0, hint);
}

std::string_view LineMessages::SharedHint() const {
  // One data line refused tells nothing about the others.
  if (dataLines_ < 2 || linesWithMessages_ < dataLines_ || !hintShared_) {
    return {};
  }
  return hint_;
}

}  // namespace prognoz
