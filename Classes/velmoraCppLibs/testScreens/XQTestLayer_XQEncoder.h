// A developer test screen for trying out the scrambler; it shows nothing.
#pragma once

#include "velmoraCppLibs/testScreens/XQTestScreen.h"

class XQTestLayer_XQEncoder : public XQTestScreen<XQTestLayer_XQEncoder> {
public:
    static constexpr const char* kSceneKey = "XQTestLayer_XQEncoder";

    void run();
};
