#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include <SDL.h>
#include <fmt/core.h>

#include "app/Launch.h"
#include "data/LanguageTexts.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/io/Preferences.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/DesktopJava.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/ResourceFolder.h"
#include "hosts/desktop/SaveFolder.h"
#include "hosts/desktop/SaveFolderLock.h"
#include "hosts/desktop/SaveFolderNotice.h"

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

struct Saves {
    std::string folder;  // Empty for none.
    std::optional<Refusal> refusal;
};

// Once the resources are known, so that the game's language can say what stands in the way.
Saves openSaves(const Options& options, SaveFolderLock& lock) {
    const std::string folder = options.saveFolder.empty() ? findDefaultSaveFolder() : options.saveFolder;
    const SaveFolderLock::Outcome outcome =
        folder.empty() ? SaveFolderLock::Outcome::unsaveable : lock.take(folder);
    const std::string saveFile = folder.empty() ? "" : (fs::path(folder) / kSaveFile).string();
    const auto notice = describeSaveFolder(folder, outcome, lock.getProblem(),
                                           findTextsBeforeLaunch(saveFile, findLocaleLanguage()));
    if (outcome == SaveFolderLock::Outcome::taken)
        engine::removeUnfinishedSaves(saveFile);  // No other run can be saving now.
    if (!notice) return {folder};
    engine::logError("{}", notice->line);
    return {folder, notice->refusal};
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
    Saves saves;

    std::unique_ptr<engine::GlWindow> window;
    std::optional<DesktopHost> host;
    const auto openWindow = [&]() -> std::optional<engine::Size> {
        saves = openSaves(options, lock);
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
        host->tell(saves.refusal->title, saves.refusal->message, saves.refusal->button);
        return std::nullopt;
    };
    // The save folder is taken and the save read with the window, or they are refused.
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
