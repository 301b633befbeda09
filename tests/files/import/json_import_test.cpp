// JSON archives through the table options of draws and forecast, and the
// files the import does not read named by what they are: each input, the
// options, and the exact file written or the exact messages given.
#include <gtest/gtest.h>

#include <string>

#include "files/import/export_cases.h"
#include "support/cp1251_text.h"
#include "support/history_text.h"

namespace prognoz {
namespace {

using tests::Columns;
using tests::Draws;
using tests::ExpectImports;
using tests::ExportCase;
using tests::Forecast;
using tests::FreeForm;
using tests::FreeFormForecast;
using tests::HistoryText;
using tests::Named;
using tests::With;
using tests::WrongOptions;

// An archive as lotteries publish them: an array of objects, the numbers
// of a draw in one array, a key one object lacks and a null.
const std::string Archive =
    "[\n"
    "  {\"draw\": 4279, \"date\": \"2025-07-12\", \"numbers\": [3, 11, 12, "
    "14, 41, 43], \"bonus\": 13},\n"
    "  {\"draw\": 4280, \"date\": \"2025-07-19\", \"numbers\": [8, 33, 36, "
    "37, 39, 41]},\n"
    "  {\"draw\": 4281, \"date\": \"2025-07-26\", \"numbers\": [1, 6, 23, 24, "
    "27, 39], \"bonus\": null}\n"
    "]\n";
// What the archive should become when "numbers" is the chosen column: the draws keep their own
// numbers, and the bonus 13 of draw 4279 is not among its six, since it stands under a key of its
// own.
const std::string ArchiveHistory =
    HistoryText(49, {{4279, {3, 11, 12, 14, 41, 43}},
                     {4280, {8, 33, 36, 37, 39, 41}},
                     {4281, {1, 6, 23, 24, 27, 39}}});

// The same draws in an object, pretty-printed a value a line, besides
// other members.
const std::string Pretty =
    "{\n"
    "  \"game\": \"6/49\",\n"
    "  \"updated\": {\"at\": \"2025-07-27\"},\n"
    "  \"results\": [\n"
    "    {\n"
    "      \"nr\": 1,\n"
    "      \"n\": [\n"
    "        3,\n"
    "        11,\n"
    "        50\n"
    "      ]\n"
    "    }\n"
    "  ]\n"
    "}\n";

// The options most cases here start from. They are built anew on each call, so a case can change
// its copy through With without touching the others.
DrawTableOptions ArchiveOptions() {
  return With(Columns({"numbers"}, 49), [](DrawTableOptions& o) {
    // Without this key the draws are numbered from 1 in file order, as the case that picks its
    // column by position shows.
    o.drawNumberColumn = "draw";
    // Naming the date key also has the order of the dates checked: in the case with 2026-07-19
    // between 2025-07-12 and 2025-07-26, the import is refused at the third object.
    o.dateColumn = "date";
  });
}

// Keys act as column headings, so position 3 means "numbers", after "draw" and "date". A cell may
// be an array or a string holding several numbers: ["04", "05", "30"] and "41 05 04" both give
// three. Draws come out by draw number even when the file lists 2 before 1, but the numbers inside
// a draw keep their written order, 41 5 4.
TEST(JsonImport, EveryTableOptionReadsJson) {
  // Each case gives its options, the input, the file expected and then the messages; an empty file
  // text with a message means a refusal. Messages carry line and column in the JSON source: a
  // missing key is reported at the opening brace of its object (3:3), a null at the null itself
  // (4:84). Numbers are judged as written, so 2.0, 1e3 and 1.0 are refused although their values
  // are whole.
  const ExportCase cases[] = {
      Draws("draw numbers, dates and a number array", ArchiveOptions(), Archive,
            ArchiveHistory),
      Draws("a column by its position among the keys, numbered",
            Columns({"3"}, 49), Archive,
            HistoryText(49, {{1, {3, 11, 12, 14, 41, 43}},
                             {2, {8, 33, 36, 37, 39, 41}},
                             {3, {1, 6, 23, 24, 27, 39}}})),
      Draws("--numbers keeps the first of the array, --last the newest",
            With(ArchiveOptions(),
                 [](DrawTableOptions& o) {
                   // Cuts the six numbers of a draw to the first five: 1 6 23 24 27 39 loses its
                   // 39.
                   o.table.numbersPerGroup = 5;
                   // Leaves one draw of the three, and it keeps its number 4281 instead of being
                   // renumbered from 1.
                   o.keepLast = 1;
                 }),
            Archive, HistoryText(49, {{4281, {1, 6, 23, 24, 27}}})),
      Draws("strings of digits, as one Brazilian archive has them",
            With(Columns({"dezenas"}, 60),
                 [](DrawTableOptions& o) { o.drawNumberColumn = "concurso"; }),
            "[{\"concurso\": \"2\", \"dezenas\": [\"04\", \"05\", \"30\"]},\n"
            " {\"concurso\": 1, \"dezenas\": \"41 05 04\"}]",
            HistoryText(60, {{1, {41, 5, 4}}, {2, {4, 5, 30}}})),
      Draws("keys in code page 1251, a cell a number",
            With(Columns({"Ч1-Ч3"}, 49),
                 [](DrawTableOptions& o) { o.drawNumberColumn = "Тираж"; }),
            tests::Cp1251("[{\"Тираж\": 7, \"Ч1\": 1, \"Ч2\": 2, \"Ч3\": 3}]"),
            HistoryText(49, {{7, {1, 2, 3}}})),
      Forecast("a forecast", {.columns = {"numbers"}}, Archive,
               " 6  0   3\r\n 3 11 12 14 41 43\r\n 8 33 36 37 39 41\r\n"
               " 1  6 23 24 27 39\r\n"),

      // Refusals.
      Draws("a key missing and a null: empty cells at their places",
            Columns({"bonus"}, 49), Archive, "",
            "in.csv:3:3: empty cell in column \"bonus\"\n"
            "in.csv:4:84: empty cell in column \"bonus\"\n"),
      Draws("a number out of range on its own line", Columns({"n"}, 49), Pretty,
            "", "in.csv:10:9: number 50 is outside 1..49\n"),
      Draws("numbers that are no integers are no drawn numbers",
            Columns({"n"}, 49),
            "[{\"n\": [1, 2.0, 3]},\n {\"n\": 1e3},\n {\"n\": [4, 5, 6]}]", "",
            "in.csv:1:12: \"2.0\" in column \"n\" is not an integer\n"
            "in.csv:2:8: \"1e3\" in column \"n\" is not an integer\n"),
      Draws("an escape in a string of an array stands as written",
            Columns({"n"}, 49), "[{\"n\": [\"1\\n2\", \"3\"]}]", "",
            "in.csv:1:10: \"1\\n2\" in column \"n\" is not an integer\n"),
      Draws("a draw number that is no integer",
            With(Columns({"n"}, 49),
                 [](DrawTableOptions& o) { o.drawNumberColumn = "nr"; }),
            "[{\"nr\": 1.0, \"n\": [1, 2]}]", "",
            "in.csv:1:9: \"1.0\" in column \"nr\" is not an integer\n"),
      Draws("an object inside a row, even in a key not chosen",
            Columns({"n"}, 49),
            "[{\"n\": [1, 2]},\n {\"n\": [3, 4], \"prizes\": {\"6\": 100}}]",
            "",
            "in.csv:2:26: key \"prizes\" holds an object; a cell is a number, "
            "a string, null or an array of numbers\n"),
      Draws("an array in an array", Columns({"n"}, 49),
            "[{\"n\": [[1, 2], [3, 4]]}]", "",
            "in.csv:1:9: key \"n\" holds an array with more than numbers in "
            "it; a cell is a number, a string, null or an array of numbers\n"),
      Draws("dates against the order of the objects", ArchiveOptions(),
            "[{\"draw\": 1, \"date\": \"2025-07-05\", \"numbers\": [1, 2]},\n"
            " {\"draw\": 2, \"date\": \"2025-07-12\", \"numbers\": [3, 4]},\n"
            " {\"draw\": 3, \"date\": \"2026-07-19\", \"numbers\": [5, 6]},\n"
            " {\"draw\": 4, \"date\": \"2025-07-26\", \"numbers\": [7, 8]},\n"
            " {\"draw\": 5, \"date\": \"2025-08-02\", \"numbers\": [9, 10]}]",
            "",
            "in.csv:3:23: date \"2026-07-19\" is later than \"2025-07-26\" on "
            "line 4 after it; the file's dates run oldest first\n"),
      Draws("the JSON broken", ArchiveOptions(),
            "[{\"draw\": 1, \"numbers\": [1, 2]},\n {\"draw\": 2,, }]", "",
            "in.csv:2:13: the JSON is broken here: \",\"\n"),
      Named("in.json", Draws("a file named .json that holds a delimited table",
                             Columns({"N1-N2"}, 49), "N1;N2\n1;2\n", "",
                             "in.json:1:1: the JSON is broken here: \"N\"\n")),
      WrongOptions("a delimiter for JSON",
                   With(ArchiveOptions(),
                        [](DrawTableOptions& o) { o.table.delimiter = ';'; }),
                   Archive,
                   "--delimiter is for a delimited table; the cells of JSON "
                   "are the values of its keys\n"),
      WrongOptions("a key no object has", Columns({"numbers", "extra"}, 49),
                   Archive,
                   "in.csv:2: --columns \"extra\": no column of that name; "
                   "the heading's names are \"draw\", \"date\", \"numbers\", "
                   "\"bonus\"\n"),
  };
  ExpectImports(cases);
}

// The object holds the draws and the winners, both arrays of objects: the
// keys the options name tell which is the table, never a guess.
TEST(JsonImport, OfSeveralArraysTheKeysTellWhichIsRead) {
  const std::string twoArrays =
      "{\"draws\": [{\"nr\": 1, \"numbers\": [1, 2, 3]}],\n"
      " \"winners\": [{\"nr\": 1, \"city\": \"Recife\"}]}";
  // An array qualifies only if it holds all the named keys, those for draw number and date
  // included. "numbers" with "nr" fits "draws" alone, and the file is written along with a note.
  // "nr" alone fits both and "numbers" with "city" fits neither; both are refused, with no
  // fallback to the first array.
  const ExportCase cases[] = {
      Draws("the one that has every key named",
            With(Columns({"numbers"}, 49),
                 [](DrawTableOptions& o) { o.drawNumberColumn = "nr"; }),
            twoArrays, HistoryText(49, {{1, {1, 2, 3}}}),
            "in.csv:1: note: of the arrays \"draws\" on line 1, \"winners\" on "
            "line 2, \"draws\" is read: it alone holds every key the options "
            "name\n"),
      Draws("a key that both have", Columns({"nr"}, 49), twoArrays, "",
            "in.csv: the object holds several arrays of objects, \"draws\" on "
            "line 1, \"winners\" on line 2, and the keys the options name are "
            "in more than one of them: name a key only the array to read "
            "has\n"),
      Draws("keys that neither has all of",
            With(Columns({"numbers"}, 49),
                 [](DrawTableOptions& o) { o.dateColumn = "city"; }),
            twoArrays, "",
            "in.csv: the object holds several arrays of objects, \"draws\" on "
            "line 1, \"winners\" on line 2, and the keys the options name are "
            "not all in any one of them: they choose the array read\n"),
  };
  ExpectImports(cases);
}

// JSON without --columns is a table still: refused with the keys. A text
// that only starts with a bracket is read as text.
TEST(JsonImport, JsonGivenAsFreeFormTextIsRefusedWithItsKeys) {
  // Draws and forecast must give the same message. It has no line or column because the table as a
  // whole is refused, and it lists the keys so that the user can fill in --columns from it.
  const std::string keys =
      "in.csv: a JSON table, read with --columns naming the keys of the "
      "numbers; its keys: \"draw\", \"date\", \"numbers\", \"bonus\"\n";
  // "[1]" is valid JSON by itself, but the numbers after it are not, so the text is read as
  // free-form lines and the bracketed 1 and 2 stay out of the six drawn numbers. Under a name
  // ending in .json, text that fails to parse is reported as broken JSON instead, here at the
  // second brace, column 11.
  const ExportCase cases[] = {
      FreeForm("draws", {}, Archive, "", keys),
      FreeFormForecast("a forecast", Archive, "", keys),
      FreeForm("a text that starts with a bracket", {.numberRange = 49},
               "[1] 3 11 12 14 41 43\n[2] 8 33 36 37 39 41\n",
               HistoryText(49, {{1, {3, 11, 12, 14, 41, 43}},
                                {2, {8, 33, 36, 37, 39, 41}}})),
      Named("in.json", FreeForm("a file named .json that is broken", {},
                                "[{\"a\": 1} {\"a\": 2}]", "",
                                "in.json:1:11: the JSON is broken here: "
                                "\"{\"\n")),
  };
  ExpectImports(cases);
}

// Each kind of file the import does not read is refused in one line that
// names it and says what to give instead, in every mode.
TEST(JsonImport, WorkbooksArchivesAndPagesAreNamedAndRefused) {
  // These eight bytes begin both the .xls and the .doc case, so they cannot tell a workbook by
  // themselves. What follows does: with the name Workbook in two-byte characters after them the
  // file is called an Excel workbook, and with nothing after them an Office document.
  const std::string ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  // The explicit length matters because the literal contains zero bytes: built from the pointer
  // alone, the string would stop after five. The same start serves the .xlsx, .ods and .zip cases,
  // which differ in the entry names or the type that follow it. The .xls text below passes its
  // length 18 for the same reason: eight characters and a closing zero, two bytes each.
  const std::string zip("PK\x03\x04\x14\x00\x06\x00", 8);
  // Starts with the colon because each case puts its own file name in front. The .xlsx and the
  // .xls share it, although one is a ZIP container and the other is not, so the advice has to suit
  // both.
  const std::string workbook =
      ": an Excel workbook: save the sheet as CSV (File → Save As → CSV "
      "UTF-8) and give that file\n";
  // Shared by two pages that begin differently: one with a doctype under an .html name, the other
  // with an empty line and an upper-case tag under a .txt name. The second shows that a page is
  // known by its content, whatever the case of its tags or the ending of its name.
  const std::string page =
      ": an HTML page: copy the table's text into a file, or save the page "
      "as text (File → Save As → Text), and give that file\n";
  // Columns by position, one to six. The expected messages speak only of the kind of file and not
  // of columns, so the refusal has to come before the columns are looked up.
  const DrawTableOptions table = Columns({"1-6"}, 49);
  // Named sets the file name that the message must begin with; the cases elsewhere that do not use
  // it are reported as in.csv. Table draws, free-form draws and a free-form forecast take turns
  // here, so the check on the kind of file has to come ahead of each way of reading, and every
  // case expects an empty file text beside its message.
  const ExportCase cases[] = {
      Named("draws.xlsx", Draws("an .xlsx", table,
                                zip + "[Content_Types].xml\nxl/workbook.xml",
                                "", "draws.xlsx" + workbook)),
      Named("draws.xls",
            FreeForm("an .xls as free-form text", {},
                     ole + std::string("W\0o\0r\0k\0b\0o\0o\0k\0\0\0", 18), "",
                     "draws.xls" + workbook)),
      Named("draws.ods",
            FreeFormForecast(
                "an .ods",
                zip + "mimetypeapplication/vnd.oasis.opendocument.spreadsheet",
                "",
                "draws.ods: an OpenDocument spreadsheet: save the sheet as CSV "
                "(File → Save As → Text CSV) and give that file\n")),
      Named("draws.zip",
            Draws("a ZIP archive", table, zip + "draws.csv", "",
                  "draws.zip: a ZIP archive: unpack it and give the file of "
                  "the results it holds\n")),
      Named("draws.doc",
            Draws("an Office document", table, ole, "",
                  "draws.doc: an Office document: save it as text or as CSV "
                  "and give that file\n")),
      Named("results.html",
            Draws("a page", table,
                  "<!DOCTYPE html>\n<html><body><table><tr><td>1</td>", "",
                  "results.html" + page)),
      Named("results.txt",
            FreeForm("a page saved under another name", {},
                     "\n<HTML>\n<table>\n<tr><td>3</td><td>11</td>", "",
                     "results.txt" + page)),
  };
  ExpectImports(cases);
}

}  // namespace
}  // namespace prognoz
