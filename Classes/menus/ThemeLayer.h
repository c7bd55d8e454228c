// The theme carousel, the hub of the game: the weapons, the training camp and the four hunts, three at a
// time.
#pragma once

#include "menus/StripLayer.h"
#include "menus/ThemeContainer.h"
#include "velmoraCppLibs/scene/XQScene.h"

// A card's number is its theme. Only a theme can be selected; the two end cards stay at the side.
class ThemeLayer : public StripLayer {
public:
    static XQScene* createScene() { return XQScene::createWithMainLayer(create()); }
    static ThemeLayer* create() { return engine::create<ThemeLayer>(); }
    bool init();

    ThemeContainer* getTheme(int theme) const { return static_cast<ThemeContainer*>(getCard(theme)); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void pauseProcess() override;

private:
    void createBackground();
    void createElements();
    void createThemes(int selectedTheme);

    void start();
    void startWithUserGuide();
    void blinkTo(ThemeContainer::Row row) const;
    void checkThemeUnlock();
    void checkRewardIvory();

    void updateAlign() override;
    void onSelectionChanged(int /*previous*/) override { checkThemeUnlock(); }
    int getThemeAfterTravel(int from, float travel) const;
    void followFinger();
    void endDrag();

    void applyThemeMenu(int theme);
    void listenerMenu() const;

    bool isGuiding = false;  // The demonstration moves the strip.
    bool isTap = false;
    float dragOffset = 0;   // Of the strip from its resting place.
    float touchStartX = 0;  // Where the finger was when the selection last changed.
    float lastX = 0;
    float smoothedX = 0;  // Trails the finger; how far it lags is the speed of a fling.
};
