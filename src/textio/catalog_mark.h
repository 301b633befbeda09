// The mark of a text that the companion's catalog translates (po/ru.po),
// for the texts of this layer the companion also shows: the failure
// messages. The mark changes nothing: prognoz writes the text as it
// stands, and the companion shows it with MarkedMessage
// (files/base/translation.h).
#pragma once

namespace prognoz {

namespace mark_check {

// Called only when a marked text holds a placeholder; not constexpr, so
// reaching it stops the compilation.
void MarkedTextTakesNoArguments();

}  // namespace mark_check

// Marks `english` for the catalog without looking it up, where the text
// must be a constant (a table, a constexpr value): MarkedMessage looks it
// up where it is shown. A marked text takes no arguments: a percent sign
// in it is written %%, and the compiler refuses any other. xgettext finds
// these marks as it finds the messages.
consteval const char* TrMark(const char* english) {
  for (const char* c = english; *c != '\0'; ++c) {
    if (*c != '%') continue;
    if (c[1] != '%') mark_check::MarkedTextTakesNoArguments();
    ++c;
  }
  return english;
}

}  // namespace prognoz
