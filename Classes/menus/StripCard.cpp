/*
 * Moves a card to its selected position and animates the gap at its side, using keyed tweens on
 * the card's own scheduler. Only a change of state has an effect in enable and disable, and
 * disable cancels the move and the waiting sound that enable began. Each step of the move reports
 * through movedCallback.
 */
#include "menus/StripCard.h"

#include <utility>

#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

constexpr char kMoveKey[] = "card_move";
constexpr char kSoundKey[] = "card_sound";
constexpr char kGapKey[] = "side_gap";

// A card that is selected and passed again within one tick stays silent.
constexpr float kSoundDelay = 0.01F;

}  // namespace

void StripCard::initEnabled() {
    isEnabled = true;
    setPosition({getSelectedX(), 0});
}

void StripCard::enable() {
    if (std::exchange(isEnabled, true)) return;
    onEnabled();
    tween(kMoveKey, getPosition().x, getSelectedX(), [this](float x) {
        setPositionX(x);
        if (movedCallback) movedCallback();
    });
    after(kSoundDelay, [] { XQAudio::getInstance()->playFX("menu_slide.wav"); }, kSoundKey);
}

void StripCard::disable() {
    if (!std::exchange(isEnabled, false)) return;
    XQScheduler::getInstance(this)->unschedule(kMoveKey);
    XQScheduler::getInstance(this)->unschedule(kSoundKey);
    onDisabled();
}

void StripCard::setSideGap(float gap) {
    XQScheduler::getInstance(this)->unschedule(kGapKey);
    sideGap = gap;
}

void StripCard::changeGap(float gap) {
    // A hidden card needs no animation. An equal gap still goes through setSideGap, because a
    // tween passing that very value has to be stopped there.
    if (gap == sideGap || !getIsVisible()) return setSideGap(gap);
    tween(kGapKey, sideGap, gap, [this](float value) { sideGap = value; });
}

void StripCard::tween(std::string_view key, float from, float to, std::function<void(float)> step) {
    XQScheduler::getInstance(this)->scheduleTween(std::move(step), tweenDuration, from, to,
                                                  TweenEase::sineOut, 0, key);
}
