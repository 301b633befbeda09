// FieldList: a line layout in the field-list notation, parsed at compile time.
//
//   /        record break
//   nX       n blanks
//   "text"   literal, \" for a double quote inside; UTF-8 in the source,
//            code page 866 bytes in the list
//   Iw, rIw  integer fields of width w
//   Fw.d, rFw.d  fixed-point fields of width w with d decimals
//
// Items are separated by commas. A malformed notation does not compile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/cp866.h"
#include "textio/text_chars.h"
#include "textio/text_format.h"

namespace prognoz {

// Stops a constant evaluation with the reason of a malformed notation.
void FieldListSyntaxError(const char* why);

enum class ItemKind : std::uint8_t {
  RecordBreak,
  Skip,
  Literal,
  Integer,
  Fixed
};

struct FieldItem {
  ItemKind kind = ItemKind::RecordBreak;
  std::int16_t repeat = 1;          // fields in a row (1 when absent)
  std::int16_t width = 0;           // field width, or the blanks of a skip
  std::int16_t decimals = 0;        // fixed-point decimals
  std::uint16_t literalOffset = 0;  // literal bytes in FieldList::bytes
  std::uint16_t literalLength = 0;
};

class FieldList {
 public:
  static constexpr int MaxItems = 24;
  static constexpr int MaxLiteralBytes = 320;
  // The longest record any list may produce; a unit's record area holds it.
  static constexpr int MaxRecordLength =
      static_cast<int>(prognoz::MaxRecordLength);

  consteval FieldList(const char* notation) {  // NOLINT: implicit on purpose
    std::size_t at = 0;
    SkipWhiteSpace(notation, at);
    if (notation[at] == '\0') FieldListSyntaxError("empty field list");
    for (;;) {
      ParseItem(notation, at);
      SkipWhiteSpace(notation, at);
      if (notation[at] == '\0') break;
      if (notation[at] != ',') FieldListSyntaxError("comma expected");
      ++at;
      SkipWhiteSpace(notation, at);
    }
    CheckRecordLength();
  }

  constexpr int ItemCount() const { return itemCount_; }
  constexpr const FieldItem& Item(int index) const { return items_[index]; }
  // The bytes of a literal item; RecordSlack bytes past its end may be read.
  constexpr std::string_view Literal(const FieldItem& item) const {
    return {bytes_ + item.literalOffset, item.literalLength};
  }
  // True when the list holds only what a read statement may use: Iw, nX, /.
  constexpr bool IsInputList() const {
    for (int i = 0; i < itemCount_; ++i) {
      const ItemKind kind = items_[i].kind;
      if (kind == ItemKind::Literal || kind == ItemKind::Fixed) return false;
    }
    return true;
  }

 private:
  static constexpr void SkipWhiteSpace(const char* text, std::size_t& at) {
    while (text[at] == ' ' || text[at] == '\n' || text[at] == '\t') ++at;
  }

  static consteval int ParseNumber(const char* text, std::size_t& at) {
    if (!IsDigit(text[at])) FieldListSyntaxError("number expected");
    int value = 0;
    while (IsDigit(text[at])) {
      value = value * 10 + (text[at] - '0');
      if (value > 999) FieldListSyntaxError("number too large");
      ++at;
    }
    return value;
  }

  consteval FieldItem& AddItem(ItemKind kind) {
    if (itemCount_ == MaxItems) FieldListSyntaxError("too many items");
    FieldItem& item = items_[itemCount_++];
    item.kind = kind;
    return item;
  }

  consteval void ParseItem(const char* text, std::size_t& at) {
    if (text[at] == '/') {
      ++at;
      AddItem(ItemKind::RecordBreak);
      return;
    }
    if (text[at] == '"') {
      ParseLiteral(text, at);
      return;
    }
    int count = 1;
    bool counted = false;
    if (IsDigit(text[at])) {
      count = ParseNumber(text, at);
      counted = true;
      if (count < 1) FieldListSyntaxError("count must be at least 1");
    }
    const char letter = text[at++];
    if (letter == 'X') {
      if (!counted) FieldListSyntaxError("a skip needs its count: nX");
      AddItem(ItemKind::Skip).width = static_cast<std::int16_t>(count);
    } else if (letter == 'I' || letter == 'F') {
      FieldItem& item =
          AddItem(letter == 'I' ? ItemKind::Integer : ItemKind::Fixed);
      item.repeat = static_cast<std::int16_t>(count);
      item.width = static_cast<std::int16_t>(ParseNumber(text, at));
      if (item.width < 1) FieldListSyntaxError("width must be at least 1");
      if (letter == 'F') {
        if (text[at] != '.') FieldListSyntaxError("Fw.d needs its decimals");
        ++at;
        item.decimals = static_cast<std::int16_t>(ParseNumber(text, at));
        if (item.decimals >= item.width) {
          FieldListSyntaxError("decimals must leave room for the point");
        }
      }
    } else {
      FieldListSyntaxError("unknown item");
    }
  }

  consteval void ParseLiteral(const char* text, std::size_t& at) {
    ++at;  // opening quote
    FieldItem& item = AddItem(ItemKind::Literal);
    item.literalOffset = static_cast<std::uint16_t>(byteCount_);
    for (;;) {
      char c = text[at];
      if (c == '\0') FieldListSyntaxError("unterminated literal");
      if (c == '"') {
        ++at;
        break;
      }
      if (c == '\\') {
        if (text[at + 1] != '"') FieldListSyntaxError("only \\\" may escape");
        AddByte('"');
        at += 2;
        continue;
      }
      std::size_t length = 0;
      const char32_t codePoint = DecodeUtf8(text, at, length);
      AddByte(static_cast<char>(Cp866Byte(codePoint)));
      at += length;
    }
    item.literalLength =
        static_cast<std::uint16_t>(byteCount_ - item.literalOffset);
    if (item.literalLength == 0) FieldListSyntaxError("empty literal");
  }

  consteval void AddByte(char byte) {
    if (byteCount_ == MaxLiteralBytes)
      FieldListSyntaxError("literals too long");
    bytes_[byteCount_++] = byte;
  }

  // A record runs from a record break, or the start of the list, to the next
  // break or the end of the list: a restart at the end also ends the record.
  consteval void CheckRecordLength() const {
    int current = 0;
    for (int i = 0; i < itemCount_; ++i) {
      const FieldItem& item = items_[i];
      switch (item.kind) {
        case ItemKind::RecordBreak:
          current = 0;
          break;
        case ItemKind::Skip:
          current += item.width;
          break;
        case ItemKind::Literal:
          current += item.literalLength;
          break;
        case ItemKind::Integer:
        case ItemKind::Fixed:
          current += item.repeat * item.width;
          break;
      }
      if (current > MaxRecordLength) FieldListSyntaxError("record too long");
    }
  }

  FieldItem items_[MaxItems] = {};
  int itemCount_ = 0;
  // Literal bytes, and RecordSlack more, so that a literal can be copied
  // in whole chunks.
  char bytes_[MaxLiteralBytes + RecordSlack] = {};
  int byteCount_ = 0;
};

}  // namespace prognoz
