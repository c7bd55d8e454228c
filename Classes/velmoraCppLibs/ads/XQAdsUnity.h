// The bridge to Unity Ads.
#pragma once

#include <string>

#include "velmoraCppLibs/ads/XQAdsBridge.h"

class XQAdsUnity : public XQAdsBridge {
public:
    // Written with slashes, the form in which JNI names a class; the constructor hands it on.
    static constexpr char kJavaClass[] = "velmoraJavaLibs/data/XQJAdsUnity";

    static XQAdsUnity* getInstance();
    XQAdsUnity();

    void setup(const std::string& gameID);
};
