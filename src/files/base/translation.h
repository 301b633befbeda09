// The companion's words in the user's language. Every text a person reads
// is a message: Message("English text %s", argument) gives it translated,
// its placeholders filled, and the compiler checks that the placeholders
// fit the arguments (files/base/message_text.h). The English is the
// message's identifier in the catalogs (po/ru.po), and the words stay
// English while no catalog is installed. Counted words go through
// PluralMessage, which picks the catalog's plural form for the count;
// TrMark (textio/catalog_mark.h) marks a constant text, which takes no
// arguments, for MarkedMessage where it is shown. Every message is a C
// format (files/base/message_format.h), so a percent sign in it is
// written %%. xgettext finds the messages and the marks
// (scripts/update-po); prognoz itself never installs a catalog and its
// texts never pass through here.
#pragma once

#include <cstdint>
#include <string>

#include "files/base/message_format.h"
#include "files/base/message_text.h"
#include "textio/catalog_mark.h"

namespace prognoz {

class MessageCatalog;

// The catalog's lookups under the messages. The translation of `english`,
// or `english` itself when the installed catalog has none. The text lives
// as long as the catalog and `english`.
const char* Tr(const char* english);

// The form of a counted message for `count`: the installed catalog's, or
// else `one` for a count of 1 and `many` for every other, as ngettext does.
// A negative count takes the form of its magnitude.
const char* TrPlural(const char* one, const char* many, std::int64_t count);

// The message `english` in the installed catalog's language, its
// placeholders filled with `arguments` by Format.
template <MessageArgument... Arguments>
std::string Message(MessageText<KindOfArgument<Arguments>...> english,
                    const Arguments&... arguments) {
  return Format(Tr(english.English()), {FormatArgument(arguments)...});
}

// The form of the counted message `one`/`many` for the number `n`, as
// TrPlural picks it, its placeholders filled with `arguments`.
template <MessageArgument... Arguments>
std::string PluralMessage(SingularText<KindOfArgument<Arguments>...> one,
                          MessageText<KindOfArgument<Arguments>...> many,
                          std::int64_t n, const Arguments&... arguments) {
  return Format(TrPlural(one.English(), many.English(), n),
                {FormatArgument(arguments)...});
}

// The message of `marked`, a text marked with TrMark: translated, %% as a
// percent sign.
std::string MarkedMessage(const char* marked);

// Makes `catalog` the one every later lookup reads; null goes back to
// English. The catalog must outlive its use.
void InstallCatalog(const MessageCatalog* catalog);

}  // namespace prognoz
