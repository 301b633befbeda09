#include "files/import/json_table.h"

#include <algorithm>
#include <cstdint>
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

// The events of the parser made into tables (nlohmann's SAX interface).
// Each returns false to stop the parse at a fault.
class JsonTableReader {
 public:
  JsonTableReader(std::string_view text, JsonTables& tables)
      : text_(text),
        cursor_(text),
        tables_(tables),
        maxCells_(MaxJsonCells(text.size())) {}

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
  TableCell& CurrentCell();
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
  JsonTables& tables_;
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
  std::vector<std::size_t> keyRow_;  // per column, the row it was last set
                                     // in, from 1
  std::vector<int> objectColumns_;   // per row, the column of its `{`
  int column_ = 0;                   // the column of the current key
  std::size_t cellsBefore_ = 0;      // cells of the tables read before
  Token cellStart_;                  // the `[` of the array in a cell
};

bool JsonTableReader::Fault(const Token& token, std::string text) {
  tables_.faults.push_back({token.line, token.column, std::move(text)});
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
  const TableText& table = tables_.arrays.back().table;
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
  JsonArray& array = tables_.arrays.emplace_back();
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
  TableText& table = tables_.arrays.back().table;
  const std::size_t rows = table.rows.size();  // the heading and those read
  if (!WithinCells(rows, keyColumn_.size(), token)) return false;
  TableRow& row = table.rows.emplace_back();
  row.line = token.line;
  row.cells.resize(keyColumn_.size());
  objectColumns_.push_back(token.column);
  frames_.push_back(Frame::Row);
  return true;
}

void JsonTableReader::EndRow() {
  TableText& table = tables_.arrays.back().table;
  TableRow& row = table.rows.back();
  row.cells.resize(keyColumn_.size());
  for (TableCell& cell : row.cells) {
    if (cell.line == 0) {
      cell.line = row.line;
      cell.column = objectColumns_.back();
    }
  }
}

void JsonTableReader::EndTable() {
  TableText& table = tables_.arrays.back().table;
  const std::size_t keys = keyColumn_.size();
  for (std::size_t r = 1; r < table.rows.size(); ++r) {
    TableRow& row = table.rows[r];
    const auto width = row.cells.size();
    row.cells.resize(keys);
    for (std::size_t c = width; c < keys; ++c) {
      row.cells[c].line = row.line;
      row.cells[c].column = objectColumns_[r - 1];
    }
  }
  cellsBefore_ += table.rows.size() * std::max<std::size_t>(keys, 1);
  keyColumn_.clear();
  keyRow_.clear();
  objectColumns_.clear();
  objectColumns_.shrink_to_fit();
}

TableCell& JsonTableReader::CurrentCell() {
  return tables_.arrays.back().table.rows.back().cells.at(column_);
}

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
      TableCell& cell = CurrentCell();
      cell.line = cellStart_.line;
      cell.column = cellStart_.column;
      cell.text = ArrayCellText(text_.substr(
          cellStart_.offset, token.offset + token.length - cellStart_.offset));
      break;
    }
    case Frame::Table:
      if (tables_.arrays.back().table.rows.size() == 1) {
        return Fault(token, Message("the array holds no objects, so the "
                                    "table has no rows"));
      }
      EndTable();
      break;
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
  TableText& table = tables_.arrays.back().table;
  const auto [found, added] =
      keyColumn_.try_emplace(value, static_cast<int>(keyColumn_.size()));
  column_ = found->second;
  const auto at = static_cast<std::size_t>(column_);
  if (added) {
    // One more column for every row read: the heading and the data.
    if (!WithinCells(table.rows.size() - 1, keyColumn_.size(), token)) {
      return false;
    }
    TableRow& heading = table.rows.front();
    if (heading.cells.empty()) heading.line = token.line;
    heading.cells.push_back({value, token.line, token.column + 1});
    keyRow_.push_back(0);
  }
  const std::size_t row = table.rows.size() - 1;
  if (keyRow_[at] == row) {
    return TwiceFault(token, value, table.rows.back().cells.at(at).line);
  }
  keyRow_[at] = row;
  TableRow& current = table.rows.back();
  if (current.cells.size() <= at) current.cells.resize(at + 1);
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
  TableCell& cell = CurrentCell();
  cell.line = token.line;
  cell.column = token.column;
  switch (kind) {
    case Scalar::Null:
      break;
    case Scalar::String:
      cell.column = token.column + 1;
      cell.text = std::move(*string);
      break;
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
  if (tables_.arrays.empty()) {
    tables_.faults.push_back({1, 1, NoTableText()});
  }
}

}  // namespace

std::size_t MaxJsonCells(std::size_t bytes) {
  return std::max(LeastCellBound, bytes / 2);
}

JsonTables ReadJsonTables(std::string_view text) {
  JsonTables tables;
  JsonTableReader reader(text, tables);
  const bool read = Json::sax_parse(text.begin(), text.end(), &reader);
  if (read) reader.Finish();
  if (!tables.faults.empty()) tables.arrays.clear();
  return tables;
}

}  // namespace prognoz
