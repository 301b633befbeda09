// prognoz-files on Windows: the arguments come as UTF-16 (wmain), so a
// Cyrillic file name survives any code page, and are kept as UTF-8.
#include <string>
#include <vector>

#include "files/companion.h"
#include "platform/utf16.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(argc));
  for (int i = 0; i < argc; ++i) {
    const std::wstring_view wide = argv[i];
    arguments.push_back(
        prognoz::Utf8FromUtf16(std::u16string(wide.begin(), wide.end())));
  }
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);  // argv[argc], as main gets it
  return prognoz::RunCompanion(argc, pointers.data());
}
