/*
 * Starts the game and steers it from scene to scene, ticking until each change is over. A wait
 * that runs out of game time goes to engine::check() with a message that names the stage. The
 * selections for a round go into AppData before the scene change.
 */
#include "support/HeadlessGame.h"

#include "app/Launch.h"
#include "app/SceneDirector.h"
#include "data/AppData.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "support/Driving.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"

namespace {

// Limits each wait separately, so finishLoading(), which has two, may use up to 4 seconds of game
// time.
constexpr float kPatience = 2;  // Seconds of game time.

}  // namespace

void launchGame(engine::Size frame, const std::string& resources) {
    // The silent renderer and sound stay, and the stored records are those that the test has put there.
    engine::check(startGame({.resources = resources,
                             .viewName = "headless",
                             .openDevices = [frame]() -> std::optional<engine::Size> { return frame; }}),
                  "The game did not start");
}

void finishLoading() {
    SceneDirector* scenes = SceneDirector::getInstance();
    // A total above zero shows that the loading has begun, so only then are the loaders waited
    // for.
    engine::check(runUntil([scenes] { return scenes->getCountXMLTotal() > 0; }, kPatience),
                  "The loading never began");
    scenes->waitForLoaders();
    finishSceneChange();
}

void showScene(const std::string& key) {
    SceneDirector::getInstance()->changeScene(key);
    finishSceneChange();
}

void finishSceneChange() {
    engine::check(runUntil([] { return !engine::director().getIsReplacingScene(); }, kPatience),
                  "The change of scene never ended");
}

void showRound(int theme, int dayOrCamp, int weapon) {
    AppData* data = AppData::getInstance();
    data->setCurrentTheme(theme);
    // In training the level is always 1, and the camp is chosen below by its index in the list of
    // camp numbers.
    data->setCurrentLevel(theme == kTrainingTheme ? 1 : dayOrCamp);
    if (theme == kTrainingTheme) {
        std::vector<int>& camps = data->getCampNumberVec();
        XQContainerUtils::slideVector(camps, XQContainerUtils::getFindIndex(camps, dayOrCamp));
    }
    data->getInventoryData()->setSelectedWeapon(weapon);
    showScene(SceneKey::game);
}
