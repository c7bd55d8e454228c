/*
 * Creates the shared Unity bridge on first use, ties it to its Java class and passes the game ID
 * on to that class.
 */
#include "velmoraCppLibs/ads/XQAdsUnity.h"

#include "engine/java/Java.h"
#include "velmoraCppLibs/utils/Immortal.h"

XQAdsUnity* XQAdsUnity::getInstance() {
    static auto* const instance = createImmortal<XQAdsUnity>();
    return instance;
}

XQAdsUnity::XQAdsUnity() : XQAdsBridge(kJavaClass, /*closingTime=*/0.5F) {}

void XQAdsUnity::setup(const std::string& gameID) {
    engine::callJava({javaClass, "setup", "(Ljava/lang/String;)V"}, {gameID});
}
