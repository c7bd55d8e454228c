// The threads that the engine and the game start. Each is named, so that a debugger, a profiler and a
// sanitizer's report tell which it is, and each is a std::jthread that its owner keeps and joins before
// anything that the thread uses goes.
#pragma once

#include <stop_token>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine {

// The system keeps the first 15 bytes of the name.
void nameThisThread(const std::string& name);

// The work may take a std::stop_token, which its owner's request_stop sets.
template <class Work>
std::jthread startThread(std::string name, Work work) {
    return std::jthread(
        [name = std::move(name), work = std::move(work)](const std::stop_token& stop) mutable {
            nameThisThread(name);
            if constexpr (std::is_invocable_v<Work&, const std::stop_token&>) {
                work(stop);
            } else {
                work();
            }
        });
}

}  // namespace engine
