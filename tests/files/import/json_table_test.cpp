// JSON read as tables: every cell with its text and place, the heading the
// union of the keys, and every refusal with its place and words.
#include "files/import/json_table.h"

#include <gtest/gtest.h>

#include <string>

namespace prognoz {
namespace {

// `[member@line] key@line:column|...` then a line per row of
// `text@line:column|...`, per array; then the faults as messages.
std::string Shown(const JsonTables& tables) {
  std::string shown;
  for (const JsonArray& array : tables.arrays) {
    // An array that is the whole document has no member name, so its part opens "[@1]", while one
    // found under a key opens "[draws@3]", with the line where that array starts.
    shown += "[" + array.member + "@" + std::to_string(array.line) + "]";
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function that
    // returns a string cannot do.
    EXPECT_TRUE(array.table.keyed);
    for (const TableRow& row : array.table.rows) {
      shown += " " + std::to_string(row.line) + ":";
      for (const TableCell& cell : row.cells) {
        // The bar closes a cell instead of joining two, so an empty cell stays visible:
        // "1@1:8|@1:2|@1:2|" is a row of three cells, the last two empty.
        shown += std::string(cell.text) + "@" + std::to_string(cell.line) +
                 ":" + std::to_string(cell.column) + "|";
      }
      shown += "\n";
    }
  }
  MessageList messages;
  // The faults follow the tables in the same string, so a case that expects nothing but messages
  // also proves that no array was given: a single array would add at least its "[".
  AddTableFaults("in.json", tables.faults, messages);
  return shown + messages.Text();
}

struct JsonCase {
  const char* what;
  std::string text;
  std::string shown;
};

void ExpectCases(std::span<const JsonCase> cases) {
  for (const JsonCase& c : cases) {
    // Names the case in every failure under it, since all cases fail at the same EXPECT.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Shown(ReadJsonTables(c.text)), c.shown);
  }
}

TEST(JsonTable, ReadsAnArrayOfObjectsAsATable) {
  // Places count from 1, and a quoted key or string is placed at the character after its quote: in
  // [{"draw": 1 the d is at column 4 and the value at 11. In an array cell the brackets and commas
  // become blanks of the same width, so " 3  11  12 " keeps each number at its column in the file.
  // A null is placed at itself, but a missing key at the brace of its object: in the second object
  // of the case with missing keys, a is at 26, where null stands, and c at 12, where the object
  // opens.
  const JsonCase cases[] = {
      {"an array of objects, a number array in a cell",
       "[{\"draw\": 1, \"date\": \"2025-07-12\", \"numbers\": [3, 11, 12]},\n"
       " {\"draw\": 2, \"date\": \"2025-07-19\", \"numbers\": [8,33,36]}]",
       "[@1] 1:draw@1:4|date@1:15|numbers@1:37|\n"
       " 1:1@1:11|2025-07-12@1:23| 3  11  12 @1:47|\n"
       " 2:2@2:11|2025-07-19@2:23| 8 33 36 @2:47|\n"},
      {"pretty-printed: every number on its own line",
       "[\n  {\n    \"n\": [\n      3,\n      11\n    ]\n  }\n]\n",
       "[@1] 3:n@3:6|\n 2: \n      3 \n      11\n     @3:10|\n"},
      {"keys missing in some objects, in first-seen order, null empty",
       "[{\"a\": 1}, {\"b\": 2, \"a\": null}, {\"c\": \"x\"}]",
       "[@1] 1:a@1:4|b@1:14|c@1:35|\n"
       " 1:1@1:8|@1:2|@1:2|\n"
       " 1:@1:26|2@1:18|@1:12|\n"
       " 1:@1:33|@1:33|x@1:40|\n"},
      {"numbers as written, true and false as words",
       "[{\"a\": 3.0, \"b\": 1e3, \"c\": -5, \"d\": true, \"e\": false}]",
       "[@1] 1:a@1:4|b@1:14|c@1:24|d@1:33|e@1:44|\n"
       " 1:3.0@1:8|1e3@1:18|-5@1:28|true@1:37|false@1:48|\n"},
      {"strings of digits in an array, escapes in a string",
       "[{\"n\": [\"04\", \"09\"], \"t\": \"a\\\"b\\u00e9\"}]",
       "[@1] 1:n@1:4|t@1:23|\n 1:  04    09  @1:8|a\"b\xC3\xA9@1:28|\n"},
      {"the table as a member of an object, the rest passed over",
       "{\"game\": \"6/49\", \"meta\": {\"x\": [{\"deep\": {}}]},\n"
       " \"counts\": [1, 2], \"grid\": [[1]], \"none\": [],\n"
       " \"draws\": [{\"n\": 5}]}",
       "[draws@3] 3:n@3:14|\n 3:5@3:18|\n"},
      {"a byte order mark, CR LF and lone CR ends, characters counted",
       "\xEF\xBB\xBF[{\"\xC3\xA9\": 1},\r\n{\"\xC3\xA9\": 2},\r{\"\xC3\xA9\": "
       "3}]",
       "[@1] 1:\xC3\xA9@1:4|\n 1:1@1:8|\n 2:2@2:7|\n 3:3@3:7|\n"},
      {"several arrays of objects",
       "{\"draws\": [{\"n\": 1}], \"wins\": [{\"w\": 2}, {\"w\": 3}]}",
       "[draws@1] 1:n@1:14|\n 1:1@1:18|\n"
       "[wins@1] 1:w@1:34|\n 1:2@1:38|\n 1:3@1:48|\n"},
      {"an empty object is a row of no cells", "[{}, {}]",
       "[@1] 1:\n 1:\n 1:\n"},
  };
  ExpectCases(cases);
}

TEST(JsonTable, RefusesWhatIsNoTableAtItsPlace) {
  // Faults in syntax are placed where reading stops: the comma too many is reported at the brace
  // after it, column 10, and a text cut short at one column past its last character. A repeated
  // key is placed at its opening quote, unlike a heading cell, and an empty array at its closing
  // bracket. Of two byte order marks the first is passed over without a column, so the second is
  // refused at 1:1.
  const JsonCase cases[] = {
      {"an object in a cell",
       "[{\"n\": 1},\n {\"n\": 2, \"prizes\": {\"6\": 100}}]",
       "in.json:2:21: key \"prizes\" holds an object; a cell is a number, a "
       "string, null or an array of numbers\n"},
      {"an array in an array of a cell", "[{\"n\": [1, [2]]}]",
       "in.json:1:12: key \"n\" holds an array with more than numbers in it; "
       "a cell is a number, a string, null or an array of numbers\n"},
      {"an object in an array of a cell", "[{\"n\": [{}]}]",
       "in.json:1:9: key \"n\" holds an array with more than numbers in it; "
       "a cell is a number, a string, null or an array of numbers\n"},
      {"null in an array of a cell", "[{\"n\": [1, null]}]",
       "in.json:1:12: key \"n\" holds an array with more than numbers in it; "
       "a cell is a number, a string, null or an array of numbers\n"},
      {"a key twice in one object", "[{\"n\": 1,\n  \"n\": 2}]",
       "in.json:2:3: key \"n\" stands twice in this object, first on line 1\n"},
      {"a member twice in the object that holds the table",
       "{\"draws\": [{\"n\": 1}],\n \"draws\": 5}",
       "in.json:2:2: key \"draws\" stands twice in this object, first on "
       "line 1\n"},
      {"an element that is no object", "[{\"n\": 1}, 5]",
       "in.json:1:12: an element of the array is not an object: each object "
       "is a row, its keys the headings\n"},
      {"an array of arrays", "[[1, 2]]",
       "in.json:1:2: an element of the array is not an object: each object "
       "is a row, its keys the headings\n"},
      {"an empty array", " []",
       "in.json:1:3: the array holds no objects, so the table has no rows\n"},
      {"an object without a table", "{\"n\": [1, 2], \"x\": {}}",
       "in.json:1:1: no array of objects here: a table is an array of "
       "objects, their keys the headings, or an object with such an array "
       "as a member\n"},
      {"a lone value", "\n 42",
       "in.json:2:2: no array of objects here: a table is an array of "
       "objects, their keys the headings, or an object with such an array "
       "as a member\n"},
      {"a comma too many", "[{\"n\": 1},\n {\"n\": 2,}]",
       "in.json:2:10: the JSON is broken here: \"}\"\n"},
      {"a word that is no literal", "[{\"n\": tru}]",
       "in.json:1:8: the JSON is broken here: \"tru}\"\n"},
      {"text after the table", "[{\"n\": 1}] x",
       "in.json:1:12: the JSON is broken here: \"x\"\n"},
      {"a table of another format", "Date;Nr1\n1;2\n",
       "in.json:1:1: the JSON is broken here: \"D\"\n"},
      {"cut short", "[{\"n\": 1},\n {\"n\": ",
       "in.json:2:8: the JSON ends before its arrays and objects are closed\n"},
      {"a number out of every range", "[{\"n\": 1e400}]",
       "in.json:1:8: number \"1e400\" is too large to be read\n"},
      {"a control character in a string", "[{\"n\": \"a\tb\"}]",
       "in.json:1:8: the JSON is broken here: \"\"a\t\"\n"},
      {"a second byte order mark", "\xEF\xBB\xBF\xEF\xBB\xBF[{\"n\": 1}]",
       "in.json:1:1: the JSON is broken here: \"\\xEF\"\n"},
      {"empty", "",
       "in.json:1:1: the JSON ends before its arrays and objects are closed\n"},
  };
  ExpectCases(cases);
}

// Objects that share no keys would make a table of rows × keys cells from
// a small file: refused once the cells pass the bound, never made.
TEST(JsonTable, RefusesObjectsWhoseKeysWouldMakeTooManyCells) {
  // The bound has a floor of a million cells for small files and grows with size: 64 MiB may give
  // 32 Mi cells, half a cell for each byte.
  EXPECT_EQ(MaxJsonCells(10), 1'000'000U);
  EXPECT_EQ(MaxJsonCells(std::size_t{64} << 20), std::size_t{32} << 20);
  std::string text = "[";
  // Each object brings one new key, so n objects need n × n cells. A thousand objects with a
  // thousand keys make exactly 1000000, which is still allowed. The next object makes 1001 × 1000
  // = 1001000 before its own key is counted, which is why the message says 1001 objects but 1000
  // keys. The other objects are there to show that reading stops early.
  for (int i = 0; i < 2000; ++i) {
    text +=
        (i == 0 ? "" : ",") + std::string("{\"k") + std::to_string(i) + "\":1}";
  }
  text += "]";
  const JsonTables tables = ReadJsonTables(text);
  // ASSERT, because the fault is indexed below and an empty list would be read out of bounds.
  ASSERT_EQ(tables.faults.size(), 1U);
  EXPECT_TRUE(tables.arrays.empty());
  EXPECT_EQ(tables.faults[0].text,
            "too many cells: 1001 objects with 1000 keys between them, where "
            "a file of this size may give 1000000 cells; most objects lack "
            "most of the keys");
}

}  // namespace
}  // namespace prognoz
