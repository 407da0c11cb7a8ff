#pragma once
// Memory for what comes and goes by the hundred with every scene load and copy:
// scene objects and their components. A freed block goes back to a free list of
// its size on this thread, not to the heap, and the next object of that size
// takes it, so a load that tears down one scene and builds the next hardly asks
// the heap at all. The lists are never handed back: they hold at most what was
// live at one time.
// Address-sanitizer builds hand every block to the heap, to keep its checks of
// use after free.

#include <cstddef>

namespace engine::recycled {

void* take(std::size_t size);               // a block of at least size bytes
void give(void* memory, std::size_t size);  // back from take() with the same size

}  // namespace engine::recycled
