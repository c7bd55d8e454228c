// Collects what is wrong with the content, so that one bake reports every fault with file and line.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace bake {

// A place in a content file. Line 0 stands for the file as a whole.
struct Place {
    std::string file;
    int line = 0;
};

// Safe to use from several jobs at once.
class Problems {
public:
    // Always returns false, so that a reader can `return problems.report(...)`.
    bool report(const Place& place, const std::string& reason);

    bool getIsEmpty() const;
    // Each reads "file:line: reason"; a fault reported twice is listed once.
    std::vector<std::string> getMessages() const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> messages;
};

}  // namespace bake
