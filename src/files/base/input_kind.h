// What an input is, as its name and first bytes tell: text (free-form lines
// or a delimited table), JSON, or a file the import does not read but can
// name, so that its refusal says what to do instead: a spreadsheet
// workbook, a ZIP archive, an Office document, a web page; and text in
// UTF-16 or UTF-32, which every reader of the companion refuses by name.
#pragma once

#include <cstddef>
#include <string_view>

namespace prognoz {

enum class InputKind {
  Text,
  Json,            // its name ends in .json, or it starts with `[` or `{`
  ExcelWorkbook,   // .xlsx (a ZIP holding xl/) or .xls (OLE, a Workbook)
  OpenDocument,    // .ods: a ZIP whose mimetype is a spreadsheet's
  ZipArchive,      // any other ZIP
  OfficeDocument,  // any other OLE file: a .doc, an old .ppt
  WebPage          // starts with `<` and an HTML tag within its first KiB
};

// The kind of the input `name` (as given; a pipe's name ends in no
// extension) holding `bytes`. The binary signatures come first (ZIP
// `PK\3\4`, OLE `D0 CF 11 E0 A1 B1 1A E1`); then, past a UTF-8 byte order
// mark, blanks and line ends, the first byte: `<` with one of `<html`,
// `<!doctype html`, `<head`, `<body`, `<table` in the first KiB (in any
// case) is a page, `[` or `{` is JSON, as is any input named `*.json`.
InputKind KindOfInput(std::string_view name, std::string_view bytes);

// Whether `name` ends in .json, in any case.
bool NamedAsJson(std::string_view name);

// The bytes of an input's start that tell UTF-16 or UTF-32 without a mark.
inline constexpr std::size_t WideTextSample = 1024;

// Text saved in UTF-16 or UTF-32, which the companion reads as neither, so
// that it is refused by its name rather than read as bytes.
enum class WideText {
  None,   // neither: UTF-8, a code page, or anything else
  Utf16,  // a mark FF FE or FE FF, or every other byte of the first
          // WideTextSample NUL (as ASCII characters have it)
  Utf32,  // a mark FF FE 00 00 or 00 00 FE FF, or two NUL bytes in every
          // four, as every character of the first 65,536 has
};

// What `bytes`, the start of an input or all of it, are.
WideText WideTextOf(std::string_view bytes);

// Whether the start of an input, `start`, is text whose lines the line
// bound of a read holds to: JSON, web pages and binary files are often one
// long line or have none, and are read within the other bounds.
bool LinesAreBounded(std::string_view start);

}  // namespace prognoz
