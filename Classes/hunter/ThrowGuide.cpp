/*
 * Draws the expected flight as a row of child dots. The dots are made once for a weapon, and each
 * trace replays the flight from its start and moves them. The fade only raises dotOpacity, which
 * shows at the next trace.
 */
#include "hunter/ThrowGuide.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/kWeaponData.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

constexpr float kDotScale = 0.9F;
constexpr float kFadeInSeconds = 0.15F;
constexpr float kTailDots = 10;  // The line thins out over its last dots.
}  // namespace

bool ThrowGuide::init(const std::string& image) {
    dotImage = image;
    setIsEmptyCreated(true);
    setVisible(false);
    return XQSprite::init();
}

void ThrowGuide::setDotCount(int count) {
    removeAllChildren();
    for (int i = 0; i < count; ++i) {
        XQSprite* dot = XQSprite::create(dotImage);
        if (!dot) return;
        dot->setScale(kDotScale);
        addChild(dot);
    }
}

void ThrowGuide::fadeIn(XQScheduler* scheduler) {
    dotOpacity = 0;
    setVisible(true);
    // The callback holds a reference to the guide, which keeps it alive for as long as the tween
    // holds the callback.
    scheduler->scheduleTween(
        [self = engine::Retained<ThrowGuide>(this)](float opacity) { self->dotOpacity = opacity; },
        kFadeInSeconds, 0, 255, TweenEase::linear, 0, getPointerWithString("::dotOpacity"));
}

void ThrowGuide::trace(const kWeaponData& weapon, const WeaponFlight& held, float power, float angle,
                       float groundY) {
    // The replay advances a clone, so the flight of the weapon in the hand stays as it was.
    WeaponFlight flight = held.Clone();
    weapon.ThrowInit(flight, {}, power, -angle);
    const float lowest = groundY + weapon.getFamily().guideClearance;

    bool hasLanded = false;
    auto dotsLeft = static_cast<float>(getChildren().size());
    for (engine::Node* dot : getChildren()) {
        weapon.ThrowNext(flight);
        // Flight positions are relative to the guide, so it must be placed before tracing. Once
        // one dot is too low, all later ones are hidden.
        hasLanded = hasLanded || getPosition().y + flight.position.y < lowest;
        // At full opacity the tenth dot from the end gets 255, the fifth 127.5, rounded to 128,
        // and the last 25.5, rounded to 26.
        const float opacity = hasLanded ? 0 : std::min(dotsLeft * 255 / kTailDots, dotOpacity);
        dot->setPosition(flight.position);
        dot->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
        --dotsLeft;
    }
}
