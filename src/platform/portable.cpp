/*
 * Builds the start of a temporary file's name from its target, keeping the folder: "out/a.txt"
 * gives "out/.a.txt".
 */
#include "platform/portable.h"

namespace prognoz::platform {

std::string_view CutName(std::string_view name, std::size_t most) {
  if (name.size() <= most) return name;
  std::size_t end = most;
  // name[end] is the first byte dropped; while it continues a character, the cut moves back. Two
  // 2-byte characters cut to 3 bytes keep 2.
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0U) == 0x80U) {
    --end;
  }
  return name.substr(0, end);
}

std::size_t FileNameStart(std::string_view name, std::string_view separators) {
  const std::size_t separator = name.find_last_of(separators);
  return separator == std::string_view::npos ? 0 : separator + 1;
}

std::string TemporaryStem(std::string_view target, std::string_view separators,
                          std::size_t most) {
  const std::size_t start = FileNameStart(target, separators);
  std::string stem(target.substr(0, start));
  stem += '.';
  stem += CutName(target.substr(start), most);
  return stem;
}

}  // namespace prognoz::platform
