#include "files/base/prize_file.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "files/base/decimal_number.h"
#include "files/base/refusal.h"
#include "files/base/table_rows.h"
#include "files/base/translation.h"
#include "input/layouts.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// The lines named with their faults; the rest are counted.
constexpr int MaxNamedLines = 20;
// The cells of a prize file.
constexpr char PrizeDelimiter = ';';

struct Cell {
  std::string_view text;  // blanks around it trimmed
  int column = 0;         // of its first character, from 1
};

// The cells of `row`, blanks around each trimmed; empty cells at its end
// left out.
std::vector<Cell> CellsOf(const TableRow& row) {
  std::vector<Cell> cells;
  for (const TableCell& cell : row.cells) {
    const std::string_view text = TrimBlanks(cell.text);
    const auto before =
        static_cast<std::size_t>(text.data() - cell.text.data());
    cells.push_back({text, cell.column + CharacterCount(cell.text.substr(
                                             0, text.empty() ? 0 : before))});
  }
  while (!cells.empty() && cells.back().text.empty()) cells.pop_back();
  return cells;
}

// The column just past the last cell of `row`.
int EndColumn(const TableRow& row) {
  const TableCell& last = row.cells.back();
  return last.column + CharacterCount(last.text);
}

// The cells as they stand, cut by the delimiter, for a message.
std::string RowText(const std::vector<Cell>& cells) {
  std::string text;
  for (const Cell& cell : cells) {
    if (!text.empty()) text += PrizeDelimiter;
    text += cell.text;
  }
  return text;
}

// The whole number of `text`, digits with an optional minus, within
// low..high; none for anything else. Six digits at most, leading zeros
// counted: every number of a prize file has fewer.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  std::optional<int> value =
      text.size() <= 6 ? ReadDecimal<int>(text) : std::nullopt;
  if (!value) return std::nullopt;
  if (negative) *value = -*value;
  if (*value < low || *value > high) return std::nullopt;
  return value;
}

bool HeadingIs(const std::vector<Cell>& cells,
               std::initializer_list<std::string_view> names) {
  if (cells.size() != names.size()) return false;
  std::size_t i = 0;
  for (const std::string_view name : names) {
    const std::string_view text = cells[i++].text;
    if (text.size() != name.size()) return false;
    for (std::size_t j = 0; j < text.size(); ++j)
      if (AsciiLower(text[j]) != name[j]) return false;
  }
  return true;
}

// Reads the rows of a prize file into a table, listing its faults.
class PrizeFileReader {
 public:
  PrizeFileReader(std::string_view name, int numbersPerDraw, PrizeTable& table)
      : name_(name), numbersPerDraw_(numbersPerDraw), table_(table) {}

  // Reads `row` of the file, `faults` the faults of its quotes.
  void ReadRow(const TableRow& row, std::span<const TableFault> faults) {
    const int number = row.line;
    faultOfLine_ = false;
    for (const TableFault& fault : faults)
      Refuse(fault.line, fault.column, fault.text);
    const std::vector<Cell> cells = CellsOf(row);
    if (cells.empty()) return;
    if (!headingRead_) {
      ReadHeading(number, cells);
      return;
    }
    if (!headingKnown_) return;  // the rows cannot be read without it
    const std::size_t expected = table_.perDraw ? 3 : 2;
    if (cells.size() > expected) {
      Refuse(number, cells[expected].column,
             Message("%1$d cells, where the heading has %2$d", cells.size(),
                     expected));
      return;
    }
    std::size_t at = 0;
    std::int32_t draw = 0;
    if (table_.perDraw) {
      // The draws the companion numbers run from 1.
      const std::optional<int> drawNumber =
          WholeNumber(cells[0].text, 1, MaxDrawNumber);
      if (!drawNumber) {
        Refuse(number, cells[0].column,
               Message("%1$s is not a draw number from %2$d to %3$d",
                       Quoted(cells[0].text), 1, MaxDrawNumber));
        return;
      }
      draw = *drawNumber;
      ++at;
    }
    const Cell noCell{{}, EndColumn(row)};
    const Cell& hitsCell = at < cells.size() ? cells[at] : noCell;
    const std::optional<int> hits = WholeNumber(hitsCell.text, 0, MaxNumbers);
    if (!hits) {
      Refuse(number, hitsCell.column,
             hitsCell.text.empty()
                 ? Message("no count of hits")
                 : Message("%1$s is not a count of hits from 0 to %2$d",
                           Quoted(hitsCell.text), MaxNumbers));
      return;
    }
    if (*hits > numbersPerDraw_) {
      Refuse(number, hitsCell.column,
             Message("a draw of %1$d numbers has no class of %2$d hits",
                     numbersPerDraw_, *hits));
      return;
    }
    const Cell& prizeCell = at + 1 < cells.size() ? cells[at + 1] : noCell;
    MinorUnits prize = PrizeNotKnown;
    const MoneyCell money = ReadMoneyCell(prizeCell.text);
    if (money.kind == MoneyCell::Kind::Refused) {
      Refuse(number,
             prizeCell.column +
                 CharacterCount(prizeCell.text.substr(0, money.faultAt)),
             Message("%1$s is not a prize: %2$s", Quoted(prizeCell.text),
                     money.fault));
      return;
    }
    if (money.kind == MoneyCell::Kind::NoDigits && !prizeCell.text.empty()) {
      Refuse(number, prizeCell.column,
             Message("%s is not a prize; a prize that is not known is "
                     "left empty",
                     Quoted(prizeCell.text)));
      return;
    }
    if (money.kind == MoneyCell::Kind::Amount) prize = money.amount;
    Take(number, hitsCell.column, draw, *hits, prize);
  }

