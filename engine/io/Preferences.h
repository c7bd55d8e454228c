// The key-value store: texts by key, kept in one file that a crash cannot leave half written.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class Preferences {
public:
    // Reads the file, if there is one, and writes to it from now on. One that cannot be read is moved
    // aside. Until a file is opened the values live in memory only.
    void open(std::string file);

    // Empty for an unknown key.
    std::string getString(std::string_view key) const;
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    // Writes the changes out. On failure the old file stands, and the next flush tries again.
    bool flush();

private:
    std::error_code moveAside() const;

    std::map<std::string, std::string, std::less<>> values;
    std::string path;
    bool hasUnsavedChanges = false;
    bool hasReportedFailure = false;
    std::error_code unreadableFileError;  // Why an unreadable file is still in the way.
};

Preferences& preferences();

}  // namespace engine
