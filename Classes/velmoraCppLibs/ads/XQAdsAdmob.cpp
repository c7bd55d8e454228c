/*
 * Holds the shared AdMob bridge and hands its identifiers to Java; showing and loading are left to
 * XQAdsBridge.
 */
#include "velmoraCppLibs/ads/XQAdsAdmob.h"

#include "engine/java/Java.h"
#include "velmoraCppLibs/utils/Immortal.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

XQAdsAdmob* XQAdsAdmob::getInstance() {
    static auto* const instance = createImmortal<XQAdsAdmob>();
    return instance;
}

XQAdsAdmob::XQAdsAdmob() : XQAdsBridge(kJavaClass, /*closingTime=*/0.3F) {}

void XQAdsAdmob::setup(const std::string& configuration) {
    const std::vector<std::string> ids = XQStringUtils::getSplitVector(configuration, "|");
    // "a|b|c" is sent as three arguments, while "a|b" returns here without a call.
    if (ids.size() != 3) return;
    engine::callJava({javaClass, "setup", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                     {ids[0], ids[1], ids[2]});
}
