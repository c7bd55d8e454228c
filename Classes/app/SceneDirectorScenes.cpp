// The game's scenes, and what the back key does in each.
#include "app/SceneDirector.h"

#include "data/AppData.h"
#include "engine/scene/Director.h"
#include "menus/IntroLayer.h"
#include "menus/LevelLayer.h"
#include "menus/MainLayer.h"
#include "menus/SettingLanguageLayer.h"
#include "menus/SettingLayer.h"
#include "menus/ThemeLayer.h"
#include "menus/WeaponLayer.h"
#include "play/GameLayer.h"
#include "popups/PopupAbstract.h"
#include "story/EndingLayer.h"
#include "story/TutorialLayer.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

// A null backKey means that backScene has a branch of its own for the scene, or that the key leads
// nowhere, as in the intro.
struct SceneEntry {
    const char* key;
    XQScene* (*createScene)();
    const char* backKey = nullptr;  // Where the back key leads, if always to the same scene.
};

// The one list behind both registration and the back key. A new scene needs an entry here, and
// also a branch in backScene if its way back depends on where the player came from.
constexpr SceneEntry kScenes[] = {
    {SceneKey::intro, IntroLayer::createScene},
    {SceneKey::title, MainLayer::createScene},
    {SceneKey::setting, SettingLayer::createScene, SceneKey::theme},
    {SceneKey::language, SettingLanguageLayer::createScene, SceneKey::setting},
    {SceneKey::weapon, WeaponLayer::createScene},
    {SceneKey::theme, ThemeLayer::createScene, SceneKey::title},
    {SceneKey::level, LevelLayer::createScene, SceneKey::theme},
    {SceneKey::game, GameLayer::createScene},
    {SceneKey::tutorial, TutorialLayer::createScene},
    {SceneKey::ending, EndingLayer::createScene, SceneKey::level},
};

// Compares text, not pointers. Null stands both for an unknown key and for a scene without a fixed
// way back.
const char* findBackKey(const std::string& key) {
    for (const SceneEntry& scene : kScenes) {
        if (key == scene.key) return scene.backKey;
    }
    return nullptr;
}

// The alert answers through a callback, so the game runs on until then; any answer but OK leaves
// it running.
void askToExit() {
    const kLanguageTextData& texts = getData().getLanguageTextData();
    XQSystemUtils::showAlert("", texts.textExitGame, texts.textNo, texts.textYes, [](XQAlertReturn answer) {
        if (answer == XQAlertReturnOK) engine::director().requestExit();
    });
}

// A completed round ignores the key, as there is nothing left to pause.
void togglePause(GameLayer& round) {
    if (round.getIsGameCompleted()) return;
    if (round.getIsGamePaused()) {
        round.hidePauseUI();
    } else {
        round.showPauseUI();
    }
}

}  // namespace

void SceneDirector::registerScenes() {
    for (const SceneEntry& scene : kScenes) {
        addSceneMethod(scene.createScene, scene.key);
    }
}

// The order of the branches matters: an open popup takes the key first, so one press closes it and
// the scene stays. Only then do scenes with a conditional way back get their turn, and the table
// comes last.
void SceneDirector::backScene() {
    // Returns before the touch sound, so a press that is refused is silent too.
    if (getIsProcessing() || getIsLeave() || getIsHoldBackKey()) return;
    XQAudio::getInstance()->playFX("menu_touch.wav");

    const std::string key = getCurrentSceneKey();
    if (auto* popup = dynamic_cast<PopupAbstract*>(getTopPopup())) {
        popup->closePopup();
    } else if (key == SceneKey::title) {
        askToExit();
    } else if (key == SceneKey::weapon) {
        goBackFromWeapons();
    } else if (key == SceneKey::tutorial) {
        goBackFromTutorial();
    } else if (GameLayer* round = getRound()) {
        togglePause(*round);
    } else if (const char* backKey = findBackKey(key)) {
        changeScene(backKey);
    }
}

// A dynamic_cast of null gives null, so a scene without a main layer is covered as well.
GameLayer* SceneDirector::getRound() const {
    return getCurrentScene() ? dynamic_cast<GameLayer*>(getCurrentScene()->getMainLayer()) : nullptr;
}

// After a hunt in the training theme the player goes to the carousel, as on any visit not made
// from a round. That way also resets the current theme to training before the carousel is built.
void SceneDirector::goBackFromWeapons() {
    AppData& data = getData();
    if (getPrevSceneKey() == SceneKey::game && data.getCurrentTheme() > kTrainingTheme) {
        changeScene(SceneKey::level);
    } else {
        data.setCurrentTheme(kTrainingTheme);
        changeScene(SceneKey::theme);
    }
}

// The flag must be cleared before changeScene, which reads it on the way to the level strip and
// would otherwise play the new-day jingle. From setting the way leads back to setting; from game
// it leads to the carousel.
void SceneDirector::goBackFromTutorial() {
    getData().setIsAutoSelectLevel(false);
    const std::string origin = getPrevSceneKey();
    changeScene(origin == SceneKey::level || origin == SceneKey::setting ? origin : SceneKey::theme);
}
