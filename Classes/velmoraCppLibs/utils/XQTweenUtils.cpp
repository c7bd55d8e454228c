/*
 * Maps a tween curve to the engine's own, lets the engine ease the progress, and interpolates
 * between two values with the result.
 */
#include "velmoraCppLibs/utils/XQTweenUtils.h"

#include "engine/actions/Ease.h"

namespace {

// The cast below needs both enums to number their curves alike; an entry added to just one of them
// stops the build here.
static_assert(static_cast<int>(TweenEase::bounceInOut) == static_cast<int>(engine::Ease::bounceInOut));

engine::Ease toEngineCurve(TweenEase kind) {
    if (kind >= TweenEase::linear && kind <= TweenEase::bounceInOut) return static_cast<engine::Ease>(kind);
    if (kind == TweenEase::powerIn || kind == TweenEase::powerInAlias) return engine::Ease::powerIn;
    // A value outside the named curves falls back to sineInOut.
    return kind == TweenEase::powerInOut ? engine::Ease::powerInOut : engine::Ease::sineInOut;
}

}  // namespace

float XQTweenUtils::ease(float progress, TweenEase kind, float parameter) {
    return engine::applyEase(toEngineCurve(kind), progress, parameter);
}

float XQTweenUtils::tween(float progress, float from, float to, TweenEase kind, float parameter) {
    // Nothing is clamped, so an eased 1.1 between 0 and 100 gives 110.
    return from + (to - from) * ease(progress, kind, parameter);
}

engine::Vec2 XQTweenUtils::tweenPoint(float progress, engine::Vec2 from, engine::Vec2 to, TweenEase kind,
                                      float parameter) {
    return from + (to - from) * ease(progress, kind, parameter);
}
