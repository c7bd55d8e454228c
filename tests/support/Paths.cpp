/*
 * Builds paths from folder macros given to the compiler.
 */
#include "support/Paths.h"

std::string resourceFolder() {
    return RESOURCE_FOLDER;
}

std::string sourcePath(const std::string& relative) {
    return SOURCE_FOLDER "/" + relative;
}
