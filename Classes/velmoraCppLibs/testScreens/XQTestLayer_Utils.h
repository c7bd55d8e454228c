// A developer test screen for the list utilities and the timers; it makes the device vibrate.
#pragma once

#include <string>
#include <vector>

#include "velmoraCppLibs/testScreens/XQTestScreen.h"

class XQTestLayer_Utils : public XQTestScreen<XQTestLayer_Utils> {
public:
    static constexpr const char* kSceneKey = "XQTestLayer_Utils";

    void run();

    void onExit() override;

private:
    void test();
    void test1() {}
    void test2(engine::Vec2 /*point*/) {}

    std::vector<std::string> unboundTimerKeys;
};
