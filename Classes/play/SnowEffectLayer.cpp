/*
 * Creates all flakes once and lets each repeat its own fall for good. A random nearness ties a
 * flake's looks to its motion: a nearer one is larger, more opaque and faster. The fall and its
 * fade are separate actions that must keep the same timing, so both are derived from the same
 * seconds and head start.
 */
#include "play/SnowEffectLayer.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace act = engine::actions;

namespace {

constexpr float kOverhang = 200;  // Points beyond each side of the window in which flakes start.
constexpr int kFirstFadeTag = 10;

// Shares of a fall.
constexpr float kShownShare = 0.89F;
constexpr float kFadingShare = 0.1F;

// With a spread of 0.4, the farthest flake gets 0.6 of the full value and the nearest all of it.
float fadeWithDistance(float spread, float nearness) {
    return 1 - spread + spread * nearness;
}

}  // namespace

bool SnowEffectLayer::init(const kSnowEffectData& snow) {
    if (!XQLayer::init()) return false;
    for (int number = 1; number <= snow.flakeCount; ++number) addFlake(snow, number);
    return true;
}

void SnowEffectLayer::addFlake(const kSnowEffectData& snow, int number) {
    XQSprite* flake = XQSprite::create("game_decoT0SnowA1.png");
    // A missing picture only leaves the flake out; init still succeeds.
    if (!flake) return;

    const engine::Size window = engine::windowSize();
    const float drift = snow.flakeDrift;
    // Spaces the flakes evenly: with a width of 1000, ten flakes and no drift, they start at -60,
    // 80 and so on up to 1200. Taking off half of the whole drift of 3 * drift centres the paths
    // on the window.
    const engine::Vec2 start{
        number * (window.width + 2 * kOverhang) / snow.flakeCount - kOverhang - 1.5F * drift, window.height};
    // Every third flake falls in the nearer half of the range, the others in the farther half.
    const float nearness = (number % 3 == 0 ? 0.5F : 0) + 0.5F * engine::randomUnit();
    const float fall = std::lerp(snow.fallHeightMin, snow.fallHeight, nearness);
    const engine::Vec2 firstBend =
        start + engine::Vec2{drift - 100 + 200 * engine::randomUnit(), -0.333F * fall};
    const engine::Vec2 secondBend =
        start + engine::Vec2{2 * drift - 100 + 200 * engine::randomUnit(), -0.666F * fall};
    const engine::Vec2 end = start + engine::Vec2{3 * drift, -fall};
    // For a fallDuration of 10, the nearest flakes take 2 to 4 seconds and the farthest 10 to 12.
    const float seconds = snow.fallDuration * (0.2F + 0.8F * (1 - nearness) + 0.2F * engine::randomUnit());
    const float headStart = 5 * engine::randomUnit();
    const auto opacity = static_cast<std::uint8_t>(
        snow.flakeOpacity * (nearness < 0.9F ? fadeWithDistance(snow.flakeOpacitySpread, nearness) : 1));

    flake->setPosition(start);
    flake->setOpacity(opacity);
    flake->setScale(snow.flakeScale * fadeWithDistance(snow.flakeScaleSpread, nearness));
    addChild(flake);

    // Runs at the end of each fall. The flake must be back at the start, and opaque again, before
    // the next curve begins; the first fade is stopped so that it cannot dim the new fall. In a
    // fall of 10 seconds the fade runs from 8.9 to 9.9, just before the jump back to the top.
    const auto fallAgain = [=] {
        flake->setPosition(start);
        flake->stopActionByTag(kFirstFadeTag);
        flake->setOpacity(opacity);
        XQDisplayUtils::effectFadeOut(flake, kFadingShare * seconds, kShownShare * seconds);
    };
    engine::Action* falling =
        act::sequence({act::bezierTo(seconds, firstBend, secondBend, end), act::call(fallAgain)});
    XQActionUtils::elapseAction(flake->runAction(act::repeatForever(falling)), headStart);
    // Covers the first fall only, which the head start has cut short; the later fades come from
    // fallAgain.
    engine::Action* fading =
        act::sequence({act::delay(kShownShare * seconds), act::fadeOut(kFadingShare * seconds)});
    XQActionUtils::elapseAction(flake->runAction(fading, kFirstFadeTag), headStart);
}
