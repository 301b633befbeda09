#include "files/base/input_kind.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "textio/text_chars.h"

namespace prognoz {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view ZipSignature = "PK\x03\x04"sv;
constexpr std::string_view EmptyZipSignature = "PK\x05\x06"sv;
constexpr std::string_view OleSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv;
// The name of the part every .xlsx holds; ZIP keeps names uncompressed.
constexpr std::string_view ExcelPart = "xl/workbook"sv;
// The mimetype an .ods starts with, stored first and uncompressed.
constexpr std::string_view OpenDocumentSheet =
    "application/vnd.oasis.opendocument.spreadsheet"sv;
// Where the mimetype of an OpenDocument file ends at the latest.
constexpr std::size_t MimetypeEnd = 128;
// The stream of an .xls in the OLE file's folder, its UTF-16 name ended
// by NUL: Workbook since Excel 97, Book before.
constexpr std::array<std::string_view, 2> ExcelStreams = {
    "W\0o\0r\0k\0b\0o\0o\0k\0\0\0"sv, "B\0o\0o\0k\0\0\0"sv};
// The start of a page looked at for its tags.
constexpr std::size_t PageSample = 1024;
constexpr std::array<std::string_view, 5> PageTags = {
    "<html", "<!doctype html", "<head", "<body", "<table"};
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF"sv;

// `bytes` from their first byte past a byte order mark, blanks and line
// ends.
std::string_view PastBlanks(std::string_view bytes) {
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(3);
  const std::size_t first = bytes.find_first_not_of(" \t\r\n");
  return first == std::string_view::npos ? std::string_view()
                                         : bytes.substr(first);
}

bool IsPage(std::string_view start) {
  if (!start.starts_with('<')) return false;
  std::string sample(start.substr(0, PageSample));
  std::transform(sample.begin(), sample.end(), sample.begin(), AsciiLower);
  return std::any_of(PageTags.begin(), PageTags.end(), [&](std::string_view t) {
    return sample.find(t) != std::string::npos;
  });
}

InputKind ZipKind(std::string_view bytes) {
  if (bytes.substr(0, MimetypeEnd).find(OpenDocumentSheet) !=
      std::string_view::npos) {
    return InputKind::OpenDocument;
  }
  return bytes.find(ExcelPart) != std::string_view::npos
             ? InputKind::ExcelWorkbook
             : InputKind::ZipArchive;
}

InputKind OleKind(std::string_view bytes) {
  for (const std::string_view stream : ExcelStreams) {
    if (bytes.find(stream) != std::string_view::npos) {
      return InputKind::ExcelWorkbook;
    }
  }
  return InputKind::OfficeDocument;
}

// Whether every byte of `sample` at `offset` of each `step` is NUL, and
// one of the others is not.
bool NulAt(std::string_view sample, std::size_t step,
           std::initializer_list<std::size_t> offsets) {
  bool other = false;
  for (std::size_t at = 0; at < sample.size(); ++at) {
    const bool nulHere =
        std::find(offsets.begin(), offsets.end(), at % step) != offsets.end();
    if (nulHere && sample[at] != '\0') return false;
    if (!nulHere && sample[at] != '\0') other = true;
  }
  return other;
}

}  // namespace

InputKind KindOfInput(std::string_view name, std::string_view bytes) {
  if (bytes.starts_with(ZipSignature) || bytes.starts_with(EmptyZipSignature)) {
    return ZipKind(bytes);
  }
  if (bytes.starts_with(OleSignature)) return OleKind(bytes);
  const std::string_view start = PastBlanks(bytes);
  if (IsPage(start)) return InputKind::WebPage;
  if (start.starts_with('[') || start.starts_with('{') || NamedAsJson(name)) {
    return InputKind::Json;
  }
  return InputKind::Text;
}

bool NamedAsJson(std::string_view name) {
  constexpr std::string_view Extension = ".json";
  if (name.size() < Extension.size()) return false;
  const std::string_view end = name.substr(name.size() - Extension.size());
  return std::equal(end.begin(), end.end(), Extension.begin(),
                    [](char a, char b) { return AsciiLower(a) == b; });
}

WideText WideTextOf(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE\0\0"sv) ||
      bytes.starts_with("\0\0\xFE\xFF"sv)) {
    return WideText::Utf32;
  }
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    return WideText::Utf16;
  }
  const std::string_view start = bytes.substr(0, WideTextSample);
  const std::string_view fours = start.substr(0, start.size() / 4 * 4);
  if (!fours.empty() && (NulAt(fours, 4, {2, 3}) || NulAt(fours, 4, {0, 1}))) {
    return WideText::Utf32;
  }
  const std::string_view pairs = start.substr(0, start.size() / 2 * 2);
  if (pairs.size() >= 4 && (NulAt(pairs, 2, {1}) || NulAt(pairs, 2, {0}))) {
    return WideText::Utf16;
  }
  return WideText::None;
}

bool LinesAreBounded(std::string_view start) {
  return KindOfInput({}, start) == InputKind::Text;
}

}  // namespace prognoz
