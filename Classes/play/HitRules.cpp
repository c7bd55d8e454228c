/*
 * Works out a hit's reach and a knock's velocity from the arguments alone, without touching the
 * round's state.
 */
#include "play/HitRules.h"

namespace {

constexpr float kReachPerScale = 5;
constexpr float kLeastReach = 25;

}  // namespace

bool getIsWithinReach(engine::Vec2 weakPoint, engine::Vec2 hitPoint, float animalScale) {
    return (weakPoint - hitPoint).length() <= animalScale * kReachPerScale + kLeastReach;
}

engine::Vec2 getKnockVelocity(Knock knock, float growFactor) {
    // Growth adds up to 40 per cent, so a strong knock rises at 17 to 23.8.
    const float might = growFactor * 0.4F + 1;
    switch (knock) {
        case Knock::clipping: return {-5, 5 * might};
        case Knock::lifting: return {-5, 10 * might};
        case Knock::strong: return {-5, 17 * might};
        case Knock::nudge: return {-1, 2 * might};
        case Knock::toss: return {2, 10 * might};
        case Knock::low:
        case Knock::seize: break;
    }
    return {-8, -5 * might};
}
