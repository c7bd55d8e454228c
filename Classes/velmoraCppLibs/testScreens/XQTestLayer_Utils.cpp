/*
 * Logs the results of two list helpers, then starts a repeating timer through this screen and two
 * more on the shared scheduler. The keys of those two are kept so that leaving the screen can
 * cancel them.
 */
#include "velmoraCppLibs/testScreens/XQTestLayer_Utils.h"

#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"

void XQTestLayer_Utils::run() {
    std::vector<float> joined{4, 5, 6};
    // The source goes at the end, so the list becomes 4, 5, 6, 1, 2, 3.
    XQContainerUtils::appendVector(joined, {1, 2, 3});
    engine::logDebug("{}", XQContainerUtils::getLogString(joined));
    engine::logDebug("{}", XQContainerUtils::getLogString<float>({5.5F, 10.2F, 15.4F}));

    XQScheduler::getInstance(this)->scheduleInterval([this](float) { test(); }, 2);

    // These two hold the screen, as one that is replaced before it is shown never exits.
    const engine::Retained<XQTestLayer_Utils> self = this;
    XQScheduler* scheduler = XQScheduler::getInstance();
    unboundTimerKeys = {
        scheduler->scheduleOnce([self] { self->test1(); }, 1),
        scheduler->scheduleTween([self](engine::Vec2 point) { self->test2(point); }, 1, {0, 0}, {100, 100}),
    };
}

void XQTestLayer_Utils::onExit() {
    for (const std::string& key : unboundTimerKeys) XQScheduler::getInstance()->unschedule(key);
    XQLayer::onExit();
}

void XQTestLayer_Utils::test() {
    XQSystemUtils::playDeviceVibrate();
}
