// The bridge to AdMob.
#pragma once

#include <string>

#include "velmoraCppLibs/ads/XQAdsBridge.h"

class XQAdsAdmob : public XQAdsBridge {
public:
    static constexpr char kJavaClass[] = "velmoraJavaLibs/data/XQJAdsAdmob";

    static XQAdsAdmob* getInstance();
    XQAdsAdmob();

    // The identifiers of the app and of two ad units, joined by "|". Anything else is not sent.
    void setup(const std::string& configuration);
};
