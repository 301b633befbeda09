#include "files/import/json_table.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <utility>

#include "files/base/message_list.h"
#include "files/base/translation.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

using Json = nlohmann::json;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t LeastCellBound = 1'000'000;
// The parser's fault of a number too large for a double.
constexpr int OutOfRange = 406;

bool IsJsonBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A token of the text and where it starts.
struct Token {
  std::size_t offset = 0;
  std::size_t length = 0;
  int line = 0;
  int column = 0;
};

// Walks the text a token at a time in step with the parser's events, which
// say what was read but not where: every event but the end of the input
// stands for one token, the commas and colons between them passed over.
// The parser has checked each token before its event, so a token is found
// by its first byte alone. Lines end at LF, CR LF and a lone CR; columns
// count characters from 1.
class JsonCursor {
 public:
  // The parser passes over a byte order mark at the start, and so does the
  // cursor: a column counts from the character after it.
  explicit JsonCursor(std::string_view text)
      : text_(text),
        at_(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0) {}

  Token Next() {
    SkipSeparators();
    Token token{at_, TokenLength(), line_, column_};
    // A token holds no line end: a string's is escaped.
    column_ += CharacterCount(text_.substr(at_, token.length));
    at_ += token.length;
    last_ = token.length > 0 ? text_[token.offset] : '\0';
    return token;
  }

  // Passes over the blanks before the next token and `separator`, when it
  // stands first (0: none is due); where the token starts.
  Token NextStart(char separator) {
    SkipBlanks();
    if (separator != 0 && at_ < text_.size() && text_[at_] == separator) {
      Advance();
      SkipBlanks();
    }
    return {at_, 0, line_, column_};
  }

  // The first byte of the last token, 0 before the first.
  char Last() const { return last_; }

 private:
  // The bytes of the token at at_: a string to its closing quote, a
  // bracket or brace, or a number or a word up to what ends it.
  std::size_t TokenLength() const {
    const std::size_t size = text_.size();
    if (at_ >= size) return 0;
    const char first = text_[at_];
    std::size_t end = at_ + 1;
    if (first == '"') {
      while (end < size && text_[end] != '"') end += text_[end] == '\\' ? 2 : 1;
      return std::min(end + 1, size) - at_;
    }
    if (first == '{' || first == '}' || first == '[' || first == ']') return 1;
    while (end < size && IsWordByte(text_[end])) ++end;
    return end - at_;
  }

  // Whether `c` goes on a number or a word (true, false, null).
  static bool IsWordByte(char c) {
    return IsDigit(c) || IsAsciiLetter(c) || c == '-' || c == '+' || c == '.';
  }

  void SkipBlanks() {
    while (at_ < text_.size() && IsJsonBlank(text_[at_])) Advance();
  }

  void SkipSeparators() {
    const std::size_t size = text_.size();
    while (at_ < size) {
      const char c = text_[at_];
      if (c == ' ' || c == '\t' || c == ',' || c == ':') {
        ++column_;
      } else if (c == '\n' || c == '\r') {
        if (c == '\r' && at_ + 1 < size && text_[at_ + 1] == '\n') ++at_;
        ++line_;
        column_ = 1;
      } else {
        return;
      }
      ++at_;
    }
  }

  void Advance() {
    if (at_ >= text_.size()) return;
    const char c = text_[at_++];
    if (c == '\n' ||
        (c == '\r' && (at_ >= text_.size() || text_[at_] != '\n'))) {
      ++line_;
      column_ = 1;
    } else if (c != '\r' && StartsCharacter(c)) {
      ++column_;
    }
  }

  std::string_view text_;
  std::size_t at_;    // the next byte to read
  int line_ = 1;      // line of the byte at at_
  int column_ = 1;    // column of the byte at at_
  char last_ = '\0';  // the first byte of the last token
};

// The text of an array in a cell, `[` to `]`, as a cell of integers
// between blanks: its brackets, commas and the quotes of its strings
// become blanks, so that every number keeps its place.
std::string ArrayCellText(std::string_view array) {
  std::string text(array);
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
        text[i] = ' ';
      }
    } else if (c == '"') {
      inString = true;
      text[i] = ' ';
    } else if (c == '[' || c == ']' || c == ',') {
      text[i] = ' ';
    }
  }
  return text;
}

