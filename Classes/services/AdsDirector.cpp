/*
 * Sets up Unity, AppLovin and AdMob and registers each with the base director under a name, once
 * the base's own init has succeeded.
 */
#include "services/AdsDirector.h"

#include "data/BuildSettings.h"
#include "velmoraCppLibs/ads/XQAdsAdmob.h"
#include "velmoraCppLibs/ads/XQAdsAppLovin.h"
#include "velmoraCppLibs/ads/XQAdsUnity.h"
#include "velmoraCppLibs/utils/Immortal.h"

AdsDirector* AdsDirector::getInstance() {
    static auto* const instance = createImmortal<AdsDirector>();
    return instance;
}

bool AdsDirector::init() {
    if (!XQAdsDirector::init()) return false;

    // Each network is set up before it is added, so the base receives it already configured.
    XQAdsUnity::getInstance()->setup(BuildSettings::kUnityGameID);
    addAdInstance(XQAdsUnity::getInstance(), "Unity");
    XQAdsAppLovin::getInstance()->setup();
    addAdInstance(XQAdsAppLovin::getInstance(), "AppLovin");
    XQAdsAdmob::getInstance()->setup(BuildSettings::kAdmobConfiguration);
    addAdInstance(XQAdsAdmob::getInstance(), "Admob");
    return true;
}
