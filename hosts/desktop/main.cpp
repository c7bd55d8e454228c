#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include <SDL.h>
#include <fmt/core.h>

#include "app/Launch.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/io/Preferences.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/ResourceFolder.h"
#include "hosts/desktop/SaveFolderLock.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSaveFile[] = "progress.txt";  // In the save folder.

// Takes over a path that SDL has allocated; empty for none.
std::string takePath(char* path) {
    std::string taken = path ? path : "";
    SDL_free(path);
    return taken;
}

fs::path findResources(const Options& options) {
    return options.resourceFolder.empty() ? findResourceFolder(takePath(SDL_GetBasePath()))
                                          : fs::path(options.resourceFolder);
}

// What keeps the game from starting, told on the terminal and, for a player who started it from an
// icon, in the window.
struct Refusal {
    std::string title;
    std::string message;
};

struct Saves {
    std::string folder;  // Empty for none.
    std::optional<Refusal> refusal;
};

Saves openSaves(const Options& options, SaveFolderLock& lock) {
    std::string folder =
        options.saveFolder.empty() ? takePath(SDL_GetPrefPath("", "spearfall")) : options.saveFolder;
    if (folder.empty()) {
        engine::logError("Cannot save ({}). Give a folder with --save-dir.", SDL_GetError());
        return {};
    }
    switch (lock.take(folder)) {
        case SaveFolderLock::Outcome::held:
            engine::logError(
                "Spearfall is already running with the saves in {}. Give another with --save-dir.", folder);
            return {folder, Refusal{"Spearfall is already running",
                                    fmt::format("It plays on the saves in {}. Close it first.", folder)}};
        case SaveFolderLock::Outcome::failed:
            engine::logError("Cannot lock the saves in {}: {}. Give another folder with --save-dir.", folder,
                             lock.getProblem().message());
            return {folder,
                    Refusal{"Spearfall cannot start",
                            fmt::format("The saves in {} cannot be locked ({}), and another Spearfall "
                                        "could write over them.",
                                        folder, lock.getProblem().message())}};
        case SaveFolderLock::Outcome::taken:
            engine::removeUnfinishedSaves(fs::path(folder) / kSaveFile);  // No other run can be saving now.
            break;
        case SaveFolderLock::Outcome::unsaveable: break;
    }
    return {folder};
}

// Once the window is open, so that what the save's reading says comes after signals are caught.
void readSave(const Saves& saves) {
    if (saves.folder.empty())
        engine::preferences().openWithoutFile(make_error_code(std::errc::no_such_file_or_directory));
    else
        engine::preferences().open(fs::path(saves.folder) / kSaveFile);
}

int play(const Options& options) {
    SaveFolderLock lock;
    const Saves saves = openSaves(options, lock);

    std::unique_ptr<engine::GlWindow> window;
    std::optional<DesktopHost> host;
    const auto openWindow = [&]() -> std::optional<engine::Size> {
        std::string problem;
        window = engine::GlWindow::open({.title = "Spearfall",
                                         .size = options.size,
                                         .isFullScreen = options.isFullScreen,
                                         .format = engine::director().getApplication()->getSurfaceFormat()},
                                        problem);
        if (!engine::check(window != nullptr, problem)) return std::nullopt;
        host.emplace(*window, saves.folder);
        if (!saves.refusal) {
            readSave(saves);
            return window->getPixelSize();
        }
        engine::director().openView("Spearfall", window->getPixelSize());
        host->tell(saves.refusal->title, saves.refusal->message);
        return std::nullopt;
    };
    // The save is read with the window, or is refused.
    if (!startGame({.resources = findResources(options), .viewName = "Spearfall", .openDevices = openWindow}))
        return EXIT_FAILURE;
    host->run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    engine::givePicturesPagesOfTheirOwn();
    const auto request = parseOptions(argc, argv);
    if (const auto* exit = std::get_if<ExitCode>(&request)) return exit->value;
    const int status = play(std::get<Options>(request));
    SDL_Quit();
    return status;
}
