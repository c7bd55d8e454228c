/*
 * Reads, replaces and lists files, telling of failure through the return value.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // An empty file gives an empty string, unlike one that cannot be opened.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    // Tested after closing, since the last bytes may fail only when flushed.
    if (!file) return false;
    // The draft lies in the same folder, so the rename replaces the old file in one go.
    fs::rename(draft, path, error);
    return !error;
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        std::string path = entry.path().string();
        if (entry.is_regular_file(error) && path.ends_with(extension)) paths.push_back(std::move(path));
    }
    // Directory order varies between machines.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace bake
