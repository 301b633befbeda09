// The mark of a text that the companion's catalog translates (po/ru.po),
// for the texts of this layer the companion also shows: the failure
// messages. The mark changes nothing: prognoz writes the text as it
// stands, and the companion looks it up with Tr (files/base/translation.h).
#pragma once

namespace prognoz {

// Marks `english` for the catalog without looking it up, where the text
// must be a constant (a table, a constexpr value): Tr looks it up where it
// is used. xgettext finds these marks as it finds Tr's.
constexpr const char* TrMark(const char* english) { return english; }

}  // namespace prognoz
