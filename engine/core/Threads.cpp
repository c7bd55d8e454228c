#include "engine/core/Threads.h"

#include <pthread.h>

namespace engine {
namespace {

constexpr std::size_t kLongestName = 15;  // Bytes, without the terminating zero.

}  // namespace

void nameThisThread(const std::string& name) {
    pthread_setname_np(pthread_self(), name.substr(0, kLongestName).c_str());
}

}  // namespace engine
