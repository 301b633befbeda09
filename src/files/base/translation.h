// The companion's words in the user's language. Every text a person reads
// is marked with Tr("English text"): the English is the message's
// identifier in the catalogs (po/ru.po), and the words stay English while
// no catalog is installed. Counted words go through TrPlural, which picks
// the catalog's plural form for the count; TrMark (textio/catalog_mark.h)
// marks a constant text for a later Tr. Every marked text is a C format for
// Format (files/base/message_format.h), so a percent sign in it is written
// %%. xgettext finds the marks (scripts/update-po); prognoz itself never
// installs a catalog and its texts never pass through here.
#pragma once

#include <cstdint>

#include "textio/catalog_mark.h"

namespace prognoz {

class MessageCatalog;

// The translation of `english`, or `english` itself when the installed
// catalog has none. The text lives as long as the catalog and `english`.
const char* Tr(const char* english);

// The form of a counted message for `count`: the installed catalog's, or
// else `one` for a count of 1 and `many` for every other, as ngettext does.
// A negative count takes the form of its magnitude.
const char* TrPlural(const char* one, const char* many, std::int64_t count);

// Makes `catalog` the one every later Tr and TrPlural reads; null goes back
// to English. The catalog must outlive its use.
void InstallCatalog(const MessageCatalog* catalog);

}  // namespace prognoz
