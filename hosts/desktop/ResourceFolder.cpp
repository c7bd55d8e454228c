#include "hosts/desktop/ResourceFolder.h"

namespace fs = std::filesystem;

std::filesystem::path findResourceFolder(const fs::path& programFolder) {
    fs::path built = programFolder / "resources";
    std::error_code ignored;
    if (fs::is_directory(built, ignored)) return built;
    // From the program's folder to the installed data, as "../share/spearfall".
    return (programFolder / SPEARFALL_INSTALLED_RESOURCES).lexically_normal();
}
