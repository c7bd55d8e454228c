/*
 * Takes the first of two environment variables that holds an absolute path, and appends the
 * program's folder.
 */
#include "hosts/desktop/SaveFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

constexpr char kProgramFolder[] = "spearfall";

std::optional<fs::path> findAbsolutePath(const char* variable) {
    const char* value = std::getenv(variable);
    // Null is tested first, as no path can be made from it; an empty value makes a relative path.
    if (value == nullptr || !fs::path(value).is_absolute()) return std::nullopt;
    return fs::path(value);
}

}  // namespace

std::string findDefaultSaveFolder() {
    if (const auto data = findAbsolutePath("XDG_DATA_HOME")) return (*data / kProgramFolder).string();
    if (const auto home = findAbsolutePath("HOME")) return (*home / ".local/share" / kProgramFolder).string();
    return {};
}
