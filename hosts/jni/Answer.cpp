/*
 * Calls the library callback that an answer's kind stands for. give handles the alert itself,
 * looks for the kind in a table of ad callbacks, and leaves what is not found there to
 * giveToService, so exactly one of the three routes is taken.
 */
#include "hosts/jni/Answer.h"

#include <array>

#include "velmoraCppLibs/ads/XQAdsAdmob.h"
#include "velmoraCppLibs/ads/XQAdsAppLovin.h"
#include "velmoraCppLibs/ads/XQAdsUnity.h"
#include "velmoraCppLibs/service/XQGameService.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

using Kind = Answer::Kind;

// By kind.
constexpr std::array<std::string_view, static_cast<std::size_t>(Kind::achievementsEnd) + 1> kNames = {
    "alert",         "AdMob start",     "AdMob stop",  "AdMob reward", "AppLovin start",
    "AppLovin stop", "AppLovin reward", "Unity start", "Unity stop",   "Unity reward",
    "sign-in",       "score",           "rank",        "achievement",  "achievements' end",
};

// Brings the networks' getInstance functions to one type that returns the common base, so that
// their addresses fit in one table. The instance is asked for when an answer is given, not when
// the table is built.
template <class Network>
XQAdsBridge* findNetwork() {
    return Network::getInstance();
}

struct AdAnswer {
    Kind kind;
    XQAdsBridge* (*network)();
    void (XQAdsBridge::*callback)();
};

// A kind missing here falls through to giveToService.
constexpr AdAnswer kAdAnswers[] = {
    {Kind::admobStart, findNetwork<XQAdsAdmob>, &XQAdsBridge::startProcess},
    {Kind::admobStop, findNetwork<XQAdsAdmob>, &XQAdsBridge::stopProcess},
    {Kind::admobReward, findNetwork<XQAdsAdmob>, &XQAdsBridge::rewardCallback},
    {Kind::appLovinStart, findNetwork<XQAdsAppLovin>, &XQAdsBridge::startProcess},
    {Kind::appLovinStop, findNetwork<XQAdsAppLovin>, &XQAdsBridge::stopProcess},
    {Kind::appLovinReward, findNetwork<XQAdsAppLovin>, &XQAdsBridge::rewardCallback},
    {Kind::unityStart, findNetwork<XQAdsUnity>, &XQAdsBridge::startProcess},
    {Kind::unityStop, findNetwork<XQAdsUnity>, &XQAdsBridge::stopProcess},
    {Kind::unityReward, findNetwork<XQAdsUnity>, &XQAdsBridge::rewardCallback},
};

void giveToService(const Answer& answer) {
    XQGameService& service = *XQGameService::getInstance();
    switch (answer.kind) {
        case Kind::signIn: service.connectCallback(); break;
        case Kind::score: service.loadScoreCallback(answer.number); break;
        case Kind::rank: service.loadRankCallback(answer.number); break;
        case Kind::achievement: service.loadAchievementCallback(answer.text, answer.percent); break;
        case Kind::achievementsEnd: service.loadAchievementCallbackFinish(); break;
        // The alert and the ad kinds never get this far. A new kind with no case here and no row
        // in the table would be dropped without a log line.
        default: break;
    }
}

}  // namespace

void Answer::give() const {
    if (kind == Kind::alert) {
        XQSystemUtils::showAlertNativeCallback(number);
        return;
    }
    for (const AdAnswer& ad : kAdAnswers) {
        if (ad.kind == kind) {
            (ad.network()->*ad.callback)();
            return;
        }
    }
    giveToService(*this);
}

std::string_view Answer::getName() const {
    // The array's size follows achievementsEnd, so that has to stay the last kind, and a new kind
    // needs its name at the same place in the list.
    return kNames[static_cast<std::size_t>(kind)];
}
