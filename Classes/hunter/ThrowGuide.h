// The dotted line that shows where a throw will fly: one dot for each step of the flight.
#pragma once

#include <string>

#include "velmoraCppLibs/display/XQSprite.h"

class XQScheduler;
struct kWeaponData;
struct WeaponFlight;

// It stands at the weapon's tip, and its children are the dots. Hidden at first.
class ThrowGuide : public XQSprite {
public:
    static ThrowGuide* create(const std::string& dotImage) { return engine::create<ThrowGuide>(dotImage); }
    bool init(const std::string& image);

    void setDotCount(int count);
    void fadeIn(XQScheduler* scheduler);
    // Lays the dots along the flight of the weapon held so, as far as the ground.
    void trace(const kWeaponData& weapon, const WeaponFlight& held, float power, float angle, float groundY);

private:
    std::string dotImage;
    float dotOpacity = 0;  // The most that any dot shows.
};
