/*
 * Replaces the global allocation operators with ones that count and then use the C heap. Every
 * form of new ends in Allocate, which alone raises the counter; the throwing forms reach it
 * through AllocateOrThrow. The forms of delete only free, so the count never falls and a block
 * released at once still shows.
 */
#include "alloc/allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace prognoz::tests {
namespace {

// Initialized at compile time, so allocations made by static constructors before main are counted
// too.
std::atomic<std::int64_t> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
  // Relaxed order is enough because the counter guards no other data. The count rises before the
  // attempt, so a failed allocation is included.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for zero bytes, which AllocateOrThrow would take for a failure, while
  // operator new must return a real pointer. For over-aligned requests, the rounding below turns
  // 100 bytes at alignment 64 into 128.
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(alignment,
                            (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void* memory = Allocate(size, alignment);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

std::int64_t AllocationCount() {
  return allocations.load(std::memory_order_relaxed);
}

}  // namespace prognoz::tests

using prognoz::tests::Allocate;
using prognoz::tests::AllocateOrThrow;

// Sends the forms without an alignment argument down the malloc branch of Allocate.
constexpr std::size_t Plain = alignof(std::max_align_t);

void* operator new(std::size_t size) { return AllocateOrThrow(size, Plain); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, Plain); }
// The nothrow forms call Allocate directly and pass its null on, since an exception leaving a
// noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size, Plain);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size, Plain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment,
                   const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

// free takes blocks from both malloc and aligned_alloc, so no form of delete needs the size or
// alignment it is given.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/,
                     std::align_val_t /*alignment*/) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/,
                       std::align_val_t /*alignment*/) noexcept {
  std::free(memory);
}
// The nothrow forms of delete are called by the language itself, when a constructor throws after
// the matching nothrow new.
void operator delete(void* memory, std::align_val_t /*alignment*/,
                     const std::nothrow_t& /*tag*/) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/,
                       const std::nothrow_t& /*tag*/) noexcept {
  std::free(memory);
}