std::string NoTableText() {
  return Message(
      "no array of objects here: a table is an array of "
      "objects, their keys the headings, or an object with "
      "such an array as a member");
}

std::string NotAnObjectText() {
  return Message(
      "an element of the array is not an object: each object "
      "is a row, its keys the headings");
}

// What a reader gives each object of the array it walks.
using ObjectVisit = std::function<void(const TableRow&)>;

// The events of the parser made into tables (nlohmann's SAX interface).
// Each returns false to stop the parse at a fault. A reader either surveys
// the tables, their keys and counts of objects into `tables`, or walks the
// objects of one of the tables it surveyed before, each a row of its own.
class JsonTableReader {
 public:
  // A survey into `tables`.
  JsonTableReader(std::string_view text, JsonTables& tables)
      : text_(text),
        cursor_(text),
        tables_(&tables),
        maxCells_(MaxJsonCells(text.size())) {}
  // A walk of the objects of surveyed.arrays[index], found in `text`.
  JsonTableReader(std::string_view text, const JsonTables& surveyed,
                  std::size_t index, const ObjectVisit& visit)
      : text_(text),
        cursor_(text),
        maxCells_(MaxJsonCells(text.size())),
        walked_(&surveyed.arrays.at(index)),
        walkedIndex_(index),
        visit_(&visit) {}

  bool null() { return Value(Scalar::Null); }
  bool boolean(bool /*value*/) { return Value(Scalar::Other); }
  bool number_integer(Json::number_integer_t /*value*/) {
    return Value(Scalar::Number);
  }
  bool number_unsigned(Json::number_unsigned_t /*value*/) {
    return Value(Scalar::Number);
  }
  bool number_float(Json::number_float_t /*value*/,
                    const Json::string_t& /*text*/) {
    return Value(Scalar::Number);
  }
  bool string(Json::string_t& value) { return Value(Scalar::String, &value); }
  // Binary values come only from the library's binary formats.
  static bool binary(Json::binary_t& /*value*/) { return true; }
  bool start_object(std::size_t /*elements*/);
  bool key(Json::string_t& value);
  bool end_object();
  bool start_array(std::size_t /*elements*/);
  bool end_array();
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& error);

  // After the parse: a fault when nothing of the input was a table.
  void Finish();

 private:
  // What the innermost open array or object is to the table.
  enum class Frame {
    TopObject,  // the object that may hold the table as a member
    Member,     // an array member of it, until its first element says
    Table,      // the array of the rows
    Row,        // an object of the table
    Cell        // an array in a row
  };
  enum class Scalar { Null, Number, String, Other };

  // A value; `string` holds a string's, which the cell takes.
  bool Value(Scalar kind, std::string* string = nullptr);
  // The token of the event, `key` when it is a key.
  Token Take(bool key = false) {
    afterKey_ = key;
    return cursor_.Next();
  }
  bool StartRow(const Token& token);
  void EndRow();
  void EndTable();
  // Whether one more row, or one more key, keeps within maxCells_.
  bool WithinCells(std::size_t rows, std::size_t keys, const Token& token);
  // Whether this is a survey, which reads every key and may find faults.
  bool Surveying() const { return visit_ == nullptr; }
  // Whether the current table's cells are read: in a survey, for the
  // faults of their arrays; in a walk, only the walked table's.
  bool ReadingCells() const { return Surveying() || walking_; }
  TableCell& CurrentCell();
  // Keeps `text` for the current row's cell.
  std::string_view RowText(std::string text) {
    return rowTexts_.emplace_back(std::move(text));
  }
  bool Fault(const Token& token, std::string text);
  // The fault of `key` at `token`, first seen on `firstLine`.
  bool TwiceFault(const Token& token, std::string_view key, int firstLine);
  // The key of the current cell, quoted.
  std::string CurrentKey() const;
  // The fault of what stands in the current cell's array other than
  // numbers and strings: an array, an object, null, true or false.
  bool DeeperFault(const Token& token);
  // A table begins, its array `member`'s (empty for the whole input)
  // opening on `line`, its keys' row on `keysLine` until a key is read.
  void StartTable(std::string member, int line, int keysLine);

  std::string_view text_;
  JsonCursor cursor_;
  JsonTables* tables_ = nullptr;  // what a survey finds; null in a walk
  std::size_t maxCells_;
  std::vector<Frame> frames_;  // the open arrays and objects that matter
  int passedOver_ = 0;         // open arrays and objects of a member passed
                               // over, inside the innermost frame
  bool afterKey_ = false;      // the last token read is a key
  std::unordered_map<std::string, int> memberLines_;  // of the top object
  std::string member_;  // the last key of the top object
  int memberLine_ = 0;
  bool faulted_ = false;
  // The table being read.
  std::unordered_map<std::string, int> keyColumn_;
  std::vector<std::size_t> keyRow_;   // per column, the row it was last set
                                      // in, from 1
  TableRow row_;                      // the object being read
  std::deque<std::string> rowTexts_;  // its cells' texts not in text_
  int objectColumn_ = 0;              // the column of its `{`
  std::size_t rowsRead_ = 0;          // the objects of the table so far
  int column_ = 0;                    // the column of the current key
  std::size_t cellsBefore_ = 0;       // cells of the tables read before
  Token cellStart_;                   // the `[` of the array in a cell
  // A walk: the table walked, its place among the tables, what its objects
  // are given to, the tables begun, and whether the current one is it.
  const JsonArray* walked_ = nullptr;
  std::size_t walkedIndex_ = 0;
  const ObjectVisit* visit_ = nullptr;
  std::size_t tablesStarted_ = 0;
  bool walking_ = false;
};

