// Whether the tests were built with the address sanitizer, which needs
// address space and file descriptors of its own: tests that take those away
// from a run skip under it.
#pragma once

namespace prognoz::tests {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool SanitizedBuild = true;
#else
inline constexpr bool SanitizedBuild = false;
#endif
#else
inline constexpr bool SanitizedBuild = false;
#endif

}  // namespace prognoz::tests
