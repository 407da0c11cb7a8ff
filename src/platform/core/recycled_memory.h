#pragma once
// Memory for what comes and goes by the hundred with every scene load and copy:
// scene objects, their components and their lists of both. A freed block goes
// back to a free list of its size on this thread, not to the heap, and the next
// block of that size takes it, so a load that tears down one scene and builds the
// next hardly asks the heap at all. The lists are never handed back: they hold at
// most what was live at one time.
// Address-sanitizer builds hand every block to the heap, to keep its checks of
// use after free.

#include <cstddef>
#include <vector>

namespace engine::recycled {

// Whether blocks go to the free lists at all: not under the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kRecycles = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kRecycles = false;
#else
inline constexpr bool kRecycles = true;
#endif
#else
inline constexpr bool kRecycles = true;
#endif

void* take(std::size_t size);               // a block of at least size bytes
void give(void* memory, std::size_t size);  // back from take() with the same size

// The same for the lists an object keeps of its children and components.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}  // NOLINT: converts as the standard allocators do
  // NOLINTBEGIN(bugprone-sizeof-expression): T is the element, a pointer in the lists of children and components
  T* allocate(std::size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
  void deallocate(T* memory, std::size_t n) { give(memory, n * sizeof(T)); }
  // NOLINTEND(bugprone-sizeof-expression)
  friend bool operator==(const Allocator&, const Allocator&) { return true; }
};

template <class T>
using Vector = std::vector<T, Allocator<T>>;

}  // namespace engine::recycled
