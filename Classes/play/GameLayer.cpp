/*
 * Runs the screen of one round, from its entry to the result. init builds the backdrop, the map
 * and the pause button, then schedules the start, which comes directly or by way of the rules
 * card. Other elements hook into the round through two lists of callbacks, run by startGame and,
 * after a delay, by finishGame. A round whose map cannot be made gets only the backdrop, an alert
 * and the way back, so code that may run then must test the map and the pause menu.
 */
#include "play/GameLayer.h"

#include "data/AppData.h"
#include "data/ThemeDescriptor.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/io/Url.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"
#include "play/MapLayer.h"
#include "play/PopupGameResult.h"
#include "play/PopupGameRule.h"
#include "play/SnowEffectLayer.h"
#include "ui/SceneKey.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/display/XQAlignmentWriggleMenu.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace act = engine::actions;

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

// Children are drawn in rising depth: the backdrop lies behind everything added at the default
// depth, and the snow falls even in front of the pause button.
constexpr int kBackgroundDepth = -200;
constexpr int kPauseButtonDepth = 150;
constexpr int kSnowDepth = 1000;
constexpr float kEntrySeconds = 1.25F;  // For which the creatures come in before the round starts.

// The pause screen stays where it is; only its backdrop fades.
const XQPopupTween kPauseTween{.duration = 0.3F, .offset = engine::Vec2{0, 0}};

int getTheme() {
    return getData().getCurrentTheme();
}

SnowEffectLayer* createSnow() {
    kSnowEffectData snow;
    snow.flakeCount = 60;
    snow.flakeDrift = -150;
    snow.flakeScale = 0.6F;
    snow.fallHeightMin = 0.8F * engine::windowSize().height;
    snow.fallDuration = 8;
    return SnowEffectLayer::create(snow);
}

XQSprite* createPausePicture(engine::Rgb colour) {
    XQSprite* picture = XQSprite::create("topUI_btnPause.png", {20, 20});
    if (!picture) return nullptr;
    picture->setColour(colour);
    picture->fixAnchorFocus();
    return picture;
}

// A callback must not add to or clear the list that is being run, as that would invalidate the
// loop's iterators.
void runAll(const std::vector<std::function<void()>>& callbacks) {
    for (const auto& callback : callbacks) callback();
}

}  // namespace

XQScene* GameLayer::createScene() {
    return XQScene::createWithMainLayer(create());
}

bool GameLayer::init() {
    if (!XQLayer::init()) return false;
    setEnableBackScene(true);
    // Must come before createBackground and createPauseMenu, which both take their colours from
    // it.
    themeColor = getData().getCurrentThemeColorData();
    createBackground();

    map = MapLayer::createForTheme(getTheme());
    if (!map) {
        // Still returns true, since the layer has to live on to show the alert and change the
        // scene. The pause menu is never made in this case.
        refuseRound();
        return true;
    }
    map->setListener(this);
    addChild(map);
    createPauseMenu();
    createElements();
    scheduleStart();
    return true;
}

// Needs a map, so it must not be called in a refused round.
const RoundCounters& GameLayer::round() const {
    return map->getCounters();
}

// The day's records cannot make a round, so the player is told and goes back to choose again. Nothing
// has been counted.
void GameLayer::refuseRound() {
    const char* wayBack = getTheme() == kTrainingTheme ? SceneKey::theme : SceneKey::level;
    XQScheduler::getInstance(this)->scheduleOnce(
        [wayBack] {
            // The texts are fetched when the alert is due, while the way back was settled when it
            // was scheduled. The scene change follows at once and does not wait for the alert's
            // button.
            const kLanguageTextData texts = getData().getLanguageTextData();
            XQSystemUtils::showAlert(texts.textDataErrorTitle, texts.textRoundDataErrorMessage, "",
                                     texts.textOK, {});
            XQSceneDirector::getFinalInstance()->changeScene(wayBack);
        },
        0.5F);
}

