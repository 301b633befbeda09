// The processor's bit instructions that the hit listing from row sets is
// built for: on x86-64 popcnt and BMI1 (tzcnt, blsr), which not every
// x86-64 processor has, so that code is compiled for them on its own and
// run only where the processor reports them. Elsewhere the compiler's own
// instructions for std::countr_zero and std::popcount serve.
#pragma once

#include <cstdint>

namespace prognoz {

#if defined(__x86_64__) && defined(__GNUC__)

// Compiles a function, and what it inlines, for the bit instructions.
#define PROGNOZ_BIT_INSTRUCTIONS __attribute__((target("popcnt,bmi")))

// Whether the processor has them.
inline bool HasBitInstructions() {
  return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
}

// Compiles a function, and what it inlines, for AVX2.
#define PROGNOZ_WIDE_VECTORS __attribute__((target("avx2")))

// Whether the processor, and the system, run AVX2.
inline bool HasWideVectors() {
  static const bool present = __builtin_cpu_supports("avx2");
  return present;
}

// `bits` without its lowest set bit (blsr), in a function compiled with
// PROGNOZ_BIT_INSTRUCTIONS. The register it goes to is zeroed first: some
// processors make blsr wait for what that register held last, which in a
// run of steps is the load of the step before, so that every step would
// wait for a load. The compiler sees no more than a value.
inline std::uint64_t WithoutLowestBit(std::uint64_t bits) {
  std::uint64_t rest = 0;
  asm("xorl %k0, %k0\n\tblsrq %1, %0" : "=&r"(rest) : "r"(bits));
  return rest;
}

#else

#define PROGNOZ_BIT_INSTRUCTIONS

inline bool HasBitInstructions() { return true; }

#define PROGNOZ_WIDE_VECTORS

inline bool HasWideVectors() { return false; }

inline std::uint64_t WithoutLowestBit(std::uint64_t bits) {
  return bits & (bits - 1);
}

#endif

}  // namespace prognoz
