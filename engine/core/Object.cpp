#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// Like the engine's other services it is never destroyed, so that static objects can use it at exit.
std::vector<Retained<Object>>& releasePool() {
    static auto* pool = new std::vector<Retained<Object>>;
    return *pool;
}

}  // namespace

void Object::release() const {
    if (references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void releaseLater(Retained<Object> object) {
    releasePool().push_back(std::move(object));
}

void drainReleasePool() {
    auto& pool = releasePool();
    while (!pool.empty()) {
        // Taken out before it goes, as a destructor may add to the pool.
        const Retained<Object> last = std::move(pool.back());
        pool.pop_back();
    }
}

}  // namespace engine
