// Remembers, from one bake to the next, what each job was given and which files it wrote.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace bake {

class Ledger {
public:
    explicit Ledger(std::string resourceFolder);

    bool getIsUpToDate(const std::string& job, const std::string& fingerprint) const;
    void record(const std::string& job, std::string fingerprint, std::vector<std::string> paths);
    // Marks a job out of date but keeps its files on the books.
    void invalidate(const std::string& job);
    void forgetAllBut(const std::set<std::string>& jobs);

    // Also deletes the files that were on the books and no longer are.
    bool save() const;

private:
    struct Entry {
        std::string fingerprint;
        std::vector<std::string> paths;
    };

    std::string folder;
    std::map<std::string, Entry> entries;
    std::set<std::string> knownPaths;
};

}  // namespace bake
