/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with the
 * object. Pictures pass through the plain write first, so their parent folders exist before the
 * PNG is saved.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <zlib.h>

#include "engine/io/Files.h"
#include "engine/render/gl/Bitmap.h"

namespace fs = std::filesystem;

namespace {

// In a PNG, after the signature and the header's length.
constexpr std::size_t kHeaderType = 12;
constexpr std::size_t kHeaderData = 16;
constexpr std::size_t kHeaderLength = 13;

// Overwrites four bytes in place, the most significant first as PNG stores them, so 258 becomes 0,
// 0, 1, 2. The string must already reach past them.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t number) {
    for (int byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<char>(number >> (24 - 8 * byte));
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "spearfall-XXXXXX") {
    // mkdtemp replaces the X's in this very buffer, so from here on the path holds the real name.
    if (!mkdtemp(path.data())) std::abort();
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports failure without throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string TemporaryFolder::pathOf(std::string_view name) const {
    return fs::path(path) / name;
}

std::string TemporaryFolder::write(std::string_view name, std::string_view content) const {
    const fs::path file = pathOf(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TemporaryFolder::read(std::string_view name) const {
    // A file that cannot be read gives the same empty string as an empty one.
    return engine::readWholeFile(pathOf(name)).value_or("");
}

std::string TemporaryFolder::writePicture(std::string_view name, int width, int height) const {
    std::string file = write(name, "");
    const std::vector white(static_cast<std::size_t>(width) * height, engine::withAlpha(engine::kWhite));
    if (!engine::Bitmap{width, height, white}.savePng(file)) std::abort();
    return file;
}

std::string TemporaryFolder::writePictureClaiming(std::string_view name, std::uint32_t width,
                                                  std::uint32_t height) const {
    std::string bytes = engine::readWholeFile(writePicture(name, 4, 4)).value_or("");
    putBigEndian(bytes, kHeaderData, width);
    putBigEndian(bytes, kHeaderData + 4, height);
    // A PNG chunk's check covers its type and data but not its length: 4 + 13 bytes from offset
    // 12, with the result stored at 29.
    const auto* checked = reinterpret_cast<const Bytef*>(bytes.data() + kHeaderType);
    putBigEndian(bytes, kHeaderData + kHeaderLength,
                 static_cast<std::uint32_t>(crc32(0, checked, 4 + kHeaderLength)));
    return write(name, bytes);
}