  // Adds the count of lines not named and refuses the files when a line
  // was refused; a file without its heading is refused too.
  Status Finish() {
    if (!headingRead_)
      prognoz::Refuse(read_, Fault::FilesRefused, name_, 0, 0,
                      Message("empty: a prize file starts with its heading, "
                              "%1$s or %2$s",
                              DrawPrizesHeading, FixedPrizesHeading));
    const int rest = refusedLines_ - MaxNamedLines;
    if (rest > 0)
      AddMessage(read_, name_, 0, 0,
                 PluralMessage("%d more line refused", "%d more lines refused",
                               rest, rest));
    return read_;
  }

 private:
  void ReadHeading(int number, const std::vector<Cell>& cells) {
    headingRead_ = true;
    headingKnown_ = true;
    if (HeadingIs(cells, {"draw", "hits", "prize"})) {
      table_.perDraw = true;
    } else if (HeadingIs(cells, {"hits", "prize"})) {
      table_.perDraw = false;
    } else {
      headingKnown_ = false;
      Refuse(number, 0,
             Message("the first line is the heading, %1$s or %2$s, not "
                     "%3$s",
                     DrawPrizesHeading, FixedPrizesHeading,
                     Quoted(RowText(cells))));
    }
  }

  // Takes the prize of `hits` hits, in `draw` for a file of draws.
  void Take(int number, int column, std::int32_t draw, int hits,
            MinorUnits prize) {
    const auto h = static_cast<std::size_t>(hits);
    std::map<std::pair<std::int32_t, int>, int>::iterator earlier;
    bool added = false;
    std::tie(earlier, added) = lineOfClass_.try_emplace({draw, hits}, number);
    if (!added) {
      Refuse(number, column,
             table_.perDraw
                 ? Message("draw %1$d has a prize for %2$d hits on line "
                           "%3$d already",
                           draw, hits, earlier->second)
                 : Message("%1$d hits have a prize on line %2$d already", hits,
                           earlier->second));
      return;
    }
    if (!table_.perDraw) {
      table_.fixed.at(h) = prize;
      return;
    }
    table_.draws[draw].at(h) = prize;  // a new draw's classes start at 0
    table_.lineOf.try_emplace(draw, number);
  }

  void Refuse(int line, int column, const std::string& text) {
    read_.Fail(Fault::FilesRefused);
    if (faultOfLine_) return;  // one fault a line
    faultOfLine_ = true;
    if (++refusedLines_ <= MaxNamedLines)
      AddMessage(read_, name_, line, column, text);
  }

  std::string_view name_;
  int numbersPerDraw_;  // the most hits a class has
  PrizeTable& table_;
  Status read_;                // the refusal so far, with its messages
  bool headingRead_ = false;   // the first line with cells was read
  bool headingKnown_ = false;  // and is one of the two headings
  bool faultOfLine_ = false;   // the line being read has its fault
  int refusedLines_ = 0;
  // The line of each class, per draw (0 for a fixed table).
  std::map<std::pair<std::int32_t, int>, int> lineOfClass_;
};

}  // namespace

std::string DrawPrizesText(std::span<const DrawPrize> rows) {
  std::string text = DrawPrizesHeading;
  text += '\n';
  for (const DrawPrize& row : rows) {
    text += std::to_string(row.drawNumber) + ';' + std::to_string(row.hits) +
            ';' + (row.prize ? ShortAmountText(*row.prize) : "") + '\n';
  }
  return text;
}

const ClassPrizes* PrizeTable::PrizesOf(std::int32_t drawNumber) const {
  if (!perDraw) return &fixed;
  const auto found = draws.find(drawNumber);
  return found == draws.end() ? nullptr : &found->second;
}

Status ReadPrizeFile(std::string_view name, std::string_view text,
                     int numbersPerDraw, PrizeTable& table) {
  table = PrizeTable{};
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  PrizeFileReader reader(name, std::clamp(numbersPerDraw, 0, MaxNumbers),
                         table);
  std::vector<TableFault> faults;
  TableRows rows(text, PrizeDelimiter, &faults);
  TableRow row;
  while (rows.Next(row)) {
    reader.ReadRow(row, faults);
    faults.clear();
  }
  return reader.Finish();
}

}  // namespace prognoz
