/*
 * Cuts the bytes of a delimited table into rows and says why when it cannot. The DelimitedTable
 * constructor drops a byte order mark, looks for a line with something in it, settles the
 * delimiter and tries for a first row; the first of these steps to fail leaves one fault and ends
 * the work. To find a delimiter, each candidate cuts the same few rows through a TableRows reader
 * of its own, and the widest fitting cut wins. ReadTableText then reads such a table from its
 * first row and copies the cell texts, so that its rows no longer need the bytes.
 */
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

// An empty text is blank too, since all_of holds when there is nothing to test.
bool IsBlankText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsBlank);
}

// The cells of `row` up to its last one that is not blank.
std::size_t FilledWidth(const TableRow& row) {
  std::size_t width = row.cells.size();
  while (width > 0 && IsBlankText(row.cells[width - 1].text)) --width;
  // Blank cells between filled ones still count: with ';', `a;;b;;` has five cells and a filled
  // width of 3.
  return width;
}

// How many cells `delimiter` cuts the sample rows into; 0 when it does not
// cut them alike or into fewer than two.
std::size_t SampleWidth(std::string_view text, char delimiter) {
  TableRows reader(text, delimiter);
  TableRow row;
  std::size_t width = 0;
  std::size_t fewest = std::numeric_limits<std::size_t>::max();
  for (int sampled = 0; sampled < DelimiterSampleRows && reader.Next(row);
       ++sampled) {
    width = std::max(width, FilledWidth(row));
    fewest = std::min(fewest, row.cells.size());
  }
  // Rows `a;b;;` and `c;d` give width 2 and fewest 2, so 2; rows `a;b;c` and `d;e` give width 3
  // but fewest 2, so 0.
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
    // CR LF ends one line, not two, or the line numbers in the message would run ahead. When the
    // last line has no end, `at` lands past the text and the loop stops.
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
    // Strictly wider, so a tie stays with the earlier candidate: `a;b,c` makes two cells with ';'
    // and two with ',', and ';' is kept.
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

DelimitedTable::DelimitedTable(std::string_view bytes,
                               const SettingNames& names,
                               std::optional<char> delimiter) {
  if (bytes.starts_with(ByteOrderMark)) {
    bytes.remove_prefix(ByteOrderMark.size());
  }
  text_ = bytes;
  const std::pair<int, int> sample = SampleLines(bytes);
  // Lines count from 1, so 0 means that no line held more than spaces and tabs.
  if (sample.first == 0) {
    faults_.push_back({0, 0, MarkedMessage(NoRowsText)});
    return;
  }
  if (!delimiter.has_value()) {
    delimiter_ = FindDelimiter(bytes);
    if (delimiter_ == 0) {
      faults_.push_back({sample.first, 0, NoDelimiterText(sample, names)});
      return;
    }
  } else if (*delimiter == '"' || *delimiter == '\n' || *delimiter == '\r' ||
             *delimiter == 0) {
    faults_.push_back(
        {0, 0, Message("the delimiter cannot be a quote, a line end or NUL")});
    return;
  } else {
    delimiter_ = *delimiter;
  }
  // Lines of blank cells alone (`;;;`) are no rows.
  TableRows rows = Rows();
  TableRow first;
  // This catches a given delimiter whose rows are all blank: SampleLines takes `;;;` for a line
  // with something in it. A delimiter that FindDelimiter chose has already cut at least one row
  // that is not blank.
  if (!rows.Next(first)) faults_.push_back({0, 0, MarkedMessage(NoRowsText)});
}

TableText ReadTableText(std::string_view bytes, const SettingNames& names,
                        std::optional<char> delimiter) {
  const DelimitedTable table(bytes, names, delimiter);
  TableText read;
  read.delimiter = table.Delimiter();
  read.faults = table.Faults();
  if (!read.faults.empty()) return read;
  TableRows rows = table.Rows(&read.faults);
  TableRow row;
  while (rows.Next(row)) {
    // The texts are copied before the row is moved into the result, whose cells then view
    // `read.texts`.
    HoldRow(row, read.texts);
    read.rows.push_back(std::move(row));
  }
  return read;
}

void HoldRow(TableRow& row, std::deque<std::string>& texts) {
  // A deque that grows at its end leaves its strings where they are, so the views of earlier cells
  // stay valid; a growing vector would move them.
  for (TableCell& cell : row.cells) cell.text = texts.emplace_back(cell.text);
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
  // The number of cells goes in twice: first to choose between the singular and plural forms, then
  // as the value of %2$d.
  return {row.line, 0,
          PluralMessage("no cell in column %1$s: the line has %2$d cell",
                        "no cell in column %1$s: the line has %2$d cells",
                        static_cast<std::int64_t>(cells), label, cells)};
}

}  // namespace prognoz
