// The easing curves of tweens: the engine's 31, in its order, and three power curves.
#pragma once

enum class TweenEase {
    linear = 0,
    sineIn = 1,
    sineOut,
    sineInOut,
    quadIn = 4,
    quadOut,
    quadInOut,
    cubicIn = 7,
    cubicOut,
    cubicInOut,
    quartIn = 10,
    quartOut,
    quartInOut,
    quintIn = 13,
    quintOut,
    quintInOut,
    expoIn = 16,
    expoOut,
    expoInOut,
    circIn = 19,
    circOut,
    circInOut,
    // The ease parameter is the period; 0 means 0.3.
    elasticIn = 22,
    elasticOut,
    elasticInOut,
    backIn = 25,
    backOut,
    backInOut,
    bounceIn = 28,
    bounceOut,
    bounceInOut,
    // The ease parameter is the exponent; 0 means 2.
    powerIn = 1000,
    powerInAlias = 1001,  // The same curve as powerIn, not an ease-out.
    powerInOut = 1002,
};
