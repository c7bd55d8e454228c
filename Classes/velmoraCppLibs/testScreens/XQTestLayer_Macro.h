// A developer test screen for trying out lists and formatting; it shows nothing.
#pragma once

#include "velmoraCppLibs/testScreens/XQTestScreen.h"

class XQTestLayer_Macro : public XQTestScreen<XQTestLayer_Macro> {
public:
    static constexpr const char* kSceneKey = "XQTestLayer_Macro";

    void run();
};
