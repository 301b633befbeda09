// Turns the UTF-8 text of a test's input into code page 1251 bytes, as a
// Windows editor in a Russian locale saves it.
#pragma once

#include <string>
#include <string_view>

namespace prognoz::tests {

// The Russian letters, `№`, the no-break space, the dashes and the
// guillemets have their code page 1251 bytes; ASCII stays as it is.
std::string Cp1251(std::string_view utf8);

}  // namespace prognoz::tests
