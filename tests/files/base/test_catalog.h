// The catalog of tests/files/base/catalog_test.po as msgfmt compiles it, in
// either byte order, built into the tests as the companion's is.
#pragma once

#include <string_view>

namespace prognoz {

std::string_view TestCatalogBytes();           // little-endian numbers
std::string_view TestCatalogBigEndianBytes();  // big-endian numbers

}  // namespace prognoz
