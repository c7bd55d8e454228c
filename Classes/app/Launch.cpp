/*
 * Prepares everything a first scene needs and then launches it, giving up at a step that fails.
 * The resource check comes before any engine state is touched, so a wrong folder leaves the file
 * root and the open save as they were.
 */
#include "app/Launch.h"

#include <memory>

#include "app/GameApplication.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Director.h"

void initApplication() {
    engine::logDebug("main: initApplication");
    engine::director().setApplication(std::make_unique<GameApplication>());
}

bool startGame(const GameStart& start) {
    // With an error code passed in, a folder that cannot be queried counts as absent instead of
    // throwing.
    std::error_code ignored;
    if (!std::filesystem::is_directory(start.resources / "app_skin", ignored)) {
        engine::logError("No resources in \"{}\": the game cannot start", start.resources.string());
        return false;
    }
    engine::files().setRoot(start.resources.string());
    if (!start.saveFile.empty()) engine::preferences().open(start.saveFile.string());

    initApplication();
    const std::optional<engine::Size> frame = start.openDevices();
    if (!frame) return false;
    engine::director().openView(start.viewName, *frame);
    if (engine::director().launch()) return true;
    engine::logError("The game did not launch");
    return false;
}

std::string_view gameVersion() {
    return SPEARFALL_VERSION;
}
