/*
 * Turns a request for a scene into a checked change with its music, fade colour and texture
 * cleanup. changeScene settles the music while the old key is still the current one, then hands
 * over to the base class; getTransitionScene works with the keys after they have moved on. Flags
 * in AppData, set before the change, decide whether the level strip is entered with the jingle of
 * a new day. The processing overlay and the return from the background also act on the music or
 * the sounds, so their steps are ordered around the audio.
 */
#include "app/SceneDirector.h"

#include <fmt/format.h>

#include "data/AppData.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "play/GameLayer.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/system/XQAsset.h"
#include "velmoraCppLibs/utils/Immortal.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace act = engine::actions;

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

// An alpha of 76 out of 255 leaves the scene behind a popup about 70% visible.
constexpr engine::Rgba kPopupBackdrop{27, 9, 1, 76};
constexpr float kSceneFade = 0.4F;

constexpr float kMusicFade = 0.5F;
constexpr float kMusicBreakBetweenDays = 1.5F;
constexpr float kMusicVolumeBetweenDays = 0.3F;
constexpr float kMusicReturnAfterProcessing = 0.5F;

bool isOneOf(const std::string& key, XQStringUtils::TextList keys) {
    return XQStringUtils::hasPrefixInVector(key, keys);
}

std::string getThemeMusic() {
    return fmt::format("bgm_gameT{}.mp3", getData().getCurrentTheme());
}

// The return is timed from the start of the dip: the volume reaches 0.3 after 0.5 s, starts to
// rise at 1.5 s and is full again at 2 s.
void lowerMusicForJingle() {
    XQAudio* audio = XQAudio::getInstance();
    audio->fadeToBGM(kMusicFade, kMusicVolumeBetweenDays);
    XQScheduler::getInstance()->scheduleOnce([audio] { audio->fadeToBGM(kMusicFade, 1); },
                                             kMusicBreakBetweenDays);
}

bool isGoingOnToADay() {
    const AppData& data = getData();
    return data.getIsAutoNextLevel() || data.getIsAutoSelectLevel();
}

// The level strip and the play scene alternate all the time, so they keep each other's pictures.
bool needsTextureCleanup(const std::string& from, const std::string& to) {
    // Moving between the two does not count as entering: from theme to level cleans up, from game
    // to level does not.
    const bool isEnteringDays =
        isOneOf(to, {SceneKey::level, SceneKey::game}) && !isOneOf(from, {SceneKey::level, SceneKey::game});
    return from == SceneKey::intro || isEnteringDays || to == SceneKey::theme || to == SceneKey::weapon;
}

// Leaving the carousel for a theme's own scenes already takes that theme's colour. So theme to
// level fades in the theme's colour, while theme to title fades in the menus' colour.
engine::Rgb getFadeColour(const std::string& from, const std::string& to) {
    const bool isFromMenus = isOneOf(
        from, {SceneKey::title, SceneKey::setting, SceneKey::language, SceneKey::theme, SceneKey::weapon});
    const bool isEnteringTheme =
        from == SceneKey::theme && isOneOf(to, {SceneKey::level, SceneKey::tutorial, SceneKey::game});
    const AppData& data = getData();
    if (isFromMenus && !isEnteringTheme) return ScreenParts::getMenuColours().color1;
    return data.getCurrentThemeColorData().color1;
}

}  // namespace

SceneDirector* SceneDirector::getInstance() {
    static auto* const instance = createImmortal<SceneDirector>();
    return instance;
}

bool SceneDirector::init() {
    if (!XQSceneDirector::init()) return false;
    setInstance(this);
    setPopupBgColor(kPopupBackdrop);
    registerScenes();
    // One sprite serves every showing of the overlay; it is retained here and moved from one
    // overlay to the next.
    processingSprite = XQSprite::create("common_processing.png");
    if (processingSprite) processingSprite->setFlippedX(true);
    return true;
}

// An unknown key returns before anything changes. The map data is loaded before the base class
// makes the change, so that the play scene finds its round ready.
void SceneDirector::changeScene(const std::string& key) {
    if (!checkSceneKey(key)) return;
    if (key == SceneKey::game) getData().loadMapData();
    // Must come before the base call, while the current key still names the scene being left.
    // Going to the same scene again lets the music play on.
    if (key != getCurrentSceneKey()) changeMusic(getCurrentSceneKey(), key);
    pauseScene();
    XQSceneDirector::changeScene(key);
}

// Pairs that match no branch keep what is playing, as from title to setting. From level to game is
// one of them: the strip's own music carries on into the round.
void SceneDirector::changeMusic(const std::string& from, const std::string& to) {
    XQAudio* audio = XQAudio::getInstance();
    if (to == SceneKey::level && isGoingOnToADay()) {
        changeMusicForNextDay(from == SceneKey::game);
        audio->playFX("game_nextDay.wav");
    } else if (to == SceneKey::game && from != SceneKey::level) {
        audio->changeBGM(getThemeMusic(), 1, true, kMusicFade);
    } else if (from == SceneKey::game &&
               isOneOf(to, {SceneKey::level, SceneKey::theme, SceneKey::weapon, SceneKey::tutorial})) {
        audio->changeBGM(kMenuMusic, 1, true, kMusicFade);
    }
}

