#include "files/base/prize_file.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "files/base/decimal_number.h"
#include "files/base/refusal.h"
#include "files/base/translation.h"
#include "input/layouts.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// The lowest draw number Tyraji.txt holds: a minus and three digits.
constexpr int MinDrawNumber = -999;
// The lines named with their faults; the rest are counted.
constexpr int MaxNamedLines = 20;

struct Cell {
  std::string_view text;  // blanks around it trimmed
  int column = 0;         // of its first character, from 1
};

// The cells of `line`, cut by ';', blanks around each trimmed; empty cells
// at its end left out.
std::vector<Cell> CellsOf(std::string_view line) {
  std::vector<Cell> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(line.find(';', start), line.size());
    std::size_t first = start;
    std::size_t last = end;
    while (first < last && IsBlank(line[first])) ++first;
    while (last > first && IsBlank(line[last - 1])) --last;
    cells.push_back({line.substr(first, last - first),
                     CharacterCount(line.substr(0, first)) + 1});
    if (end == line.size()) break;
    start = end + 1;
  }
  while (!cells.empty() && cells.back().text.empty()) cells.pop_back();
  return cells;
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
  PrizeFileReader(std::string_view name, PrizeTable& table)
      : name_(name), table_(table) {}

  // Reads line `number` of the file.
  void ReadLine(int number, std::string_view line) {
    const std::vector<Cell> cells = CellsOf(line);
    if (cells.empty()) return;
    if (!headingRead_) {
      ReadHeading(number, line, cells);
      return;
    }
    if (!headingKnown_) return;  // the rows cannot be read without it
    faultOfLine_ = false;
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
      const std::optional<int> drawNumber =
          WholeNumber(cells[0].text, MinDrawNumber, MaxDrawNumber);
      if (!drawNumber) {
        Refuse(number, cells[0].column,
               Message("%1$s is not a draw number from %2$d to %3$d",
                       Quoted(cells[0].text), MinDrawNumber, MaxDrawNumber));
        return;
      }
      draw = *drawNumber;
      ++at;
    }
    const Cell noCell{{}, CharacterCount(line) + 1};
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
  void ReadHeading(int number, std::string_view line,
                   const std::vector<Cell>& cells) {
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
                     DrawPrizesHeading, FixedPrizesHeading, Quoted(line)));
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
                     PrizeTable& table) {
  table = PrizeTable{};
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  PrizeFileReader reader(name, table);
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    reader.ReadLine(++number, line);
    at = end + 1;
  }
  return reader.Finish();
}

}  // namespace prognoz
