// The key-value store: texts by key, kept in one file that a crash cannot leave half written.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Tells one file at a path from another put there in its place or written over it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // Nanoseconds since 1970.

    bool operator==(const FileIdentity&) const = default;
};

class Preferences {
public:
    // What open found at the path.
    enum class Found {
        nothing,     // No file yet, as on a first run.
        values,      // A file read to its end.
        damage,      // A file cut short, garbled, changed or far too large: moved aside, with the time in its
                     // name.
        unreadable,  // A folder, a pipe, a link to nothing, or a file that may not be read: left as it is,
                     // and never written over.
    };

    // Reads the file, if there is one, and writes to it from now on. Until a file is opened the values
    // live in memory only.
    void open(std::string file);
    // For a player with nowhere to save: the values live in memory, and every flush fails for the reason,
    // which the caller has told.
    void openWithoutFile(std::error_code why);
    Found getFound() const { return found; }

    // A value read well from the file, but damaged inside: the file is moved aside as it was, as a
    // damaged file is, before anything can be written over it.
    void keepAsDamaged();

    // Empty for an unknown key.
    std::string getString(std::string_view key) const;
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    // Writes the changes out. On failure the old file stands, and the next flush tries again. Nothing is
    // written while an unreadable file stands at the path. A file that something else put at the path
    // since it was read or written here, as a backup put back, is moved aside as a damaged one is.
    bool flush();
    // Whether a flush has moved such a file aside since the last call.
    bool takeForeignFileKept();

private:
    std::error_code clearTheWay();
    std::error_code keepForeignFile();
    std::error_code moveAside(std::string_view message);

    std::map<std::string, std::string, std::less<>> values;
    std::string path;
    Found found = Found::nothing;
    bool hasUnsavedChanges = false;
    bool hasReportedFailure = false;
    bool hasKeptForeignFile = false;
    std::error_code inTheWay;           // Why the file that open found may not yet be replaced.
    std::optional<FileIdentity> known;  // The file at the path as it was last read or written here.
};

Preferences& preferences();

// Removes the new files that saves of an earlier run left beside the file, half written when that run
// was ended. Only for a caller that holds the folder's lock, as another run's save could be under way.
void removeUnfinishedSaves(const std::string& file);

// One value of a file, read without taking the file over: nothing is moved aside or written, so another
// run may be playing on it. Empty when the file holds no such value or cannot be read.
std::string readStoredValue(const std::string& file, std::string_view key);

}  // namespace engine
