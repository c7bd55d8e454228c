// Easing curves: each maps a progress from 0 to 1 to an eased one that starts at 0 and ends at 1.
#pragma once

namespace engine {

// The 31 tween curves have the values 0 to 30; the power curves follow.
// clang-format off
enum class Ease {
    linear,
    sineIn, sineOut, sineInOut,
    quadIn, quadOut, quadInOut,
    cubicIn, cubicOut, cubicInOut,
    quartIn, quartOut, quartInOut,
    quintIn, quintOut, quintInOut,
    expoIn, expoOut, expoInOut,
    circIn, circOut, circInOut,
    elasticIn, elasticOut, elasticInOut,
    backIn, backOut, backInOut,
    bounceIn, bounceOut, bounceInOut,
    powerIn, powerOut, powerInOut,
};
// clang-format on

// The parameter is the period of an elastic curve (0.3 when 0) or the rate of a power curve (2 when
// 0); the other curves ignore it. powerIn is progress^rate and powerOut is progress^(1 / rate).
float applyEase(Ease curve, float progress, float parameter = 0);

}  // namespace engine
