/*
 * Decides whether an input can go on as free-form text and, if not, words the refusal.
 * RefuseAsFreeForm takes the kind from the input's name and bytes: text goes on, a foreign kind
 * gets its line from ForeignInputText, and JSON is parsed first, since its refusal lists the keys
 * found.
 */
#include "files/import/foreign_input.h"

#include <cstddef>

#include "files/base/message_list.h"
#include "files/base/translation.h"
#include "files/import/json_table.h"
#include "files/import/text_rules.h"

namespace prognoz {
namespace {

// The keys a refusal lists before it counts the rest.
constexpr std::size_t ListedKeys = 8;

// "\"draw\", \"date\", \"numbers\"", and how many more there are.
std::string KeyList(const TableRow& keys) {
  // With 11 keys the first 8 are quoted and the list ends in "and 3 more"; with 8 or fewer nothing
  // is added.
  std::string list;
  const std::size_t listed = std::min(keys.cells.size(), ListedKeys);
  for (std::size_t i = 0; i < listed; ++i) {
    if (i > 0) list += ", ";
    list += Quoted(keys.cells[i].text);
  }
  const std::size_t more = keys.cells.size() - listed;
  if (more > 0) {
    // TRANSLATORS: ends a list of keys: "\"a\", \"b\" and 3 more".
    list = Message("%1$s and %2$d more", list, more);
  }
  return list;
}

}  // namespace

std::string ForeignInputText(InputKind kind) {
  switch (kind) {
    // RefuseAsFreeForm deals with both of these itself and never asks for their words.
    case InputKind::Text:
    case InputKind::Json:
      return {};
    case InputKind::ExcelWorkbook:
      return Message(
          "an Excel workbook: save the sheet as CSV (File → "
          "Save As → CSV UTF-8) and give that file");
    case InputKind::OpenDocument:
      return Message(
          "an OpenDocument spreadsheet: save the sheet as CSV "
          "(File → Save As → Text CSV) and give that file");
    case InputKind::ZipArchive:
      return Message(
          "a ZIP archive: unpack it and give the file of the "
          "results it holds");
    case InputKind::OfficeDocument:
      return Message(
          "an Office document: save it as text or as CSV and "
          "give that file");
    case InputKind::WebPage:
      return Message(
          "an HTML page: copy the table's text into a file, or "
          "save the page as text (File → Save As → Text), and "
          "give that file");
  }
  return {};
}

std::optional<Status> RefuseAsFreeForm(std::string_view inputName,
                                       std::string_view bytes,
                                       const SettingNames& names) {
  const InputKind kind = KindOfInput(inputName, bytes);
  if (kind == InputKind::Text) return std::nullopt;
  if (kind != InputKind::Json) {
    return FilesRefused(inputName, ForeignInputText(kind));
  }
  // Needed only within this call: the refusal is built as a string of its own before it goes.
  std::string storage;
  const JsonTables tables = ReadJsonTables(InputAsUtf8(bytes, storage));
  // No faults means the JSON is a table. The refusal then relies on there being a first array
  // whose first row holds the keys.
  if (tables.faults.empty()) {
    return FilesRefused(
        inputName,
        // TRANSLATORS: "a JSON table, read with --columns naming the keys
        // of the numbers; its keys: \"draw\", \"numbers\"".
        Message("a JSON table, read with %1$s naming the keys of the "
                "numbers; its keys: %2$s",
                names.Option(Setting::Columns),
                KeyList(tables.arrays.front().table.rows.front())));
  }
  // Faulty JSON counts as JSON only by its name. A list with lines like `[1] 5 12 19` in a file
  // not so named goes on as text, while a file named as JSON gets its faults reported.
  if (!NamedAsJson(inputName)) return std::nullopt;
  MessageList refused;
  AddTableFaults(inputName, tables.faults, refused);
  return WithMessages(Fault::FilesRefused, refused);
}

}  // namespace prognoz
