#include <cstdlib>
#include <filesystem>
#include <optional>

#include <SDL.h>

#include "app/Launch.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/ResourceFolder.h"
#include "hosts/desktop/SaveFolderLock.h"

namespace {

namespace fs = std::filesystem;

// Takes over a path that SDL has allocated; empty for none.
std::string takePath(char* path) {
    std::string taken = path ? path : "";
    SDL_free(path);
    return taken;
}

bool findResources(const Options& options) {
    const fs::path folder = options.resourceFolder.empty() ? findResourceFolder(takePath(SDL_GetBasePath()))
                                                           : fs::path(options.resourceFolder);
    std::error_code ignored;
    if (!fs::is_directory(folder / "app_skin", ignored)) {
        engine::logError("No resources in {}. Run scripts/play to bake them, or give --resources.",
                         folder.string());
        return false;
    }
    engine::files().setRoot(folder);
    return true;
}

// Returns the save folder, empty when there is none; none when another run is playing on it.
std::optional<std::string> openSaves(const Options& options, SaveFolderLock& lock) {
    std::string folder =
        options.saveFolder.empty() ? takePath(SDL_GetPrefPath("", "spearfall")) : options.saveFolder;
    if (folder.empty()) {
        engine::logError("Cannot save ({}). Give a folder with --save-dir.", SDL_GetError());
        return folder;
    }
    if (!lock.take(folder)) {
        engine::logError("Spearfall is already running with the saves in {}. Give another with --save-dir.",
                         folder);
        return std::nullopt;
    }
    engine::preferences().open(fs::path(folder) / "progress.txt");
    return folder;
}

int play(const Options& options) {
    if (!findResources(options)) return EXIT_FAILURE;
    SaveFolderLock lock;
    const std::optional<std::string> saveFolder = openSaves(options, lock);
    if (!saveFolder) return EXIT_FAILURE;
    initApplication();

    std::string problem;
    const auto window =
        engine::GlWindow::open({.title = "Spearfall",
                                .size = options.size,
                                .isFullScreen = options.isFullScreen,
                                .format = engine::director().getApplication()->getSurfaceFormat()},
                               problem);
    if (!engine::check(window != nullptr, problem)) return EXIT_FAILURE;
    return DesktopHost(*window, *saveFolder).run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const auto request = parseOptions(argc, argv);
    if (const auto* exit = std::get_if<ExitCode>(&request)) return exit->value;
    const int status = play(std::get<Options>(request));
    SDL_Quit();
    return status;
}
