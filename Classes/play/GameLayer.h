// The play scene's root layer: it frames one round with a background, the HUD, the pause screen and the
// popups.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/kThemeColorData.h"
#include "play/RoundEnding.h"
#include "velmoraCppLibs/scene/XQLayer.h"

class MapLayer;
class RoundCounters;
class XQAlignmentImageFont;
class XQAlignmentLayer;
class XQAlignmentMenu;
class XQScene;
class XQSprite;

class GameLayer : public XQLayer, public RoundEnding::Listener {
public:
    static XQScene* createScene();
    static GameLayer* create() { return engine::create<GameLayer>(); }
    bool init();

    void onExit() override;
    void pauseProcess() override;
    void resumeProcess() override;

    // Null when the day's data is broken; the scene then leaves by itself.
    MapLayer* getMap() const { return map; }
    bool getIsGamePaused() const { return isGamePaused; }
    // Whether the result is on show.
    bool getIsGameCompleted() const { return isGameCompleted; }

    void startGame();
    // What the round tells: that a counter may have changed, its result, which this scores and records, and
    // that the result's card is due.
    void updateUI() override;
    void recordResult(bool isWon) override;
    void finishGame();
    void completeGame() override;

    void showPauseUI();
    void hidePauseUI();
    void showRateAlert();

private:
    // A number in the corner that counts the round's seconds or weapons down.
    struct LimitCounter {
        XQAlignmentImageFont* font = nullptr;
        int shown = 0;

        // Whether the number has changed. The count-up at the start leaves 111 as narrow as any number.
        bool show(int value, bool isCountingUp = false);
    };

    // GameLayer.cpp
    // What the round has counted, as the HUD shows it.
    const RoundCounters& round() const;
    void refuseRound();
    void createBackground();
    void createPauseMenu();
    void listenerMenu();
    void scheduleStart();
    bool getIsRulesCardDue() const;

    // GameLayerHud.cpp
    void createElements();
    // The camp's HUD is A; a hunt's is B.
    void createElementsA();
    void createElementsB();
    void updateUIA();
    void updateUIB();
    void createComboCounter();
    void createLives();
    void createDamageScore();
    void createTimeLimit();
    void createWeaponLimit();
    void createLimitCounter(LimitCounter& counter, engine::Vec2 position, int total);
    void createGauge();
    void createWeakMarks(const XQSprite& gauge);
    XQSprite* addIcon(const std::string& image, engine::Vec2 anchor, engine::Vec2 position);
    XQAlignmentImageFont* addNumber(const std::string& font, engine::Vec2 position, float spacing);
    void showDuringRound(XQAlignmentLayer* group, float delay = 0);
    void tweenOpacity(XQAlignmentLayer* group, int from, int to);
    void slideGauge(int from, float seconds);
    void writeGauge(float left);
    void updateCombo();
    void updateLives();
    void updateDamageScore();
    void updateLimits();
    void updateGauge();
    void updateWeakMarks();

    bool isGameCompleted = false;
    bool isGamePaused = false;
    kThemeColorData themeColor;
    std::vector<std::function<void()>> startCallbacks;
    std::vector<std::function<void()>> finishCallbacks;

    // Children of this layer; null where the round has no use for them.
    MapLayer* map = nullptr;
    XQAlignmentMenu* pauseMenu = nullptr;
    XQAlignmentLayer* hitLayer = nullptr;
    XQAlignmentImageFont* hitFont = nullptr;
    XQAlignmentLayer* liveLayer = nullptr;
    XQAlignmentImageFont* damageFont = nullptr;
    XQSprite* gaugeBar = nullptr;
    XQAlignmentImageFont* gaugeFont = nullptr;
    XQAlignmentLayer* weakLayer = nullptr;

    LimitCounter timeCounter;
    LimitCounter weaponCounter;
    int shownHitCount = 0;
    int shownLiveCount = 0;
    int shownDamage = 0;
    int shownGauge = 0;
};
