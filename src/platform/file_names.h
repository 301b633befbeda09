// File names as the companion holds them, UTF-8 text, and the paths of the
// standard library, which hold them in the system's form: UTF-16 on
// Windows, where a path made from a plain string would read it in the
// ANSI code page. Made in the system files, beside the other system
// calls (posix.cpp, win32.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace prognoz {

// The path of the file named `name`.
std::filesystem::path PathOfName(std::string_view name);

// The name of `path` as UTF-8 text.
std::string NameOfPath(const std::filesystem::path& path);

}  // namespace prognoz
