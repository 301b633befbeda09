#include "support/cp866_text.h"

#include <stdexcept>

#include "textio/cp866.h"

namespace prognoz::testing {

std::string Cp866(std::string_view utf8) {
  std::string bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    int trailing = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t codePoint = trailing == 0   ? lead
                         : trailing == 1 ? lead & 0x1F
                         : trailing == 2 ? lead & 0x0F
                                         : lead & 0x07;
    for (int i = 1; i <= trailing; ++i) {
      codePoint =
          (codePoint << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    }
    at += static_cast<std::size_t>(trailing) + 1;
    if (codePoint < 0x80) {
      bytes += static_cast<char>(codePoint);
      continue;
    }
    bool found = false;
    for (int i = 0; i < 128 && !found; ++i) {
      if (cp866_detail::HighHalf[i] == codePoint) {
        bytes += static_cast<char>(0x80 + i);
        found = true;
      }
    }
    if (!found) throw std::invalid_argument("no code page 866 byte");
  }
  return bytes;
}

}  // namespace prognoz::testing
