#include "files/import/table_text.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "files/base/message_list.h"
#include "files/base/translation.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* NoRowsText =
    TrMark("no rows: the file is empty or holds only empty lines");

bool IsBlankText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsBlank);
}

// Reads the rows of a table one by one, keeping the line and column of the
// byte it stands at.
class RowReader {
 public:
  // `faults` may be null when only the shape of the rows matters.
  RowReader(std::string_view text, char delimiter,
            std::vector<TableFault>* faults)
      : text_(text), delimiter_(delimiter), faults_(faults) {}

  // Reads the next row that is not wholly blank; false at the end.
  bool Next(TableRow& row) {
    while (at_ < text_.size()) {
      row.line = line_;
      row.cells.clear();
      bool rowEnded = false;
      while (!rowEnded) rowEnded = ReadCell(row.cells.emplace_back());
      const bool blank = std::all_of(
          row.cells.begin(), row.cells.end(),
          [](const TableCell& cell) { return IsBlankText(cell.text); });
      if (!blank) return true;
    }
    return false;
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
  }

  // Whether a line end (CR LF, LF, a lone CR or the end of the text)
  // stands here.
  bool AtLineEnd() const { return AtEnd() || Peek() == '\n' || Peek() == '\r'; }

  void Advance() {
    const char c = text_[at_++];
    if (c == '\n' || (c == '\r' && Peek() != '\n')) {
      ++line_;
      column_ = 1;
    } else if (StartsCharacter(c)) {
      ++column_;
    }
  }

  void SkipLineEnd() {
    if (Peek() == '\r') Advance();
    if (Peek() == '\n') Advance();
  }

  void Fault(int line, int column, std::string text) {
    if (faults_ != nullptr) faults_->push_back({line, column, std::move(text)});
  }

  // Reads one cell and what ends it; true when that was the row's end.
  bool ReadCell(TableCell& cell) {
    cell.line = line_;
    cell.column = column_;
    if (Peek() == '"') {
      ReadQuoted(cell);
    } else {
      ReadPlain(cell.text);
    }
    if (AtLineEnd()) {
      SkipLineEnd();
      return true;
    }
    Advance();  // the delimiter
    return false;
  }

  // Appends the text up to the delimiter or the line end.
  void ReadPlain(std::string& text) {
    const std::size_t start = at_;
    while (!AtLineEnd() && Peek() != delimiter_) Advance();
    text.append(text_.substr(start, at_ - start));
  }

  // Reads a quoted cell up to what follows its closing quote. A quote that
  // is never closed is read as a plain character instead; any quote after it
  // that opens a cell is then closed, so the text is read again only once.
  void ReadQuoted(TableCell& cell) {
    const std::size_t openAt = at_;
    const int openLine = line_;
    const int openColumn = column_;
    Advance();
    cell.line = line_;
    cell.column = column_;
    std::size_t start = at_;
    while (true) {
      if (AtEnd()) {
        Fault(openLine, openColumn,
              Message("the quote opened here is never closed; it is read as "
                      "a plain character"));
        at_ = openAt;
        line_ = openLine;
        column_ = openColumn;
        cell.column = openColumn;
        cell.text.clear();
        ReadPlain(cell.text);
        return;
      }
      if (Peek() != '"') {
        Advance();
        continue;
      }
      cell.text.append(text_.substr(start, at_ - start));
      Advance();
      if (Peek() != '"') break;
      start = at_;  // the second quote of `""` is the text's
      Advance();
    }
    while (IsBlank(Peek()) && Peek() != delimiter_) Advance();
    if (!AtLineEnd() && Peek() != delimiter_) {
      Fault(line_, column_, Message("text after the closing quote of a cell"));
      ReadPlain(cell.text);
    }
  }

  std::string_view text_;
  char delimiter_;
  std::vector<TableFault>* faults_;  // where faults go; null to drop them
  std::size_t at_ = 0;               // the next byte to read
  int line_ = 1;                     // line of the byte at at_
  int column_ = 1;                   // column of the byte at at_
};

// The cells of `row` up to its last one that is not blank.
std::size_t FilledWidth(const TableRow& row) {
  std::size_t width = row.cells.size();
  while (width > 0 && IsBlankText(row.cells[width - 1].text)) --width;
  return width;
}

