#include "engine/core/Memory.h"

#include <malloc.h>

#include "engine/core/SpareTimeWork.h"

namespace engine {
namespace {

// Until it has run once; it was seen to take 2 to 14 ms most often after a change of scene on a busy
// machine.
constexpr std::chrono::milliseconds kFirstTrimGuess{4};

SpareTimeWork& getTrim() {
    static auto* trim = new SpareTimeWork(returnFreePages, kFirstTrimGuess);
    return *trim;
}

}  // namespace

// A fixed threshold, as glibc's own moves up past every large block freed; a lower one would cost each
// frame's own buffers a system call.
void givePicturesPagesOfTheirOwn() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock));
#endif
}

void returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void returnFreePagesSoon() {
    getTrim().ask();
}

void returnDueFreePages(std::chrono::steady_clock::duration left) {
    getTrim().offer(left);
}

}  // namespace engine