bool JsonTableReader::Fault(const Token& token, std::string text) {
  // The survey has met every fault before a walk reads the same bytes.
  if (Surveying())
    tables_->faults.push_back({token.line, token.column, std::move(text)});
  faulted_ = true;
  return false;
}

bool JsonTableReader::TwiceFault(const Token& token, std::string_view key,
                                 int firstLine) {
  // TRANSLATORS: "key \"Nr1\" stands twice in this object, first on
  // line 12".
  return Fault(token, Message("key %1$s stands twice in this object, "
                              "first on line %2$d",
                              Quoted(key), firstLine));
}

std::string JsonTableReader::CurrentKey() const {
  const TableText& table = tables_->arrays.back().table;
  return Quoted(table.rows.front().cells.at(column_).text);
}

bool JsonTableReader::DeeperFault(const Token& token) {
  // TRANSLATORS: %s is a key of the JSON, in quotes.
  return Fault(token, Message("key %s holds an array with more than "
                              "numbers in it; a cell is a number, a "
                              "string, null or an array of numbers",
                              CurrentKey()));
}

void JsonTableReader::StartTable(std::string member, int line, int keysLine) {
  rowsRead_ = 0;
  if (!Surveying()) {
    // The keys of the table walked are known: the same bytes are read.
    walking_ = tablesStarted_++ == walkedIndex_;
    if (!walking_) return;
    const TableRow& heading = walked_->table.rows.front();
    for (std::size_t c = 0; c < heading.cells.size(); ++c)
      keyColumn_.emplace(heading.cells[c].text, static_cast<int>(c));
    return;
  }
  JsonArray& array = tables_->arrays.emplace_back();
  array.member = std::move(member);
  array.line = line;
  array.table.keyed = true;
  array.table.rows.emplace_back().line = keysLine;
}

bool JsonTableReader::WithinCells(std::size_t rows, std::size_t keys,
                                  const Token& token) {
  const std::size_t cells = rows * std::max<std::size_t>(keys, 1);
  if (cellsBefore_ + cells <= maxCells_) return true;
  // TRANSLATORS: "too many cells: 90000 objects with 800 keys between
  // them, ...".
  return Fault(token,
               Message("too many cells: %1$d objects with %2$d keys "
                       "between them, where a file of this size may give "
                       "%3$d cells; most objects lack most of the keys",
                       rows, keys, maxCells_));
}

bool JsonTableReader::StartRow(const Token& token) {
  // The heading and the objects read before.
  if (Surveying() && !WithinCells(rowsRead_ + 1, keyColumn_.size(), token))
    return false;
  row_.line = token.line;
  row_.cells.assign(keyColumn_.size(), {});
  rowTexts_.clear();
  objectColumn_ = token.column;
  frames_.push_back(Frame::Row);
  return true;
}

void JsonTableReader::EndRow() {
  ++rowsRead_;
  if (!walking_) return;
  // A key the object lacks is an empty cell at its `{`.
  for (TableCell& cell : row_.cells) {
    if (cell.line == 0) {
      cell.line = row_.line;
      cell.column = objectColumn_;
    }
  }
  (*visit_)(row_);
}

