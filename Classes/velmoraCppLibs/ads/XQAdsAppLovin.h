// The bridge to AppLovin.
#pragma once

#include "velmoraCppLibs/ads/XQAdsBridge.h"

class XQAdsAppLovin : public XQAdsBridge {
public:
    static constexpr char kJavaClass[] = "velmoraJavaLibs/data/XQJAdsAppLovin";

    static XQAdsAppLovin* getInstance();
    XQAdsAppLovin();

    // Passes no identifiers, unlike the AdMob bridge, which needs three of them.
    void setup();
};
