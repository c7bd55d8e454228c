/*
 * Resolves names by trying the search folders in order under one mutex, which also guards the
 * cache of hits, and reads a file's bytes after the lock is released.
 */
#include "engine/io/Files.h"

#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

void Files::setRoot(std::string folder) {
    const std::scoped_lock lock(mutex);
    root = std::move(folder);
    found.clear();
}

std::vector<std::string> Files::getSearchPaths() const {
    const std::scoped_lock lock(mutex);
    return searchPaths;
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    const std::scoped_lock lock(mutex);
    searchPaths = std::move(folders);
    found.clear();
}

std::string Files::find(std::string_view name) const {
    const std::scoped_lock lock(mutex);
    // A hit is returned without another look at the disk until setRoot or setSearchPaths clears
    // the cache; misses are not kept, so a file that appears later is found.
    if (const auto known = found.find(name); known != found.end()) return known->second;

    for (std::size_t i = 0; i <= searchPaths.size(); ++i) {
        const fs::path path = fs::path(root) / (i < searchPaths.size() ? searchPaths[i] : "") / name;
        std::error_code error;
        if (fs::is_regular_file(path, error)) {
            return found.emplace(name, fs::absolute(path, error).string()).first->second;
        }
    }
    return {};
}

std::optional<std::string> Files::read(std::string_view name) const {
    return readWholeFile(find(name));
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    // A file that shrank since it was measured fails here rather than coming back short; an empty
    // one gives an empty string, not none.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

Files& files() {
    static auto* global = new Files;
    return *global;
}

}  // namespace engine