void JsonTableReader::EndTable() {
  if (Surveying()) {
    tables_->arrays.back().objects = rowsRead_;
    cellsBefore_ +=
        (rowsRead_ + 1) * std::max<std::size_t>(keyColumn_.size(), 1);
  }
  walking_ = false;
  keyColumn_.clear();
  keyRow_.clear();
}

TableCell& JsonTableReader::CurrentCell() { return row_.cells.at(column_); }

bool JsonTableReader::start_object(std::size_t /*elements*/) {
  const Token token = Take();
  if (passedOver_ > 0) {
    ++passedOver_;
    return true;
  }
  if (frames_.empty()) {
    frames_.push_back(Frame::TopObject);
    return true;
  }
  switch (frames_.back()) {
    case Frame::TopObject:
      ++passedOver_;
      return true;
    case Frame::Member: {
      frames_.back() = Frame::Table;
      StartTable(member_, memberLine_, token.line);
      return StartRow(token);
    }
    case Frame::Table:
      return StartRow(token);
    case Frame::Row:
      // TRANSLATORS: %s is a key of the JSON, in quotes.
      return Fault(token, Message("key %s holds an object; a cell is a "
                                  "number, a string, null or an array of "
                                  "numbers",
                                  CurrentKey()));
    case Frame::Cell:
      break;
  }
  return DeeperFault(token);
}

bool JsonTableReader::end_object() {
  Take();
  if (passedOver_ > 0) {
    --passedOver_;
    return true;
  }
  if (frames_.back() == Frame::Row) EndRow();
  frames_.pop_back();
  return true;
}

bool JsonTableReader::start_array(std::size_t /*elements*/) {
  const Token token = Take();
  if (passedOver_ > 0) {
    ++passedOver_;
    return true;
  }
  if (frames_.empty()) {
    StartTable({}, token.line, token.line);
    frames_.push_back(Frame::Table);
    return true;
  }
  switch (frames_.back()) {
    case Frame::TopObject:
      frames_.push_back(Frame::Member);
      return true;
    case Frame::Member:  // an array of arrays: no table
      frames_.pop_back();
      passedOver_ = 2;
      return true;
    case Frame::Table:
      return Fault(token, NotAnObjectText());
    case Frame::Row:
      cellStart_ = token;
      frames_.push_back(Frame::Cell);
      return true;
    case Frame::Cell:
      break;
  }
  return DeeperFault(token);
}

bool JsonTableReader::end_array() {
  const Token token = Take();
  if (passedOver_ > 0) {
    --passedOver_;
    return true;
  }
  switch (frames_.back()) {
    case Frame::Cell: {
      if (!ReadingCells()) break;
      TableCell& cell = CurrentCell();
      cell.line = cellStart_.line;
      cell.column = cellStart_.column;
      cell.text = RowText(ArrayCellText(text_.substr(
          cellStart_.offset, token.offset + token.length - cellStart_.offset)));
      break;
    }
    case Frame::Table: {
      if (rowsRead_ == 0) {
        return Fault(token, Message("the array holds no objects, so the "
                                    "table has no rows"));
      }
      // A walk ends with the table it walks.
      const bool walked = walking_;
      EndTable();
      if (walked) return false;
      break;
    }
    default:
      break;
  }
  frames_.pop_back();
  return true;
}

bool JsonTableReader::key(Json::string_t& value) {
  const Token token = Take(true);
  if (passedOver_ > 0) return true;
  if (frames_.back() == Frame::TopObject) {
    // A member twice leaves it open which value is meant.
    const auto [earlier, added] = memberLines_.try_emplace(value, token.line);
    if (!added) return TwiceFault(token, value, earlier->second);
    member_ = value;
    memberLine_ = token.line;
    return true;
  }
  // A key of a row.
  if (!Surveying()) {
    if (walking_) column_ = keyColumn_.at(value);
    return true;
  }
  TableText& table = tables_->arrays.back().table;
  const auto [found, added] =
      keyColumn_.try_emplace(value, static_cast<int>(keyColumn_.size()));
  column_ = found->second;
  const auto at = static_cast<std::size_t>(column_);
  if (added) {
    // One more column for every row read: the heading and the data.
    if (!WithinCells(rowsRead_ + 1, keyColumn_.size(), token)) return false;
    TableRow& heading = table.rows.front();
    if (heading.cells.empty()) heading.line = token.line;
    heading.cells.push_back(
        {table.texts.emplace_back(value), token.line, token.column + 1});
    keyRow_.push_back(0);
  }
  const std::size_t row = rowsRead_ + 1;
  if (keyRow_[at] == row) {
    return TwiceFault(token, value, row_.cells.at(at).line);
  }
  keyRow_[at] = row;
  if (row_.cells.size() <= at) row_.cells.resize(at + 1);
  return true;
}

