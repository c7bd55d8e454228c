// Finds resource files by name along the search paths. Safe on any thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // The folder that relative search paths start from; it is itself searched last.
    void setRoot(std::string folder);

    std::vector<std::string> getSearchPaths() const;
    void setSearchPaths(std::vector<std::string> folders);

    // The full path of the first match, or empty. An absolute name is taken as it is.
    std::string find(std::string_view name) const;

    // None when the file is missing or cannot be read; the caller says so in the log.
    std::optional<std::string> read(std::string_view name) const;

private:
    mutable std::mutex mutex;
    std::string root = ".";
    std::vector<std::string> searchPaths;
    mutable std::map<std::string, std::string, std::less<>> found;
};

Files& files();

// By its path, without any search.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace engine
