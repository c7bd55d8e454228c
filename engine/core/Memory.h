// How the process's allocator is to treat the large blocks that pictures come in. A process-wide choice,
// so each host makes it once as it starts, before the engine allocates anything.
#pragma once

namespace engine {

// Pictures come and go in blocks of up to tens of megabytes, in the driver's memory and on their way
// to it. By default glibc serves such a block from its heap once one as large has been freed, and keeps
// the heap's pages while any small block above them lives. This gives each block of 128 kB or more pages
// of its own, which go back when it is freed.
void givePicturesPagesOfTheirOwn();

}  // namespace engine
