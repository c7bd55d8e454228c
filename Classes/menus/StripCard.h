// A card of a sliding strip. It moves itself to the strip's origin when it is selected; the screen places
// the others around it.
#pragma once

#include <functional>
#include <string_view>

#include "velmoraCppLibs/scene/XQLayer.h"

// A card's origin lies on its left edge.
class StripCard : public XQLayer {
public:
    // The starting states, without animation.
    virtual void initEnabled();
    virtual void initDisabled() {}

    // Becoming the selected card, and ceasing to be it. Repeating either does nothing.
    void enable();
    void disable();

    // The room on the side that faces the selected card. Setting it ends a running change.
    float getSideGap() const { return sideGap; }
    void setSideGap(float gap);
    void changeGap(float gap);

    float getTweenDuration() const { return tweenDuration; }
    void setTweenDuration(float seconds) { tweenDuration = seconds; }

    // Called on each step of the way to the centre, so that the row can follow without a tick's lag.
    void setMovedCallback(std::function<void()> callback) { movedCallback = std::move(callback); }

    virtual float getCardWidth() const = 0;
    // In the strip's coordinates.
    virtual engine::Rect getClickArea() const = 0;

protected:
    virtual float getSelectedX() const = 0;
    virtual void onEnabled() {}
    virtual void onDisabled() {}

    // Eases out over the tween duration, in place of a running tween of that key.
    void tween(std::string_view key, float from, float to, std::function<void(float)> step);

private:
    bool isEnabled = false;
    float sideGap = 0;
    float tweenDuration = 0.15F;
    std::function<void()> movedCallback;
};
