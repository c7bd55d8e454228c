#include "velmoraCppLibs/scene/XQScene.h"

#include "velmoraCppLibs/scene/XQLayer.h"

namespace {

constexpr const char* kMainLayerName = "sceneMainLayer";
constexpr int kMainLayerDepth = -100;

// A copy, as a layer may add or remove children of the scene while it is visited.
engine::Node::Children copyChildren(const engine::Node& node) {
    return node.getChildren();
}

}  // namespace

XQScene* XQScene::createWithMainLayer(XQLayer* mainLayer) {
    if (!mainLayer) return nullptr;
    XQScene* scene = create();
    mainLayer->setName(kMainLayerName);
    scene->addChild(mainLayer, kMainLayerDepth);
    return scene;
}

void XQScene::onExit() {
    isExitScene = true;
    engine::Scene::onExit();
}

void XQScene::pause() {
    for (const auto& child : copyChildren(*this)) {
        if (!XQLayer::getIsSkippedByPause(child)) child->pause();
    }
    engine::Scene::pause();
}

void XQScene::resume() {
    engine::Scene::resume();
    for (const auto& child : copyChildren(*this)) {
        if (!XQLayer::getIsSkippedByPause(child)) child->resume();
    }
}

XQLayer* XQScene::getMainLayer() const {
    return dynamic_cast<XQLayer*>(getChildByName(kMainLayerName));
}

void XQScene::setEnableAllMenu(bool enable) {
    for (const auto& child : copyChildren(*this)) {
        auto* layer = dynamic_cast<XQLayer*>(child.get());
        if (layer && !layer->getIsPassivedAllMeneu()) layer->setEnableAllMenu(enable);
    }
}

void XQScene::updateLiveSkin() {
    for (const auto& child : copyChildren(*this)) {
        if (auto* layer = dynamic_cast<XQLayer*>(child.get())) layer->updateLiveSkin();
    }
}
