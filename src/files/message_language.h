// The language the companion speaks in a run: the --lang given to any
// command, or else the user's locale's (files/base/language.h); Russian words
// come from the catalog built into the program (po/ru.po).
#pragma once

#include <optional>
#include <span>

#include "files/base/language.h"

namespace prognoz {

// The language of the last "--lang VALUE" or "--lang=VALUE" in
// `arguments` (those after the program's name) before a "--"; none when
// none names ru or en. Read before the command takes its options apart,
// so that its usage errors too are in that language; the command's own
// parse refuses a value that is neither.
std::optional<Language> LanguageNamedIn(std::span<char* const> arguments);

// Makes every later message speak `language`.
void SpeakLanguage(Language language);

}  // namespace prognoz
