/*
 * Stands between the game and three system calls, and makes a chosen one fail for files in a
 * chosen folder. Each wrapper asks fails(), which compares the descriptor's path with the one
 * stored failure, and otherwise passes the call on. The mutex guards that failure.
 */
#include "support/FailingCalls.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>

#include <fmt/core.h>

extern "C" {
// These names follow the linker's wrap option: calls to read go to __wrap_read, and __real_read
// reaches the system's own.
ssize_t __real_read(int descriptor, void* buffer, size_t size);
ssize_t __real_write(int descriptor, const void* buffer, size_t size);
int __real_fsync(int descriptor);
ssize_t __wrap_read(int descriptor, void* buffer, size_t size);
ssize_t __wrap_write(int descriptor, const void* buffer, size_t size);
int __wrap_fsync(int descriptor);
}

namespace {

struct Failure {
    FailingCall call = FailingCall::read;
    int error = 0;
    std::string folder;
};

std::atomic<bool> isFailing = false;
std::mutex failureMutex;
Failure failure;

std::string getPathOf(int descriptor) {
    // readlink() adds no terminating null, so the string is built from the returned length.
    std::array<char, 4096> path{};
    const ssize_t length =
        readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path.data(), path.size());
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

// Sets errno when the call is to fail.
bool fails(FailingCall call, int descriptor) {
    // Tested before the lock, so that calls cost little while no failure is set.
    if (!isFailing) return false;
    const std::scoped_lock lock(failureMutex);
    if (failure.call != call) return false;
    const std::string path = getPathOf(descriptor);
    // The added slash keeps a folder "/tmp/a" from matching "/tmp/ab/save".
    if (path != failure.folder && !path.starts_with(failure.folder + "/")) return false;
    // Set last, because the readlink() in getPathOf() may change errno itself.
    errno = failure.error;
    return true;
}

}  // namespace

void failCalls(FailingCall call, int error, const std::string& folder) {
    const std::scoped_lock lock(failureMutex);
    // Links under /proc/self/fd give resolved paths, so a folder named through a symbolic link
    // would never match unresolved. A second call replaces the first failure.
    failure = {call, error, std::filesystem::weakly_canonical(folder).string()};
    isFailing = true;
}

void healCalls() {
    isFailing = false;
}

ssize_t __wrap_read(int descriptor, void* buffer, size_t size) {
    return fails(FailingCall::read, descriptor) ? -1 : __real_read(descriptor, buffer, size);
}

ssize_t __wrap_write(int descriptor, const void* buffer, size_t size) {
    return fails(FailingCall::write, descriptor) ? -1 : __real_write(descriptor, buffer, size);
}

int __wrap_fsync(int descriptor) {
    return fails(FailingCall::sync, descriptor) ? -1 : __real_fsync(descriptor);
}