void GameLayer::createBackground() {
    // It overhangs the window, as quakes move the whole layer.
    const engine::Size window = engine::windowSize();
    engine::ColourLayer* background = engine::ColourLayer::create(engine::withAlpha(themeColor.color1),
                                                                  {window.width + 100, window.height + 100});
    // Half of the extra 100 pixels goes to each side: a window 480 wide is covered from -50 to
    // 530.
    background->setPosition({-50, -50});
    addChild(background, kBackgroundDepth);

    const int theme = getTheme();
    // Training leaves before the descriptor is looked up, and so has neither sun nor snow.
    if (theme == kTrainingTheme) return;
    const ThemeDescriptor& descriptor = getThemeDescriptor(theme);
    XQSprite* sun = XQSprite::createOrEmpty(engine::formatNumbered("game_decoSunT%i.png", theme));
    sun->setPosition(window.centre() + engine::Vec2(0, descriptor.sunHeight));
    addChild(sun);
    if (descriptor.weather == ThemeWeather::snow) addChild(createSnow(), kSnowDepth);
}

void GameLayer::createPauseMenu() {
    engine::MenuItem* button =
        engine::MenuItem::create(createPausePicture(themeColor.color2), createPausePicture(engine::kWhite),
                                 [this](engine::MenuItem*) { listenerMenu(); });
    button->setTag(1);

    const engine::Size window = engine::windowSize();
    pauseMenu = XQAlignmentWriggleMenu::create();
    // The right inset grows with the rounding of the screen's corners. In training the button sits
    // 10 pixels higher than in the other themes.
    pauseMenu->setPosition({window.width - XQSystemUtils::getScreenRound() - 2,
                            window.height - (getTheme() == kTrainingTheme ? 28 : 38)});
    pauseMenu->addChild(button);
    pauseMenu->alignBounding(XQAlignBounding::rightTop);
    // Invisible and disabled until the round starts, so that it cannot be pressed during the entry
    // or behind the rules card.
    pauseMenu->setOpacity(0);
    pauseMenu->setDirectDisabled(true);
    addChild(pauseMenu, kPauseButtonDepth);
    getMenuChildVec().emplace_back(pauseMenu);

    const auto offerPause = [this] {
        pauseMenu->setDirectDisabled(false);
        pauseMenu->runAction(act::fadeIn(0.3F));
    };
    // The inner function is captured by copy, because it is a local that is gone by the time the
    // callback runs. Without a rules card the button comes alive about 1.65 seconds after init:
    // 1.25 for the entry and 0.4 here.
    startCallbacks.emplace_back(
        [this, offerPause] { XQScheduler::getInstance(this)->scheduleOnce(offerPause, 0.4F); });
}

void GameLayer::listenerMenu() {
    XQAudio::getInstance()->playFX("menu_touch.wav");
    showPauseUI();
}

void GameLayer::scheduleStart() {
    // Whether the card is due is decided now, when the function is made, and not when the entry
    // time is over.
    const auto begin = [this, isCardDue = getIsRulesCardDue()] {
        if (isCardDue) {
            // This branch does not start the round; the card is handed the layer, and startGame
            // has to be called through it later.
            XQSceneDirector::getFinalInstance()->showPopupTween(PopupGameRule::create(this));
        } else {
            startGame();
        }
    };
    XQScheduler::getInstance(this)->scheduleOnce(begin, kEntrySeconds);
}

// The card is for news: another limit than the last round's, or weak points after a round without any.
bool GameLayer::getIsRulesCardDue() const {
    // No card in training, nor when the previous scene was a game too, as on a replay.
    if (getTheme() == kTrainingTheme ||
        XQSceneDirector::getFinalInstance()->getPrevSceneKey() == SceneKey::game)
        return false;
    const AppData* last = &getData();
    // With the same time and weapon count, going from 0 weak points to 2 shows the card, while
    // going from 1 to 3 does not.
    return round().getTotalTime() != last->getGameTotalTime() ||
           round().getTotalWeaponCount() != last->getGameTotalWeaponCount() ||
           (last->getGameWeakCount() == 0 && round().getTotalWeakCount() > 0);
}

