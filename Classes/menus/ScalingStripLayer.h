// A long strip of small cards, numbered from 1, that is moved by a drag, a fling or a tap on a side card.
#pragma once

#include "menus/StripLayer.h"

class ScalingStripLayer : public StripLayer {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    // A finger that strays this many points from where it came down no longer taps.
    explicit ScalingStripLayer(float tapReach) : tapReach(tapReach) {}

    // A tap on the selected card.
    virtual void applyLevelMenu(int number) = 0;
    virtual void onTapBesideCards(engine::Vec2 /*point*/) {}

    void updateAlign() override;

private:
    void checkLevelClick(engine::Vec2 point);
    void fling();
    void tweenTo(int number);

    const float tapReach;
    bool isTapping = false;
    int touchBeganNumber = 0;
    float touchMovedX = 0;
    float touchSmoothedX = 0;  // Trails the finger; how far it lags is the speed of a fling.
};
