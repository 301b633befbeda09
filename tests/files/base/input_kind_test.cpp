// What an input's name and first bytes say it is: each signature and tag
// beside the near misses that stay text.
#include "files/base/input_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace prognoz {
namespace {

// The whole of a literal, NUL bytes and all.
template <std::size_t Size>
std::string Bytes(const char (&literal)[Size]) {
  // Size counts the NUL that ends the literal, so one is taken off: the four bytes of the empty
  // ZIP arrive as an array of 5. Passing the length also keeps inner NULs, where a pointer alone
  // would stop at the first.
  return {literal, Size - 1};
}

TEST(InputKind, TellsWhatAnInputIsByItsNameAndFirstBytes) {
  const std::string ole = Bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
  // Without Bytes this would end at its first NUL, after five of the eight bytes.
  const std::string zip = Bytes("PK\x03\x04\x14\x00\x06\x00");
  // Several rows set name against content. ZIP bytes or an HTML tag outweigh a name ending in
  // .json, but that ending outweighs plain text; it counts in either case and only at the end of
  // the name.
  const struct {
    const char* what;
    std::string name;
    // Offsets matter in two rows. 500 NULs after the 8 signature bytes put the workbook's stream
    // name at 508, where it must still be found; 1024 blanks after the angle bracket put the tag
    // at 1025, where it must not be.
    std::string bytes;
    InputKind kind;
  } cases[] = {
      {"a table", "in.csv", "Date;Nr1\n1;2\n", InputKind::Text},
      {"free text", "-", "1 3 11 12 14 41 43\n", InputKind::Text},
      {"an array", "in.txt", "[{\"a\": 1}]", InputKind::Json},
      {"an object past blanks and a mark", "in",
       "\xEF\xBB\xBF \r\n\t{\"draws\": []}", InputKind::Json},
      {"a name ending in .json", "Draws.JSON", "not JSON", InputKind::Json},
      {"a name with json inside", "json.csv", "1;2", InputKind::Text},
      {"a bracket after text", "in.txt", "x [1]", InputKind::Text},
      {"an .xlsx", "in.xlsx", zip + "[Content_Types].xml...xl/workbook.xml",
       InputKind::ExcelWorkbook},
      {"an .xlsx named .json", "in.json", zip + "xl/workbook.xml",
       InputKind::ExcelWorkbook},
      {"an .ods", "in.ods",
       zip + "mimetypeapplication/vnd.oasis.opendocument.spreadsheet",
       InputKind::OpenDocument},
      {"an OpenDocument text", "in.odt",
       zip + "mimetypeapplication/vnd.oasis.opendocument.text",
       InputKind::ZipArchive},
      {"a ZIP of CSV files", "in.zip", zip + "draws.csv",
       InputKind::ZipArchive},
      {"an empty ZIP", "in.zip", Bytes("PK\x05\x06"), InputKind::ZipArchive},
      {"an .xls", "in.xls",
       ole + std::string(500, '\0') + Bytes("W\0o\0r\0k\0b\0o\0o\0k\0\0\0"),
       InputKind::ExcelWorkbook},
      {"an Excel 5 .xls", "in.xls", ole + Bytes("B\0o\0o\0k\0\0\0"),
       InputKind::ExcelWorkbook},
      {"a .doc", "in.doc", ole + Bytes("W\0o\0r\0d\0\0\0"),
       InputKind::OfficeDocument},
      {"a page", "in.htm", "<!DOCTYPE html>\n<html>", InputKind::WebPage},
      {"a saved page", "in.html",
       "\xEF\xBB\xBF<!-- saved from url=(0014)about:internet -->\r\n<HTML>",
       InputKind::WebPage},
      {"a table copied as HTML", "in.txt", "  <table><tr><td>1</td>",
       InputKind::WebPage},
      {"a page named .json", "in.json", "<html>", InputKind::WebPage},
      {"a tag past the first KiB", "in.txt",
       "<" + std::string(1024, ' ') + "<html>", InputKind::Text},
      {"a lone angle bracket", "in.txt", "<1> 3 11 12", InputKind::Text},
      {"PK as text", "in.txt", "PK 1 2 3", InputKind::Text},
      {"empty", "in.txt", "", InputKind::Text},
  };
  for (const auto& c : cases) {
    // Many rows share the name in.txt, so a failure is told apart by this label.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KindOfInput(c.name, c.bytes), c.kind);
  }
  // This check gets the bytes without a name, so the content alone must decide: JSON and ZIP give
  // false, a plain table row true.
  EXPECT_FALSE(LinesAreBounded("[1]"));
  EXPECT_FALSE(LinesAreBounded(zip));
  EXPECT_TRUE(LinesAreBounded("1;2"));
}

}  // namespace
}  // namespace prognoz
