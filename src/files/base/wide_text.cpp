/*
 * Tells wide text from the first bytes alone: a byte order mark decides, and without one NulAt
 * looks at which places in each group of four or two bytes are NUL. UTF-32 is tried first both
 * times, because its mark and its NUL bytes can also pass for UTF-16.
 */
#include "files/base/wide_text.h"

#include <algorithm>
#include <initializer_list>

namespace prognoz {
namespace {

// Whether every byte of `sample` at `offset` of each `step` is NUL, and
// one of the others is not.
bool NulAt(std::string_view sample, std::size_t step,
           std::initializer_list<std::size_t> offsets) {
  bool other = false;
  for (std::size_t at = 0; at < sample.size(); ++at) {
    const bool nulHere =
        std::find(offsets.begin(), offsets.end(), at % step) != offsets.end();
    if (nulHere && sample[at] != '\0') return false;
    if (!nulHere && sample[at] != '\0') other = true;
  }
  // A sample of nothing but NUL bytes is no wide text.
  return other;
}

}  // namespace

WideText WideTextOf(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\xFF\xFE\0\0"sv) ||
      bytes.starts_with("\0\0\xFE\xFF"sv)) {
    return WideText::Utf32;
  }
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    return WideText::Utf16;
  }
  const std::string_view start = bytes.substr(0, WideTextSample);
  // A group cut short at the end of the sample is left out.
  const std::string_view fours = start.substr(0, start.size() / 4 * 4);
  if (!fours.empty() && (NulAt(fours, 4, {2, 3}) || NulAt(fours, 4, {0, 1}))) {
    return WideText::Utf32;
  }
  const std::string_view pairs = start.substr(0, start.size() / 2 * 2);
  // Two bytes such as `A` and NUL are too few to judge by, so they give None.
  if (pairs.size() >= 4 && (NulAt(pairs, 2, {1}) || NulAt(pairs, 2, {0}))) {
    return WideText::Utf16;
  }
  return WideText::None;
}

}  // namespace prognoz
