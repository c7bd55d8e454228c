// How the process's allocator is to treat the blocks that pictures and scenes come and go in. The choice of
// large blocks is process-wide, so each host makes it once as it starts, before the engine allocates
// anything.
#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// Pictures come and go in blocks of up to tens of megabytes, in the driver's memory and on their way
// to it. By default glibc serves such a block from its heap once one as large has been freed, and keeps
// the heap's pages while any small block above them lives. This gives each block of this size or more
// pages of its own, which go back when it is freed, whichever thread allocated it.
inline constexpr std::size_t kLargestHeapBlock = 128 * 1024;
void givePicturesPagesOfTheirOwn();

// Hands back to the system the pages of the blocks that have been freed. glibc gives back of its own
// only what lies above the highest block in use, and keeps the rest for reuse: after a change of scene
// that is some twenty megabytes of the old scene's smaller blocks, spread through the heap.
void returnFreePages();

// The same, in the time that a frame leaves once its work is done: a frame that has to give the pages
// back can take tens of milliseconds in a heap of thousands of free blocks, with the drawing's threads
// running beside it.
void returnFreePagesSoon();
void returnDueFreePages(std::chrono::steady_clock::duration left);

}  // namespace engine
