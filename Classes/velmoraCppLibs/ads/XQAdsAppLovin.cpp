/*
 * Creates the AppLovin bridge on first use and starts its Java side; showing and loading are left
 * to XQAdsBridge.
 */
#include "velmoraCppLibs/ads/XQAdsAppLovin.h"

#include "engine/java/Java.h"
#include "velmoraCppLibs/utils/Immortal.h"

XQAdsAppLovin* XQAdsAppLovin::getInstance() {
    static auto* const instance = createImmortal<XQAdsAppLovin>();
    return instance;
}

XQAdsAppLovin::XQAdsAppLovin() : XQAdsBridge(kJavaClass, /*closingTime=*/0.5F) {}

void XQAdsAppLovin::setup() {
    engine::callJava({javaClass, "setup", "()V"});
}
