// A JSON input read as a table, as lottery archives publish their draws:
// an array of objects, or an object one of whose members is one. Each
// object is a row and the keys are the headings, the union over the
// objects in the order first seen; a key an object lacks is an empty cell
// of its row, placed at the object's `{`.
//
// Cells: a number is its text as written (`12`, `3.0`, `1e3`, read as any
// cell's text is, so that only an integer is a drawn number), a string its
// value, true and false their words, null an empty cell, and an array of
// numbers one cell holding them all between blanks, as in `8 5 3 17`, each
// number where it stands, over several lines too (strings of digits may
// stand in the array as well: `["04", "09"]`). An object in a cell, or an
// array in a cell holding anything but numbers and strings, is refused at
// its line and column; so is a key twice in one object. Every cell keeps
// its line and its column in characters from 1, a string's after its
// opening quote.
//
// The other members of an object that holds the table (a title, the date
// of the archive, nested objects) are passed over. Faults of the JSON
// itself are refused at their place, as is an input that holds no array of
// objects.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/table_fault.h"
#include "files/import/table_text.h"

namespace prognoz {

// The cells a table of an input of `bytes` bytes may have at most, with
// the keys an object lacks counted: as many as a delimited table of that
// size may have at most, a cell for every two bytes, and never fewer than
// a million. Objects that share their keys, as every archive's do, are far
// below it.
std::size_t MaxJsonCells(std::size_t bytes);

// One array of objects read as a table.
struct JsonArray {
  std::string member;       // the member of the object holding it; empty when
                            // the array is the whole input
  int line = 0;             // where the array opens
  TableText table;          // keyed: its first row the keys, then (when read
                            // whole) a row an object
  std::size_t objects = 0;  // its objects, the rows past the keys
};

struct JsonTables {
  std::vector<JsonArray> arrays;   // in file order; several only as members
  std::vector<TableFault> faults;  // the input is no JSON table
};

// Reads `text`, UTF-8 (a byte order mark is passed over), as JSON: each
// array of objects with its keys, its table holding them alone, and its
// count of objects, or the faults. Its objects are read then one at a time
// by ForEachJsonRow, so that no more than one of them is held.
JsonTables SurveyJsonTables(std::string_view text);

// Calls `visit` with each object of the array `tables.arrays[index]`, which
// SurveyJsonTables found in `text`, as a row of its table, in order; the
// row's cells view `text` or storage that the next row reuses.
void ForEachJsonRow(std::string_view text, const JsonTables& tables,
                    std::size_t index,
                    const std::function<void(const TableRow&)>& visit);

// Reads `text` as SurveyJsonTables does, and every object of every array
// into its table, held whole.
JsonTables ReadJsonTables(std::string_view text);

}  // namespace prognoz
