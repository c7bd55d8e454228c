// The scene of every screen: it passes pausing and the menu switch on to its layers.
#pragma once

#include "engine/scene/Scene.h"
#include "velmoraCppLibs/scene/XQAbstact.h"

class XQLayer;

class XQScene : public engine::Scene, public XQAbstact {
public:
    static XQScene* create() { return engine::create<XQScene>(); }
    // A screen's scene: the layer is added under the name and depth at which getMainLayer finds it.
    static XQScene* createWithMainLayer(XQLayer* mainLayer);

    void onExit() override;
    void pause() override;
    void resume() override;

    // Null when the scene has none.
    XQLayer* getMainLayer() const;
    // Leaves out the layers that hold their menus off.
    void setEnableAllMenu(bool enable);
    void updateLiveSkin();

    bool getIsExitScene() const { return isExitScene; }
    void setIsExitScene(bool exited) { isExitScene = exited; }

private:
    bool isExitScene = false;
};
