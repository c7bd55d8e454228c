#include "velmoraCppLibs/scene/XQSceneDirector.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/testScreens/XQTestLayer_Box2d.h"
#include "velmoraCppLibs/testScreens/XQTestLayer_Macro.h"
#include "velmoraCppLibs/testScreens/XQTestLayer_Utils.h"
#include "velmoraCppLibs/testScreens/XQTestLayer_XQEncoder.h"
#include "velmoraCppLibs/utils/Immortal.h"

namespace {

constexpr int kLeaveBlockerDepth = 9999;

}  // namespace

XQSceneDirector* XQSceneDirector::getInstance() {
    static auto* const instance = createImmortal<XQSceneDirector>();
    return instance;
}

bool XQSceneDirector::init() {
    finalInstance = this;
    addSceneMethod(XQTestLayer_Macro::createScene, XQTestLayer_Macro::kSceneKey);
    addSceneMethod(XQTestLayer_Utils::createScene, XQTestLayer_Utils::kSceneKey);
    addSceneMethod(XQTestLayer_XQEncoder::createScene, XQTestLayer_XQEncoder::kSceneKey);
    addSceneMethod(XQTestLayer_Box2d::createScene, XQTestLayer_Box2d::kSceneKey);
    return true;
}

void XQSceneDirector::addSceneMethod(SceneMethod method, const std::string& key) {
    sceneMethodMp[key] = std::move(method);
}

bool XQSceneDirector::checkSceneKey(const std::string& key) const {
    if (sceneMethodMp.contains(key)) return true;
    engine::logError("No scene is registered as \"{}\"", key);
    return false;
}

void XQSceneDirector::changeScene(const std::string& key) {
    if (!checkSceneKey(key)) return;
    if (currentScene) {
        currentScene->setEnableAllMenu(false);
        engine::input().removeAllListeners();
    }
    prevSceneKey = std::exchange(currentSceneKey, key);
    if (XQScene* scene = buildCurrentScene()) engine::director().replaceScene(getTransitionScene(scene));
}

XQScene* XQSceneDirector::buildCurrentScene() {
    popups.clear();
    XQScene* scene = sceneMethodMp[currentSceneKey]();
    if (engine::check(scene != nullptr, "A scene could not be built")) currentScene = scene;
    return scene;
}

void XQSceneDirector::pauseScene() {
    if (currentScene) currentScene->pause();
}

void XQSceneDirector::resumeScene() {
    if (!currentScene) return;
    if (popups.empty()) {
        currentScene->resume();
        return;
    }
    const Popup top = popups.back();
    top.layer->resume();
    top.backdrop->resume();
}

void XQSceneDirector::leave() {
    if (std::exchange(isLeave, true)) return;
    engine::director().stopAnimation();
    XQScheduler::getInstance()->pauseAll();
    XQAudio::getInstance()->pauseBGMForSystem();
    pauseScene();
    if (!currentScene || prevSceneKey.empty()) return;
    // Should the notice of coming back never arrive, a touch does as well.
    leaveBlockerLayer = XQLayer::create();
    leaveBlockerLayer->setTouchPointCallback([](engine::Vec2) { finalInstance->become(); });
    currentScene->addChild(leaveBlockerLayer, kLeaveBlockerDepth);
}

void XQSceneDirector::become() {
    if (!std::exchange(isLeave, false)) return;
    engine::director().startAnimation();
    XQScheduler::getInstance()->resumeAll();
    XQAudio::getInstance()->resumeBGMForSystem();
    resumeScene();
    if (const auto blocker = std::exchange(leaveBlockerLayer, nullptr)) blocker->removeFromParent();
}
