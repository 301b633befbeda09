#include "files/base/translation.h"

#include "files/base/message_catalog.h"

namespace prognoz {
namespace {

// The catalog Tr reads; null for English. Set once at the start of a run.
const MessageCatalog* installedCatalog = nullptr;

}  // namespace

const char* Tr(const char* english) {
  // "" names the catalog's header, which is no translation.
  if (installedCatalog == nullptr || *english == '\0') return english;
  const char* translation = installedCatalog->Find(english);
  return translation != nullptr ? translation : english;
}

const char* TrPlural(const char* one, const char* many, std::int64_t count) {
  const std::uint64_t magnitude = count < 0
                                      ? 0 - static_cast<std::uint64_t>(count)
                                      : static_cast<std::uint64_t>(count);
  if (installedCatalog != nullptr && *one != '\0') {
    const char* form = installedCatalog->FindPlural(one, magnitude);
    if (form != nullptr) return form;
  }
  return magnitude == 1 ? one : many;
}

std::string MarkedMessage(const char* marked) { return Format(Tr(marked), {}); }

void InstallCatalog(const MessageCatalog* catalog) {
  installedCatalog = catalog;
}

}  // namespace prognoz
