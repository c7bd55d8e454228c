// Everything that a publisher sets for a build: scrambler keys, service and ad identifiers, and links. The
// service's identifiers of each theme stand with the theme.
#pragma once

#include <string_view>

#include "data/StoredCode.h"

namespace BuildSettings {

// Saved games. Changing any of these makes existing saves unreadable. A key is seven capitals or digits.
inline constexpr char kSettingsKey[] = "R4VN8KD";
inline constexpr char kProgressKey[] = "T7HW2MB";
inline constexpr char kFormKey[] = "G5XC9LP";
inline constexpr StoredCode kFalseCode{4817, kFormKey};
inline constexpr StoredCode kTrueCode{7393, kFormKey};
inline constexpr StoredCode kPromiseCode{"Warband", kFormKey};  // See XQEncodeForm::getPromiseKey.

// Links. An empty one opens nothing. A store link is its prefix and the details path of the package.
inline constexpr std::string_view kStorePackage;
inline constexpr std::string_view kStoreAppPrefix;
inline constexpr std::string_view kStoreHttpPrefix;
inline constexpr char kSocialPageID[] = "";
inline constexpr char kSocialPageName[] = "";
inline constexpr char kSocialURL[] = "";  // Opened instead of the page when the language is Japanese.

// Ad networks. AdMob's is the app's identifier and those of two ad units.
inline constexpr char kUnityGameID[] = "1000000";
inline constexpr char kAdmobConfiguration[] =
    "ca-app-pub-0000000000000000~0000000000|"
    "ca-app-pub-0000000000000000/0000000001|"
    "ca-app-pub-0000000000000000/0000000002";

// The online game service: the key of its identifiers, itself kept under a second key.
inline constexpr char kServiceOuterKey[] = "J3QF6YS";
inline constexpr char kServiceKey[] = "Z8EA1UN";
inline constexpr StoredCode kServiceKeyCode{kServiceKey, kServiceOuterKey};

struct ServiceIdentifier {
    consteval ServiceIdentifier(const char* localKey, std::string_view identifier)
        : localKey(localKey), code(identifier, kServiceKey) {}

    const char* localKey;
    StoredCode code;
};

// What the service calls each leaderboard and achievement but those of a theme, which its descriptor names
// (data/ThemeDescriptorT0.cpp and on).
inline constexpr ServiceIdentifier kServiceIdentifiers[] = {
    {"ts", "score_total"},       {"h100", "headshots_100"},     {"h500", "headshots_500"},
    {"h1000", "headshots_1000"}, {"h10000", "headshots_10000"}, {"w50", "weak_points_50"},
    {"w100", "weak_points_100"}, {"w500", "weak_points_500"},   {"w1000", "weak_points_1000"},
    {"g50", "games_50"},         {"g100", "games_100"},         {"g500", "games_500"},
    {"g1000", "games_1000"},     {"g10000", "games_10000"},     {"bm", "daily_rewards"},
    {"uw2", "weapon_2"},         {"uw3", "weapon_3"},           {"uw4", "weapon_4"},
    {"uw5", "weapon_5"},         {"uw6", "weapon_6"},           {"uw7", "weapon_7"},
    {"uw8", "weapon_8"},         {"uw9", "weapon_9"},           {"uw10", "weapon_10"},
    {"uw11", "weapon_11"},       {"uw12", "weapon_12"},         {"uw13", "weapon_13"},
    {"uw14", "weapon_14"},       {"uw15", "weapon_15"},         {"uw16", "weapon_16"},
    {"uw17", "weapon_17"},       {"uw18", "weapon_18"},         {"uw19", "weapon_19"},
    {"uw20", "weapon_20"},       {"uw21", "weapon_21"},         {"uw22", "weapon_22"},
    {"uw23", "weapon_23"},       {"uw24", "weapon_24"},         {"uw25", "weapon_25"},
    {"uw26", "weapon_26"},       {"uw27", "weapon_27"},
};

}  // namespace BuildSettings
