// A developer test screen for the physics: balls bounce in a box, drawn as outlines.
#pragma once

#include <vector>

#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/testScreens/XQTestScreen.h"

class XQTestLayer_Box2d : public XQTestScreen<XQTestLayer_Box2d, XQWorldLayer> {
public:
    static constexpr const char* kSceneKey = "XQTestLayer_Box2d";

    void run();

private:
    void createWalls(engine::Vec2 centre);
    void createBall(engine::Vec2 centre);
    b2Body* createBody(XQBodyData* data);

    std::vector<engine::Retained<XQBodyData>> bodyDataVec;  // The fixtures point into these.
};
