// The three closing pages of a theme, told after its hundred days.
#pragma once

#include "story/StoryLayer.h"
#include "velmoraCppLibs/scene/XQScene.h"

class EndingLayer : public StoryLayer {
public:
    static XQScene* createScene() { return XQScene::createWithMainLayer(create()); }
    static EndingLayer* create() { return engine::create<EndingLayer>(); }
    EndingLayer() : StoryLayer({.curtains = 50, .texts = 60, .checkButton = 100}) {}
    bool init();

private:
    void story1();
    void story2();
    void story3();
    void showPage(int page);
    void addFire();

    void listenerMenu() override;
};
