// Turns the UTF-8 text of a test's expectation into code page 866 bytes.
#pragma once

#include <string>
#include <string_view>

namespace prognoz::tests {

std::string Cp866(std::string_view utf8);

}  // namespace prognoz::tests
