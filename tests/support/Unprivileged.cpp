/*
 * Changes only the effective user, so the real one stays root and the destructor can switch back.
 */
#include "support/Unprivileged.h"

#include <unistd.h>

#include <filesystem>

#include "support/TemporaryFolder.h"

namespace {

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;

}  // namespace

Unprivileged::Unprivileged(const TemporaryFolder& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // This must come before stepping down, as nobody could not change the rights of root's folder.
    fs::permissions(folder.getPath(),
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
    if (geteuid() != kRoot) return;
    hasSteppedDown = seteuid(kNobody) == 0;
    isReady = hasSteppedDown;
}

Unprivileged::~Unprivileged() {
    if (hasSteppedDown) static_cast<void>(seteuid(kRoot));
}
