/*
 * Turns one finger into a drag, a fling or a tap on the strip. onTouchMoved shifts the selection,
 * while updateAlign lets a smoothed position trail the finger. On release, onTouchEnded flings by
 * that lag, or handles a tap if isTapping still holds; once lost, it does not come back within the
 * same touch.
 */
#include "menus/ScalingStripLayer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDragStep = 50;  // Points of finger travel for one card.
constexpr float kSmoothing = 0.88F;
constexpr float kFlingCardsPerPoint = 0.55F;
constexpr int kLongestFling = 10;
constexpr float kGlideSeconds = 0.15F;
constexpr float kGlideSecondsPerCard = 0.06F;

}  // namespace

bool ScalingStripLayer::onTouchBegan(const engine::Touch& touch) {
    isTapping = true;
    touchBeganNumber = getSelected();
    // Both positions start together, so a finger that has not moved has no lag to fling with.
    touchMovedX = touchSmoothedX = touch.location.x;
    stopGlide();
    return StripLayer::onTouchBegan(touch);
}

void ScalingStripLayer::onTouchMoved(const engine::Touch& touch) {
    if (!getIsCurrentSingleTouch(touch) || touch.location.x < 1) return;
    touchMovedX = touch.location.x;

    const engine::Vec2 travel = touch.location - touch.startLocation;
    const int before = getSelected();
    // Travel is measured from the start of the touch, so rounding errors do not add up. From card
    // 10, a finger 120 points to the left gives -2.4, rounded to -2, and selects card 12.
    slideTo(touchBeganNumber - static_cast<int>(std::lround(travel.x / kDragStep)));
    if (getSelected() != before || travel.length() >= tapReach) isTapping = false;
}

void ScalingStripLayer::onTouchEnded(const engine::Touch& touch) {
    if (!getIsCurrentSingleTouch(touch)) return;
    if (isTapping) {
        checkLevelClick(touch.location);
    } else {
        fling();
    }
}

void ScalingStripLayer::updateAlign() {
    // Each call closes 88 percent of the gap: a lag of 20 points shrinks to 2.4.
    touchSmoothedX += (touchMovedX - touchSmoothedX) * kSmoothing;
    StripLayer::updateAlign();
}

void ScalingStripLayer::checkLevelClick(engine::Vec2 point) {
    const std::optional<int> number = findCardAt(point);
    if (!number) {
        onTapBesideCards(point);
    } else if (*number == getSelected()) {
        applyLevelMenu(*number);
    } else {
        tweenTo(*number);
    }
}

void ScalingStripLayer::fling() {
    // A finger moving left runs ahead of the smoothed value, so the result is positive and the
    // strip goes on to higher numbers. A lag of 12 points gives 7 cards; 30 points would give more
    // than kLongestFling and is cut to 10.
    const auto cards = static_cast<int>(std::lround((touchSmoothedX - touchMovedX) * kFlingCardsPerPoint));
    const int target = getSelected() + std::clamp(cards, -kLongestFling, kLongestFling);
    tweenTo(std::clamp(target, 1, getLastNumber()));
}

void ScalingStripLayer::tweenTo(int number) {
    const int distance = std::abs(number - getSelected());
    if (distance <= 1) return slideTo(number);
    // Farther cards take longer, but less than in proportion: 5 cards take 0.15 + 5 * 0.06 = 0.45
    // seconds.
    glideTo(number, kGlideSeconds + kGlideSecondsPerCard * static_cast<float>(distance), TweenEase::sineOut);
}
