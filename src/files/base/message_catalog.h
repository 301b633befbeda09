// MessageCatalog: the translations of one language, read from the bytes of
// a GNU .mo file as msgfmt writes it: a header of 32-bit numbers in either
// byte order, a table of the original strings sorted as C strings, a table
// of their translations, each string ended by a NUL. A plural message's
// original is "one\0many" and its translation holds the forms, each ended
// by a NUL. The catalog's header (the translation of "") gives the plural
// rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "files/base/plural_rule.h"

namespace prognoz {

class MessageCatalog {
 public:
  // Reads `bytes` as a catalog; none when they are not a sound one: too
  // short, of another magic number or revision, a table or a string beyond
  // the end, a string without its NUL, originals out of order. The bytes
  // are not copied and must outlive the catalog.
  static std::optional<MessageCatalog> Read(std::string_view bytes);

  // The translation of `original`; null when the catalog has none or an
  // empty one. The text is NUL-terminated and lives as long as the bytes.
  const char* Find(std::string_view original) const;

  // The form for `count` of the plural message whose English forms are
  // `one` and `many`; null when the catalog does not translate it or lacks
  // that form.
  const char* FindPlural(std::string_view one, std::uint64_t count) const;

  // The catalog's plural rule.
  const PluralRule& Plurals() const { return plurals_; }

 private:
  MessageCatalog() = default;

  // The number at `offset` in the catalog's byte order.
  std::uint32_t Number(std::size_t offset) const;
  // The string that entry `index` of the table at `table` describes.
  std::string_view String(std::size_t table, std::uint32_t index) const;
  // The entry whose original (its singular, for a plural message) is
  // `original`; none when there is none.
  std::optional<std::uint32_t> EntryOf(std::string_view original) const;

  std::string_view bytes_;
  bool bigEndian_ = false;        // the numbers' byte order
  std::uint32_t count_ = 0;       // the entries of each table
  std::size_t originals_ = 0;     // the offset of the originals' table
  std::size_t translations_ = 0;  // the offset of the translations' table
  PluralRule plurals_;
};

}  // namespace prognoz
