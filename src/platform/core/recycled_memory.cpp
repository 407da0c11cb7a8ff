#include "platform/core/recycled_memory.h"

#include <array>
#include <new>

namespace engine::recycled {

namespace {

constexpr std::size_t kGrain = 16;      // sizes are rounded up to this
constexpr std::size_t kLargest = 1024;  // larger blocks go to the heap
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
  FreeBlock* next;
};

// The free lists of this thread, by size class; they keep what they are given.
thread_local std::array<FreeBlock*, kClasses> heads{};

constexpr bool recycled(std::size_t size) { return kRecycles && size > 0 && size <= kLargest; }
constexpr std::size_t sizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* take(std::size_t size) {
  if (!recycled(size)) return ::operator new(size);
  const std::size_t c = sizeClass(size);
  if (FreeBlock* block = heads[c]) {
    heads[c] = block->next;
    return block;
  }
  return ::operator new((c + 1) * kGrain);
}

void give(void* memory, std::size_t size) {
  if (!memory) return;
  if (!recycled(size)) {
    ::operator delete(memory);  // the unsized form: clang before 19 declares no sized one by default
    return;
  }
  auto* block = static_cast<FreeBlock*>(memory);
  const std::size_t c = sizeClass(size);
  block->next = heads[c];
  heads[c] = block;
}

}  // namespace engine::recycled
