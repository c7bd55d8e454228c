/*
 * Splits the enum value into a family and one of three forms, fills in the parameter, and derives
 * the forms from the family's "in" curve; powerOut alone has a formula of its own. The enum must
 * therefore list its families in threes, as in, out and in-out, right after linear.
 */
#include "engine/actions/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDefaultPeriod = 0.3F;
constexpr float kDefaultRate = 2;
constexpr float kOvershoot = 1.70158F;         // Swings back by a tenth.
constexpr float kInOutOvershoot = 2.5949095F;  // The same, on a curve of half the height.

// Four pieces of one parabola, each shifted so that its lowest point lies at `height` where 2.75 *
// t equals `peak`. The last ends at exactly 1: 0.125 * 0.125 + 0.984375.
float bounceOut(float t) {
    const auto arc = [t](float peak, float height) {
        const float fromPeak = 2.75F * t - peak;
        return fromPeak * fromPeak + height;
    };
    if (t < 1 / 2.75F) return arc(0, 0);
    if (t < 2 / 2.75F) return arc(1.5F, 0.75F);
    if (t < 2.5F / 2.75F) return arc(2.25F, 0.9375F);
    return arc(2.625F, 0.984375F);
}

// Every family is given by its "in" curve; the other two are mirror images of it.
float easeIn(Ease family, float t, float parameter) {
    switch (family) {
        case Ease::sineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::quadIn: return t * t;
        case Ease::cubicIn: return t * t * t;
        case Ease::quartIn: return t * t * t * t;
        case Ease::quintIn: return t * t * t * t * t;
        case Ease::expoIn: return std::exp2(10 * (t - 1));
        case Ease::circIn: return 1 - std::sqrt(std::max(1 - t * t, 0.0F));
        case Ease::elasticIn: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / parameter);
        case Ease::backIn: return t * t * ((parameter + 1) * t - parameter);
        case Ease::bounceIn: return 1 - bounceOut(1 - t);
        default: return std::pow(t, parameter);
    }
}

}  // namespace

float applyEase(Ease curve, float progress, float parameter) {
    // The ends are returned as they are, since not every formula meets them: expoIn gives 2^-10 at
    // progress 0.
    if (curve == Ease::linear || progress == 0 || progress == 1) return progress;

    enum Form { in, out, inOut };
    // quadOut is 5: (5 - 1) % 3 = 1 is the form out, and 5 - 1 = 4 is quadIn, its family.
    const int form = (static_cast<int>(curve) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(curve) - form);
    if (parameter == 0) parameter = family == Ease::powerIn ? kDefaultRate : kDefaultPeriod;
    if (family == Ease::backIn) parameter = form == inOut ? kInOutOvershoot : kOvershoot;

    if (curve == Ease::powerOut) return std::pow(progress, 1 / parameter);
    if (form == in) return easeIn(family, progress, parameter);
    if (form == out) return 1 - easeIn(family, 1 - progress, parameter);
    if (progress < 0.5F) return easeIn(family, 2 * progress, parameter) / 2;
    return 1 - easeIn(family, 2 - 2 * progress, parameter) / 2;
}

}  // namespace engine
