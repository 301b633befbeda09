// Counts the heap allocations of this test binary: it replaces the global
// operator new, so every allocation of the program's code, the standard
// library's and the tests' own passes through the counter.
#pragma once

#include <cstdint>

namespace prognoz::tests {

// Allocations made through operator new since the binary started.
std::int64_t AllocationCount();

// The allocations made while `stretch` runs. Nothing inside the stretch may
// use gtest's assertions: their messages allocate.
template <class Stretch>
std::int64_t AllocationsDuring(Stretch&& stretch) {
  const std::int64_t before = AllocationCount();
  stretch();
  return AllocationCount() - before;
}

}  // namespace prognoz::tests