bool JsonTableReader::Value(Scalar kind, std::string* string) {
  const Token token = Take();
  if (passedOver_ > 0) return true;
  if (frames_.empty()) {
    return Fault(token, NoTableText());
  }
  switch (frames_.back()) {
    case Frame::TopObject:
      return true;
    case Frame::Member:  // an array of values: no table
      frames_.pop_back();
      passedOver_ = 1;
      return true;
    case Frame::Table:
      return Fault(token, NotAnObjectText());
    case Frame::Cell:
      if (kind == Scalar::Number || kind == Scalar::String) return true;
      return DeeperFault(token);
    case Frame::Row:
      break;
  }
  if (!ReadingCells()) return true;
  TableCell& cell = CurrentCell();
  cell.line = token.line;
  cell.column = token.column;
  switch (kind) {
    case Scalar::Null:
      break;
    case Scalar::String: {
      cell.column = token.column + 1;
      // A string without an escape is its text as written.
      const std::string_view written =
          text_.substr(token.offset + 1, token.length - 2);
      cell.text = written.find('\\') == std::string_view::npos
                      ? written
                      : RowText(std::move(*string));
      break;
    }
    case Scalar::Number:
    case Scalar::Other:
      cell.text = text_.substr(token.offset, token.length);
      break;
  }
  return true;
}

bool JsonTableReader::parse_error(std::size_t position,
                                  const std::string& lastToken,
                                  const nlohmann::detail::exception& error) {
  // The parser stops at the byte that broke the text, `position` bytes
  // read; the token it was reading starts past the last one read whole and
  // the colon or comma due after it.
  const char last = cursor_.Last();
  const char due = afterKey_                                 ? ':'
                   : last == 0 || last == '[' || last == '{' ? '\0'
                                                             : ',';
  const Token start = cursor_.NextStart(due);
  std::string text;
  if (error.id == OutOfRange) {
    text = Message("number %s is too large to be read", Quoted(lastToken));
  } else if (position > text_.size()) {
    text = Message("the JSON ends before its arrays and objects are closed");
  } else {
    const std::size_t length =
        std::max<std::size_t>(position - std::min(position, start.offset), 1);
    text = Message("the JSON is broken here: %s",
                   Quoted(text_.substr(start.offset, length)));
  }
  return Fault(start, std::move(text));
}

void JsonTableReader::Finish() {
  if (faulted_) return;
  if (tables_->arrays.empty()) {
    tables_->faults.push_back({1, 1, NoTableText()});
  }
}

}  // namespace

std::size_t MaxJsonCells(std::size_t bytes) {
  return std::max(LeastCellBound, bytes / 2);
}

JsonTables SurveyJsonTables(std::string_view text) {
  JsonTables tables;
  JsonTableReader reader(text, tables);
  const bool read = Json::sax_parse(text.begin(), text.end(), &reader);
  if (read) reader.Finish();
  if (!tables.faults.empty()) tables.arrays.clear();
  return tables;
}

void ForEachJsonRow(std::string_view text, const JsonTables& tables,
                    std::size_t index, const ObjectVisit& visit) {
  JsonTableReader reader(text, tables, index, visit);
  (void)Json::sax_parse(text.begin(), text.end(), &reader);
}

JsonTables ReadJsonTables(std::string_view text) {
  JsonTables tables = SurveyJsonTables(text);
  for (std::size_t i = 0; i < tables.arrays.size(); ++i) {
    TableText& table = tables.arrays[i].table;
    ForEachJsonRow(text, tables, i, [&table](const TableRow& row) {
      TableRow held = row;
      HoldRow(held, table.texts);
      table.rows.push_back(std::move(held));
    });
  }
  return tables;
}

}  // namespace prognoz