// How many cells `delimiter` cuts the sample rows into; 0 when it does not
// cut them alike or into fewer than two.
std::size_t SampleWidth(std::string_view text, char delimiter) {
  RowReader reader(text, delimiter, nullptr);
  TableRow row;
  std::size_t width = 0;
  std::size_t fewest = std::numeric_limits<std::size_t>::max();
  for (int sampled = 0; sampled < DelimiterSampleRows && reader.Next(row);
       ++sampled) {
    width = std::max(width, FilledWidth(row));
    fewest = std::min(fewest, row.cells.size());
  }
  return width >= 2 && fewest >= width ? width : 0;
}

// The first and the last of the first lines with something in them, for
// the message when no delimiter fits (a quoted line end is not looked at).
std::pair<int, int> SampleLines(std::string_view text) {
  std::pair<int, int> lines{0, 0};
  int line = 0;
  int sampled = 0;
  std::size_t at = 0;
  while (at < text.size() && sampled < DelimiterSampleRows) {
    ++line;
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view content = text.substr(at, end - at);
    if (content.find_first_not_of(" \t") != std::string_view::npos) {
      if (sampled++ == 0) lines.first = line;
      lines.second = line;
    }
    const bool crLf =
        end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    at = end + (crLf ? 2 : 1);
  }
  return lines;
}

// The one of TableDelimiters that cuts the sample rows into the most
// cells; 0 when none fits.
char FindDelimiter(std::string_view text) {
  char found = 0;
  std::size_t widest = 0;
  for (const char candidate : TableDelimiters) {
    const std::size_t width = SampleWidth(text, candidate);
    if (width > widest) {
      widest = width;
      found = candidate;
    }
  }
  return found;
}

std::string NoDelimiterText(std::pair<int, int> lines,
                            const SettingNames& names) {
  const std::string& option = names.Option(Setting::Delimiter);
  if (lines.first == lines.second) {
    return Message(
        "no delimiter fits: none of ';' ',' tab '|' cuts this "
        "line into at least two cells; %s gives it",
        option);
  }
  return Message(
      "no delimiter fits: none of ';' ',' tab '|' cuts lines "
      "%1$d-%2$d into the same number of cells, at least two; "
      "%3$s gives it",
      lines.first, lines.second, option);
}

}  // namespace

TableText ReadTableText(std::string_view bytes, const SettingNames& names,
                        std::optional<char> delimiter) {
  if (bytes.starts_with(ByteOrderMark)) {
    bytes.remove_prefix(ByteOrderMark.size());
  }
  TableText table;
  const std::pair<int, int> sample = SampleLines(bytes);
  if (sample.first == 0) {
    table.faults.push_back({0, 0, MarkedMessage(NoRowsText)});
    return table;
  }
  if (!delimiter.has_value()) {
    table.delimiter = FindDelimiter(bytes);
    if (table.delimiter == 0) {
      table.faults.push_back({sample.first, 0, NoDelimiterText(sample, names)});
      return table;
    }
  } else if (*delimiter == '"' || *delimiter == '\n' || *delimiter == '\r' ||
             *delimiter == 0) {
    table.faults.push_back(
        {0, 0, Message("the delimiter cannot be a quote, a line end or NUL")});
    return table;
  } else {
    table.delimiter = *delimiter;
  }
  RowReader reader(bytes, table.delimiter, &table.faults);
  while (true) {
    TableRow row;
    if (!reader.Next(row)) break;
    table.rows.push_back(std::move(row));
  }
  if (table.rows.empty()) {
    table.faults.push_back({0, 0, MarkedMessage(NoRowsText)});
  }
  return table;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string ColumnLabel(const TableRow* heading, int column) {
  const auto at = static_cast<std::size_t>(column);
  if (heading != nullptr && at < heading->cells.size()) {
    const std::string_view name = TrimBlanks(heading->cells[at].text);
    if (!name.empty()) return Quoted(name);
  }
  return std::to_string(column + 1);
}

TableFault MissingCellFault(const TableRow& row, std::string_view label) {
  const std::size_t cells = row.cells.size();
  return {row.line, 0,
          PluralMessage("no cell in column %1$s: the line has %2$d cell",
                        "no cell in column %1$s: the line has %2$d cells",
                        static_cast<std::int64_t>(cells), label, cells)};
}

}  // namespace prognoz
