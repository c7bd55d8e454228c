// The logo and the version, shown while the game starts.
#pragma once

#include "velmoraCppLibs/scene/XQLayer.h"
#include "velmoraCppLibs/scene/XQScene.h"

class IntroLayer : public XQLayer {
public:
    static XQScene* createScene() { return XQScene::createWithMainLayer(create()); }
    static IntroLayer* create() { return engine::create<IntroLayer>(); }
    bool init();

private:
    void createElements();
};
