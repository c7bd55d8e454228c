#include "engine/core/Memory.h"

#include <malloc.h>

namespace engine {

// A fixed threshold, as glibc's own moves up past every large block freed; a lower one would cost each
// frame's own buffers a system call.
void givePicturesPagesOfTheirOwn() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargestHeapBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

void returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