// The music makes room for the jingle of the new day.
void SceneDirector::changeMusicForNextDay(bool isFromRound) {
    XQAudio* audio = XQAudio::getInstance();
    const AppData& data = getData();
    // Coming from a menu, the theme's music replaces the menu's after a gap of 1.5 s. After a
    // round it is kept and dips under the jingle, except when the last level leads on by itself.
    if (!isFromRound) {
        audio->changeBGM(getThemeMusic(), 1, true, kMusicFade, kMusicBreakBetweenDays);
    } else if (data.getCurrentLevel() == kLastLevel && data.getIsAutoNextLevel()) {
        audio->changeBGM(kMenuMusic, 1, true, /*fade=*/1, /*gap=*/2);  // The ending comes next.
    } else {
        lowerMusicForJingle();
    }
}

void SceneDirector::announceDay(int day) {
    XQAudio* audio = XQAudio::getInstance();
    audio->playFX("game_nextDay.wav");
    // The ending day keeps the current track and lowers it for a moment, while an ordinary day
    // changes to the theme's track after a gap of 1 s.
    if (day == kEndingLevel) {
        lowerMusicForJingle();
    } else {
        audio->changeBGM(getThemeMusic(), 1, true, kMusicFade, /*gap=*/1);
    }
}

// The flags go in before the change of scene. The auto-select flag later makes changeMusic treat
// the entry to the level strip as a new day; goBackFromTutorial clears it if the player backs out.
void SceneDirector::showOpeningStory() {
    AppData& data = getData();
    data.setIsTutorialStory(true);
    data.setTutorialNextScene(SceneKey::level);
    data.setIsAutoSelectLevel(true);
    changeScene(SceneKey::tutorial);
}

// The intro is returned as it is and so appears without a fade. The cleanup flag has to be set
// here, before the scene enters, since it takes effect on entering.
engine::Scene* SceneDirector::getTransitionScene(XQScene* scene) {
    const std::string from = getPrevSceneKey();
    const std::string to = getCurrentSceneKey();
    XQLayer* mainLayer = scene->getMainLayer();
    if (mainLayer && needsTextureCleanup(from, to)) mainLayer->setIsCleanupTexturesOnEnter(true);

    if (to == SceneKey::intro) return scene;
    return engine::FadeTransition::create(kSceneFade, scene, getFadeColour(from, to));
}

// Bypasses changeScene, so neither the music nor its jingle starts again. Does nothing before
// there is a first scene.
void SceneDirector::restartScene() {
    if (!getCurrentScene()) return;
    // A finished training round has moved on to the next camp.
    if (getCurrentSceneKey() == SceneKey::game) getData().loadMapData();
    // The old scene's buttons go dead first, so a touch in the rest of the tick cannot start a
    // change of its own.
    getCurrentScene()->setEnableAllMenu(false);
    // The old scene runs to the end of the tick, when the director is already its successor's: held,
    // its timers cannot lay a popup that keeps the old round over the new one, as a change of scene.
    getCurrentScene()->pause();
    engine::director().replaceScene(buildCurrentScene());
}

// Calls do not nest: a second show is ignored, and a single hide ends the overlay however many
// shows came before it.
void SceneDirector::showProcessing() {
    if (isProcessing) return;
    isProcessing = true;
    XQAudio::getInstance()->pauseBGM();

    processingOverlay = XQLayer::create();
    if (processingSprite) {
        // The sprite may still carry the endless rotation of its last showing; without this a
        // second one would add to it and spin it faster.
        processingSprite->stopAllActions();
        processingSprite->setPosition(engine::windowSize().centre());
        processingSprite->setOpacity(0);
        processingSprite->runAction(act::repeatForever(act::rotateBy(0.6F, 360)));
        processingSprite->runAction(act::fadeIn(0.5F));
        processingOverlay->addChild(processingSprite);
    }
    showPopupTween(processingOverlay, {.duration = 0.3F, .offset = engine::Vec2()});
}

void SceneDirector::hideProcessing() {
    if (!isProcessing) return;
    isProcessing = false;
    // Frees the sprite from its parent, so that the next showing can add it to a new overlay.
    if (processingSprite) processingSprite->removeFromParent();
    // The overlay may have gone with a scene that was replaced meanwhile.
    if (processingOverlay->getParent() == getCurrentScene()) hidePopup();
    processingOverlay = nullptr;
    // The music resumes half a second after the overlay is dismissed, through the scheduler, so it
    // does not depend on the overlay still existing.
    XQScheduler::getInstance()->scheduleOnce([] { XQAudio::getInstance()->resumeBGM(); },
                                             kMusicReturnAfterProcessing);
}

// A repeated call has no effect. The cached effects are released while the audio is still running,
// and the audio ends last.
void SceneDirector::leave() {
    if (getIsLeave()) return;
    XQSceneDirector::leave();
    XQAsset::getInstance()->uncacheGroup(kSoundGroup);
    engine::audio().end();
}

// Does nothing unless leave came first. A round with no popup over it gets its pause screen before
// the base class resumes, so play does not move on under the player; with a popup open it is left
// alone.
void SceneDirector::become() {
    if (!getIsLeave()) return;
    // A round never goes on by itself.
    if (GameLayer* round = getRound(); round && !getTopPopup()) round->showPauseUI();
    XQSceneDirector::become();
    XQAsset::getInstance()->attachGroup(kSoundGroup);
}
