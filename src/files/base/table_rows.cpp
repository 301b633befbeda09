/*
 * Cuts a text into rows in one forward pass: Next asks ReadCell for cells until one ends the row,
 * and ReadCell picks ReadQuoted or ReadPlain by the cell's first byte. They share the position
 * at_, which Advance moves together with the line and column, so that a cell's place stays right
 * whatever was skipped. The one step back is ReadQuoted's, which restores all three when a quote
 * is never closed.
 */
#include "files/base/table_rows.h"

#include <algorithm>
#include <utility>

#include "files/base/translation.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

bool IsBlankText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsBlank);
}

}  // namespace

TableRows::TableRows(std::string_view text, char delimiter,
                     std::vector<TableFault>* faults)
    : text_(text), delimiter_(delimiter), faults_(faults) {}

bool TableRows::Next(TableRow& row) {
  while (at_ < text_.size()) {
    row.line = line_;
    row.cells.clear();
    joined_.clear();
    bool rowEnded = false;
    while (!rowEnded) rowEnded = ReadCell(row.cells.emplace_back());
    const bool blank = std::all_of(
        row.cells.begin(), row.cells.end(),
        [](const TableCell& cell) { return IsBlankText(cell.text); });
    if (!blank) return true;
  }
  // After false, `row` may still hold the empty cells of a blank last row.
  return false;
}

char TableRows::Peek(std::size_t ahead) const {
  // The end reads as NUL, so callers can compare without a bounds check; AtLineEnd asks AtEnd as
  // well, because a NUL may also stand in the text.
  return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
}

bool TableRows::AtLineEnd() const {
  return AtEnd() || Peek() == '\n' || Peek() == '\r';
}

void TableRows::Advance() {
  const char c = text_[at_++];
  // at_ is already past `c`, so Peek sees what follows: the CR of a CR LF counts no line and
  // leaves that to its LF.
  if (c == '\n' || (c == '\r' && Peek() != '\n')) {
    ++line_;
    column_ = 1;
  } else if (StartsCharacter(c)) {
    ++column_;
  }
}

void TableRows::SkipLineEnd() {
  if (Peek() == '\r') Advance();
  if (Peek() == '\n') Advance();
}

void TableRows::Fault(int line, int column, std::string text) {
  if (faults_ != nullptr) faults_->push_back({line, column, std::move(text)});
}

bool TableRows::ReadCell(TableCell& cell) {
  cell.line = line_;
  cell.column = column_;
  if (Peek() == '"') {
    ReadQuoted(cell);
  } else {
    cell.text = ReadPlain();
  }
  // For `a;` at the end of the text the first cell ends at the delimiter, and the next, empty one
  // ends the row here.
  if (AtLineEnd()) {
    SkipLineEnd();
    return true;
  }
  Advance();  // the delimiter
  return false;
}

std::string_view TableRows::ReadPlain() {
  const std::size_t start = at_;
  while (!AtLineEnd() && Peek() != delimiter_) Advance();
  return text_.substr(start, at_ - start);
}

// A quote that is never closed is read as a plain character instead; no
// quote stands after it, so the text is read again only once.
void TableRows::ReadQuoted(TableCell& cell) {
  const std::size_t openAt = at_;
  const int openLine = line_;
  const int openColumn = column_;
  Advance();
  cell.line = line_;
  cell.column = column_;
  // The cell's text: one stretch of the text while it is one, else joined.
  std::string* joined = nullptr;
  const auto append = [&](std::string_view piece) {
    // An empty first piece is replaced rather than joined, so `"""b"` still views the text from
    // its second quote on.
    if (joined == nullptr && cell.text.empty()) {
      cell.text = piece;
      return;
    }
    // A deque keeps its strings in place as it grows, so the views of earlier cells stay valid;
    // this cell's own view is taken again after each append, which may move the characters.
    if (joined == nullptr) joined = &joined_.emplace_back(cell.text);
    joined->append(piece);
    cell.text = *joined;
  };
  cell.text = {};
  std::size_t start = at_;
  while (true) {
    if (AtEnd()) {
      Fault(openLine, openColumn,
            Message("the quote opened here is never closed; it is read as "
                    "a plain character"));
      at_ = openAt;
      line_ = openLine;
      column_ = openColumn;
      // The quote is now part of the text, so the cell starts one column earlier.
      cell.column = openColumn;
      cell.text = ReadPlain();
      return;
    }
    if (Peek() != '"') {
      Advance();
      continue;
    }
    append(text_.substr(start, at_ - start));
    Advance();
    if (Peek() != '"') break;
    start = at_;  // the second quote of `""` is the text's
    Advance();
  }
  while (IsBlank(Peek()) && Peek() != delimiter_) Advance();
  // Stray text is kept without the blanks before it: `"a" b` gives a fault at the b and the cell
  // `ab`.
  if (!AtLineEnd() && Peek() != delimiter_) {
    Fault(line_, column_, Message("text after the closing quote of a cell"));
    append(ReadPlain());
  }
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace prognoz
