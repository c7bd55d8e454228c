// What the developer test screens share: each does its own work once and starts afresh when touched.
#pragma once

#include "engine/core/Log.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"

// Screen supplies its scene key as kSceneKey and its work as run().
template <class Screen, class Base = XQLayer>
class XQTestScreen : public Base {
public:
    static Screen* create() { return engine::create<Screen>(); }
    static XQScene* createScene() { return XQScene::createWithMainLayer(create()); }

    bool init() {
        if (!Base::init()) return false;
        engine::logInfo("\n\n");
        static_cast<Screen*>(this)->run();
        engine::logInfo("\n\n");
        this->setEnableSingleTouch(true);
        return true;
    }

    bool onTouchBegan(const engine::Touch& /*touch*/) override {
        XQSceneDirector::getInstance()->changeScene(Screen::kSceneKey);
        return true;
    }

private:
    friend Screen;
    XQTestScreen() = default;
};
