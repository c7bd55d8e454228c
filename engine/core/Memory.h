// How the process's allocator is to treat the blocks that pictures and scenes come and go in. The choice of
// large blocks is process-wide, so each host makes it once as it starts, before the engine allocates
// anything.
#pragma once

namespace engine {

// Pictures come and go in blocks of up to tens of megabytes, in the driver's memory and on their way
// to it. By default glibc serves such a block from its heap once one as large has been freed, and keeps
// the heap's pages while any small block above them lives. This gives each block of 128 kB or more pages
// of its own, which go back when it is freed.
void givePicturesPagesOfTheirOwn();

// Hands back to the system the pages of the blocks that have been freed. glibc gives back of its own
// only what lies above the highest block in use, and keeps the rest for reuse: after a change of scene
// that is some twenty megabytes of the old scene's smaller blocks, spread through the heap.
void returnFreePages();

}  // namespace engine
