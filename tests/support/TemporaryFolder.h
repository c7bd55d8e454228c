// A folder for one test's files, removed with all that is in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& getPath() const { return path; }
    std::string pathOf(std::string_view name) const;

    // Makes the folders on the way, and returns the file's full path.
    std::string write(std::string_view name, std::string_view content) const;
    std::string read(std::string_view name) const;

    // A white PNG of that many pixels.
    std::string writePicture(std::string_view name, int width, int height) const;
    // A PNG of a few pixels whose header claims that size, its check made again so that only the size is
    // wrong, as in a file damaged there.
    std::string writePictureClaiming(std::string_view name, std::uint32_t width, std::uint32_t height) const;

private:
    std::string path;
};
