/*
 * Keeps distinct fault messages in a list behind one mutex, which each method locks for itself, so
 * jobs may report and read at the same time.
 */
#include "bake/core/Problems.h"

#include <algorithm>

#include <fmt/core.h>

namespace bake {

bool Problems::report(const Place& place, const std::string& reason) {
    std::string message = place.line > 0 ? fmt::format("{}:{}: {}", place.file, place.line, reason)
                                         : fmt::format("{}: {}", place.file, reason);
    const std::lock_guard lock(mutex);
    if (std::ranges::find(messages, message) == messages.end()) messages.push_back(std::move(message));
    return false;
}

bool Problems::getIsEmpty() const {
    const std::lock_guard lock(mutex);
    return messages.empty();
}

std::vector<std::string> Problems::getMessages() const {
    const std::lock_guard lock(mutex);
    // The copy is made under the lock, so later reports cannot disturb it.
    return messages;
}

}  // namespace bake
