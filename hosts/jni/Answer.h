// One answer of the app's Java part to the game: an alert's button, an ad network's news, or the online
// service's. It is plain data, so that equal answers in a row can wait as one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Answer {
    enum class Kind : std::uint8_t {
        alert,
        admobStart,
        admobStop,
        admobReward,
        appLovinStart,
        appLovinStop,
        appLovinReward,
        unityStart,
        unityStop,
        unityReward,
        signIn,
        score,
        rank,
        achievement,
        achievementsEnd,
    };

    Kind kind = Kind::alert;
    int number = 0;     // The alert's button, the score or the rank.
    float percent = 0;  // How far the achievement has come.
    std::string text;   // The achievement's identifier.

    // Hands it to the game, as the callback would on the drawing thread.
    void give() const;
    // For the log, as in "the AdMob reward callback".
    std::string_view getName() const;

    bool operator==(const Answer&) const = default;
};
