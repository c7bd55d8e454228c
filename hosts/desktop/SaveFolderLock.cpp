#include "hosts/desktop/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

SaveFolderLock::~SaveFolderLock() {
    if (descriptor >= 0) close(descriptor);
}

// The folder itself is locked, so that no file of the lock's own is left in it.
bool SaveFolderLock::take(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return true;
    if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
        const bool isHeld = errno == EWOULDBLOCK;
        close(opened);
        return !isHeld;
    }
    if (descriptor >= 0) close(descriptor);
    descriptor = opened;
    return true;
}
