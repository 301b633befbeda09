// The Russian catalog: po/ru.po as msgfmt compiles it, built into the
// program as bytes (cmake/embed-bytes.cmake), so nothing is loaded at run
// time and the static Windows program carries it.
#pragma once

#include <string_view>

namespace prognoz {

// The bytes of the .mo file.
std::string_view RussianCatalogBytes();

}  // namespace prognoz
