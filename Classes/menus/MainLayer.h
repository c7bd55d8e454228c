// The title screen: it counts while the animals' clips load, and then waits for a tap.
#pragma once

#include "velmoraCppLibs/scene/XQLayer.h"
#include "velmoraCppLibs/scene/XQScene.h"

class ClipSpriteMainHunter;
class XQAlignmentImageFont;

class MainLayer : public XQLayer {
public:
    static XQScene* createScene() { return XQScene::createWithMainLayer(create()); }
    static MainLayer* create() { return engine::create<MainLayer>(); }
    bool init();

    void onExit() override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void createBackground();
    void createElements();
    void createHunter();
    void createLoadingCounter();

    void pollLoading();
    void showCount(float percentage);
    void startTouchable();
    void playNext();

    int shownPercentage = 0;  // Where the count is heading.
    XQAlignmentImageFont* loadingCounter = nullptr;
    engine::Retained<ClipSpriteMainHunter> hunterView;
};
