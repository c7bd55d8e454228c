// The level strip: the hundred days of the current theme and its ending. A tap on the selected one starts it.
#pragma once

#include "menus/LevelContainer.h"
#include "menus/ScalingStripLayer.h"
#include "velmoraCppLibs/scene/XQScene.h"

class LevelLayer : public ScalingStripLayer {
public:
    static XQScene* createScene() { return XQScene::createWithMainLayer(create()); }
    static LevelLayer* create() { return engine::create<LevelLayer>(); }
    LevelLayer();
    bool init();

    LevelContainer* getDay(int day) const { return static_cast<LevelContainer*>(getCard(day)); }

private:
    // What the screen before this one asked for.
    enum class Arrival {
        browse,
        slideNext,   // Slide on one day, then let the player choose.
        autoSelect,  // Start the current day.
        autoNext,    // Slide on one day and start it.
    };

    static Arrival takeArrival();
    bool getIsAutoMode() const { return arrival == Arrival::autoSelect || arrival == Arrival::autoNext; }

    void createElements();
    void createLevels();
    void playArrival();

    void onSelectionChanged(int previous) override;
    void applyLevelMenu(int day) override;
    void fadeOutAround(int day);
    void listenerMenu();

    Arrival arrival = Arrival::browse;
    engine::Node* backMenu = nullptr;  // Null in auto mode.
};
