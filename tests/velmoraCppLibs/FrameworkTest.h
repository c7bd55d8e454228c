// A fixture with a scene director whose current scene holds one plain layer.
#pragma once

#include "support/EngineTest.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"

class FrameworkTest : public EngineTest {
protected:
    class CountingDirector : public XQSceneDirector {
    public:
        void backScene() override { ++backCount; }

        int backCount = 0;
    };

    FrameworkTest() {
        for (const char* key : {"first", "second"}) {
            director->addSceneMethod([] { return XQScene::createWithMainLayer(XQLayer::create()); }, key);
        }
        enter("first");
    }

    void enter(const std::string& key) {
        director->changeScene(key);
        layer = director->getCurrentScene()->getMainLayer();
        runTicks(1);
    }

    // Gives the layer a menu, whose state shows whether the layer takes input.
    static engine::Menu* addMenu(XQLayer* owner) {
        engine::Menu* menu = engine::Menu::create();
        owner->addChild(menu);
        owner->getMenuChildVec().emplace_back(menu);
        return menu;
    }

    engine::Retained<CountingDirector> director = engine::make<CountingDirector>();
    engine::Retained<XQLayer> layer;
};
