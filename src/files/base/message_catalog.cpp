#include "files/base/message_catalog.h"

namespace prognoz {
namespace {

constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;
// The header's numbers: magic, revision, entry count, the offsets of the
// originals' and of the translations' tables, then the hash table's size
// and offset, which the binary search does without.
constexpr std::size_t HeaderSize = 28;
constexpr std::size_t RevisionAt = 4;
constexpr std::size_t CountAt = 8;
constexpr std::size_t OriginalsAt = 12;
constexpr std::size_t TranslationsAt = 16;
// A table entry: the string's length (its NUL not counted), its offset.
constexpr std::size_t EntrySize = 8;

std::uint32_t NumberAt(std::string_view bytes, std::size_t offset,
                       bool bigEndian) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto byte = static_cast<std::uint32_t>(
        static_cast<unsigned char>(bytes[offset + (bigEndian ? i : 3 - i)]));
    number = (number << 8) | byte;
  }
  return number;
}

// The singular of a plural message's original, the whole of any other.
std::string_view Singular(std::string_view original) {
  return original.substr(0, original.find('\0'));
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::Read(std::string_view bytes) {
  if (bytes.size() < HeaderSize) return std::nullopt;
  MessageCatalog catalog;
  catalog.bytes_ = bytes;
  const std::uint32_t magic = NumberAt(bytes, 0, false);
  if (magic != Magic && magic != SwappedMagic) return std::nullopt;
  catalog.bigEndian_ = magic == SwappedMagic;
  // Revision 0, or a minor revision of it, whose additions are not used.
  if ((catalog.Number(RevisionAt) >> 16) != 0) return std::nullopt;
  catalog.count_ = catalog.Number(CountAt);
  catalog.originals_ = catalog.Number(OriginalsAt);
  catalog.translations_ = catalog.Number(TranslationsAt);
  // 64-bit sums: 32-bit numbers cannot overflow them.
  const std::uint64_t tableSize = std::uint64_t{catalog.count_} * EntrySize;
  if (catalog.originals_ + tableSize > bytes.size() ||
      catalog.translations_ + tableSize > bytes.size()) {
    return std::nullopt;
  }
  for (const std::size_t table : {catalog.originals_, catalog.translations_}) {
    for (std::uint32_t i = 0; i < catalog.count_; ++i) {
      const std::size_t entry = table + std::size_t{i} * EntrySize;
      const std::uint64_t length = catalog.Number(entry);
      const std::uint64_t offset = catalog.Number(entry + 4);
      if (offset + length >= bytes.size() || bytes[offset + length] != '\0') {
        return std::nullopt;
      }
    }
  }
  // The binary search needs the originals in order, each once.
  for (std::uint32_t i = 1; i < catalog.count_; ++i) {
    if (!(Singular(catalog.String(catalog.originals_, i - 1)) <
          Singular(catalog.String(catalog.originals_, i)))) {
      return std::nullopt;
    }
  }
  const char* header = catalog.Find("");
  if (header != nullptr) catalog.plurals_ = PluralRule::FromHeader(header);
  return catalog;
}

const char* MessageCatalog::Find(std::string_view original) const {
  const std::optional<std::uint32_t> entry = EntryOf(original);
  if (!entry) return nullptr;
  const std::string_view translation = String(translations_, *entry);
  return translation.empty() ? nullptr : translation.data();
}

const char* MessageCatalog::FindPlural(std::string_view one,
                                       std::uint64_t count) const {
  const std::optional<std::uint32_t> entry = EntryOf(one);
  if (!entry) return nullptr;
  std::string_view forms = String(translations_, *entry);
  for (int form = plurals_.FormOf(count); form > 0; --form) {
    const std::size_t end = forms.find('\0');
    if (end == std::string_view::npos) return nullptr;
    forms.remove_prefix(end + 1);
  }
  const std::string_view chosen = Singular(forms);
  return chosen.empty() ? nullptr : chosen.data();
}

std::uint32_t MessageCatalog::Number(std::size_t offset) const {
  return NumberAt(bytes_, offset, bigEndian_);
}

std::string_view MessageCatalog::String(std::size_t table,
                                        std::uint32_t index) const {
  const std::size_t entry = table + std::size_t{index} * EntrySize;
  return bytes_.substr(Number(entry + 4), Number(entry));
}

std::optional<std::uint32_t> MessageCatalog::EntryOf(
    std::string_view original) const {
  std::uint32_t low = 0;
  std::uint32_t high = count_;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const std::string_view candidate = Singular(String(originals_, middle));
    if (candidate == original) return middle;
    if (candidate < original) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return std::nullopt;
}

}  // namespace prognoz
