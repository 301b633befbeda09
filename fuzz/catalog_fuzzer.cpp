// Fuzz target: the catalog reader and the plural rule on arbitrary bytes.
// The bytes are read as a .mo file and, when it is sound, a few messages
// and their plural forms are looked up; they are also read as a
// Plural-Forms value. Every form a rule gives must be one it states, and
// every translation found must end within the bytes; a read beyond them or
// a recursion too deep stops the fuzzer through the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "files/base/message_catalog.h"
#include "files/base/plural_rule.h"

namespace prognoz::fuzzing {
namespace {

// Counts around those that rules tell apart, and the extremes.
constexpr std::uint64_t Counts[] = {0,   1,   2,    5,    11,         21,   22,
                                    101, 111, 1001, 1234, 0xFFFFFFFF, ~0ULL};

void CheckForms(const PluralRule& rule) {
  for (const std::uint64_t count : Counts) {
    const int form = rule.FormOf(count);
    if (form < 0 || form >= rule.FormCount()) __builtin_trap();
  }
}

void CheckLookups(const MessageCatalog& catalog, std::string_view bytes) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const auto within = [&](const char* text) {
    return text == nullptr || (text >= begin && text + std::strlen(text) < end);
  };
  for (const char* original : {"a", "%d draw", "cannot be opened", "\xff"}) {
    if (!within(catalog.Find(original))) __builtin_trap();
    for (const std::uint64_t count : Counts) {
      if (!within(catalog.FindPlural(original, count))) __builtin_trap();
    }
  }
}

}  // namespace
}  // namespace prognoz::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  prognoz::fuzzing::CheckForms(prognoz::PluralRule::FromForms(bytes));
  const std::optional<prognoz::MessageCatalog> catalog =
      prognoz::MessageCatalog::Read(bytes);
  if (!catalog) return 0;
  prognoz::fuzzing::CheckForms(catalog->Plurals());
  prognoz::fuzzing::CheckLookups(*catalog, bytes);
  return 0;
}
