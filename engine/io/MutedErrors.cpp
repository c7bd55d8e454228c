/*
 * Points standard error at /dev/null for the whole process, then restores it from the saved copy.
 */
#include "engine/io/MutedErrors.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

MutedErrors::MutedErrors() : original(dup(STDERR_FILENO)) {
    // Without a copy to restore, nothing is muted.
    const int nowhere = original < 0 ? -1 : open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedErrors::~MutedErrors() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace engine
