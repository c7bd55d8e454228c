#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/render/gl/Bitmap.h"

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "spearfall-XXXXXX") {
    if (!mkdtemp(path.data())) std::abort();
}

TemporaryFolder::~TemporaryFolder() {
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
    return engine::readWholeFile(pathOf(name)).value_or("");
}

std::string TemporaryFolder::writePicture(std::string_view name, int width, int height) const {
    std::string file = write(name, "");
    const std::vector white(static_cast<std::size_t>(width) * height, engine::withAlpha(engine::kWhite));
    if (!engine::Bitmap{width, height, white}.savePng(file)) std::abort();
    return file;
}
