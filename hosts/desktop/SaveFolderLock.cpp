#include "hosts/desktop/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace {

namespace fs = std::filesystem;

// Beside the save. It stays empty: only the lock on it counts.
constexpr char kLockFile[] = "progress.lock";
constexpr mode_t kLockFileMode = 0666;

enum class Lock { taken, held, failed };

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Takes the descriptor over: on success it is kept in `kept`, else closed.
Lock lockOpened(int descriptor, int& kept, std::error_code& problem) {
    if (descriptor < 0) {
        problem = lastError();
        return Lock::failed;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool isHeld = errno == EWOULDBLOCK;
        problem = lastError();
        close(descriptor);
        return isHeld ? Lock::held : Lock::failed;
    }
    kept = descriptor;
    return Lock::taken;
}

// No link is followed and no pipe waited for: only a file of the game's own is locked.
int openLockFile(const fs::path& path) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | kFlags, kLockFileMode);
    if (descriptor < 0 && (errno == EACCES || errno == EROFS))
        descriptor = open(path.c_str(), O_RDONLY | kFlags);
    struct stat status{};
    if (descriptor >= 0 && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(descriptor);
        errno = EEXIST;
        return -1;
    }
    return descriptor;
}

// Makes the folder if need be. A file at its path, or where one of the folders above it should be, is
// not made into one.
bool isFolderOrNothing(const std::string& folder) {
    std::error_code made;
    fs::create_directories(folder, made);
    std::error_code ignored;
    const fs::file_type type = fs::status(folder, ignored).type();
    return made != std::errc::not_a_directory &&
           (type == fs::file_type::directory || type == fs::file_type::not_found);
}

}  // namespace

SaveFolderLock::~SaveFolderLock() {
    release();
}

// The folder itself is locked where it may be read, and a file in it where it may be written. A folder's
// mode may change between two runs; each run takes both locks that it can, so one of them always meets.
// They are taken in one order, and a run that finds the first held takes no other: two runs that start at
// the same instant then meet at the first, and one of them plays.
SaveFolderLock::Outcome SaveFolderLock::take(const std::string& folder) {
    release();
    if (!isFolderOrNothing(folder)) {
        problem = make_error_code(std::errc::not_a_directory);
        return Outcome::notFolder;
    }
    std::error_code folderProblem;
    const Lock onFolder =
        lockOpened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folderDescriptor, folderProblem);
    const Lock onFile = onFolder == Lock::held
                            ? Lock::held
                            : lockOpened(openLockFile(fs::path(folder) / kLockFile), fileDescriptor, problem);

    if (onFile == Lock::held) {
        release();
        problem = make_error_code(std::errc::resource_unavailable_try_again);
        return Outcome::held;
    }
    if (onFolder == Lock::taken || onFile == Lock::taken) return Outcome::taken;
    // A save is a new file renamed in place, which takes the rights to write and to search.
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? Outcome::failed
                                                                             : Outcome::unsaveable;
}

void SaveFolderLock::release() {
    for (int* descriptor : {&folderDescriptor, &fileDescriptor}) {
        if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
    }
}
