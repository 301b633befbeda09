// Fuzz target: the import's JSON reader, on arbitrary bytes. Anything the
// JSON library does not accept must be refused; a refusal names its place.
// A table read must be whole, within its bound, and say what the library's
// own reading of the same bytes says: a row an object, the heading the
// keys in first-seen order, each cell its value (a string's text, null
// empty, a number's text that number, an array's text as many words as the
// array has elements), every cell placed.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "files/import/json_table.h"

namespace prognoz::fuzzing {
namespace {

using Json = nlohmann::ordered_json;

// The words of an array cell's text.
std::size_t Words(std::string_view text) {
  std::size_t words = 0;
  bool inWord = false;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

void CheckCell(const TableCell& cell, const Json& value) {
  if (cell.line < 1 || cell.column < 1) __builtin_trap();
  if (value.is_string()) {
    if (cell.text != value.get_ref<const std::string&>()) __builtin_trap();
  } else if (value.is_null()) {
    if (!cell.text.empty()) __builtin_trap();
  } else if (value.is_number()) {
    if (Json::parse(cell.text) != value) __builtin_trap();
  } else if (value.is_array()) {
    // The strings of an array stand in the cell as written, escapes and
    // all: one with blanks in its value is not counted here, since its
    // escapes may stand for them (\n, \u0020) or not.
    std::size_t words = 0;
    for (const Json& element : value) {
      if (!element.is_string()) {
        ++words;
        continue;
      }
      const std::string& text = element.get_ref<const std::string&>();
      if (text.find_first_of(" \t\n\r") != std::string::npos) return;
      words += Words(text);
    }
    if (Words(cell.text) != words) __builtin_trap();
  } else if (value.is_boolean()) {
    if (cell.text != (value.get<bool>() ? "true" : "false")) __builtin_trap();
  } else {
    __builtin_trap();  // an object in a cell is refused
  }
}

// The table of `array` as the library reads it, against `read`.
void CheckTable(const TableText& read, const Json& array) {
  if (!read.keyed || read.rows.size() != array.size() + 1) __builtin_trap();
  const TableRow& heading = read.rows.front();
  std::size_t cells = 0;
  for (std::size_t r = 1; r < read.rows.size(); ++r) {
    const TableRow& row = read.rows[r];
    const Json& object = array[r - 1];
    if (row.cells.size() != heading.cells.size() || row.line < 1) {
      __builtin_trap();
    }
    cells += row.cells.size();
    for (std::size_t c = 0; c < heading.cells.size(); ++c) {
      const auto found = object.find(heading.cells[c].text);
      if (found == object.end()) {
        if (!row.cells[c].text.empty() || row.cells[c].line < 1) {
          __builtin_trap();
        }
      } else {
        CheckCell(row.cells[c], *found);
      }
    }
    for (const auto& member : object.items()) {
      bool named = false;
      for (const TableCell& key : heading.cells)
        named |= key.text == member.key();
      if (!named) __builtin_trap();
    }
  }
  if (cells > MaxJsonCells(std::size_t{1} << 26)) __builtin_trap();
}

}  // namespace
}  // namespace prognoz::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using prognoz::fuzzing::Json;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const prognoz::JsonTables tables = prognoz::ReadJsonTables(bytes);
  if (tables.faults.empty() == tables.arrays.empty()) __builtin_trap();
  for (const prognoz::TableFault& fault : tables.faults) {
    if (fault.line < 1 || fault.column < 1 || fault.text.empty()) {
      __builtin_trap();
    }
  }
  std::string_view text = bytes;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!Json::accept(text)) {
    if (tables.faults.empty()) __builtin_trap();
    return 0;
  }
  if (!tables.faults.empty()) return 0;
  // Duplicate keys, refused, are the library's to merge: none is left here.
  const Json json = Json::parse(text);
  if (json.is_array()) {
    if (tables.arrays.size() != 1) __builtin_trap();
    prognoz::fuzzing::CheckTable(tables.arrays.front().table, json);
    return 0;
  }
  for (const prognoz::JsonArray& array : tables.arrays) {
    const auto member = json.find(array.member);
    if (member == json.end() || !member->is_array()) __builtin_trap();
    prognoz::fuzzing::CheckTable(array.table, *member);
  }
  return 0;
}