// To be called once a round: the callbacks stay in their list, so a second call would run them all
// again. They run before the map starts.
void GameLayer::startGame() {
    runAll(startCallbacks);
    map->start();
}

void GameLayer::recordResult(bool isWon) {
    // The damage is passed on for a lost round as well as a won one.
    getData().updateUserGameData({.isWon = isWon, .damage = round().getPlayedDamage()});
    finishGame();
}

void GameLayer::finishGame() {
    // Disabled at once and not after the fade, so that a tap on the fading button cannot pause a
    // round that is over.
    pauseMenu->setDirectDisabled(true);
    pauseMenu->runAction(act::fadeOut(0.3F));
    XQScheduler::getInstance(this)->scheduleOnce([this] { runAll(finishCallbacks); },
                                                 RoundEnding::kHudFadeDelay);
}

void GameLayer::completeGame() {
    XQAudio::getInstance()->playFX("game_complete1.wav");
    // Set before the result popup is created, which is given this layer and may ask it.
    isGameCompleted = true;
    XQSceneDirector::getFinalInstance()->showPopupTween(PopupGameResult::create(this));
}

void GameLayer::showPauseUI() {
    // Keeps a second request from stacking another pause screen, and ignores one made in a round
    // that was refused and has no button.
    if (isGamePaused || !pauseMenu) return;
    isGamePaused = true;
    pauseMenu->setVisible(false);

    XQSprite* sign = XQSprite::createOrEmpty("gameElement_statePause.png");
    sign->setPosition(engine::windowSize().centre());
    sign->setFlippedX(true);
    XQDisplayUtils::effectWriggle(sign);

    XQLayer* screen = XQLayer::create();
    screen->addChild(sign);
    screen->setEnableBackScene(true);
    // A touch anywhere on the screen resumes, so the pause sign needs no button of its own.
    screen->setTouchPointCallback([this](engine::Vec2) {
        XQAudio::getInstance()->playFX("menu_touch.wav");
        hidePauseUI();
    });
    XQSceneDirector::getFinalInstance()->showPopupTween(screen, kPauseTween);
}

void GameLayer::hidePauseUI() {
    if (!isGamePaused) return;
    XQSceneDirector::getFinalInstance()->hidePopupTween(
        [this] {
            // Cleared in the callback and not before the call, so showPauseUI refuses a new pause
            // screen until the old one has been put away.
            isGamePaused = false;
            pauseMenu->setVisible(true);
        },
        kPauseTween);
}

void GameLayer::pauseProcess() {
    // The map stops before the layer, and resumeProcess wakes them in the opposite order. Both can
    // be called in a refused round, where there is no map.
    if (map) map->pause();
    XQLayer::pauseProcess();
}

void GameLayer::resumeProcess() {
    XQLayer::resumeProcess();
    if (map) map->resume();
}

void GameLayer::showRateAlert() {
    const kLanguageTextData& texts = getData().getLanguageTextData();
    XQSystemUtils::showAlert(texts.textRateTitle, texts.textRateMessage, texts.textNoThanks,
                             texts.textRateThis, [](XQAlertReturn answer) {
                                 // The function captures nothing and fetches the data anew, so the
                                 // answer may arrive after this layer is gone. Any answer but OK
                                 // leaves the setting as it was.
                                 if (answer != XQAlertReturnOK) return;
                                 AppData* data = &getData();
                                 data->getSettingData()->setIsRating(true);
                                 // Saved before the store opens, as the player then leaves the app
                                 // and may not come back to it.
                                 data->saveSettingData();
                                 engine::openUrl(data->getStoreAppURL());
                             });
}

void GameLayer::onExit() {
    // The callbacks hold pointers to this layer and perhaps to its elements, so none is kept
    // beyond the exit.
    startCallbacks.clear();
    finishCallbacks.clear();
    XQLayer::onExit();
}
