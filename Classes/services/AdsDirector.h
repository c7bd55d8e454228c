// The game's ad director: its three networks, in their first order of preference.
#pragma once

#include "velmoraCppLibs/ads/XQAdsDirector.h"

class AdsDirector : public XQAdsDirector {
public:
    static AdsDirector* getInstance();
    bool init();
};
