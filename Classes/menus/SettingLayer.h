// The settings screen: sound, music, language, and the ways to the online service and the store.
#pragma once

#include <string>

#include "velmoraCppLibs/scene/XQLayer.h"
#include "velmoraCppLibs/scene/XQScene.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

class ProgressRestore;

class SettingLayer : public XQLayer {
public:
    // The tags of the grid's buttons.
    enum class Button { sound = 1, music, language, sync = 5, ranking, achievements, social, rate };

    static XQScene* createScene() { return XQScene::createWithMainLayer(create()); }
    static SettingLayer* create() { return engine::create<SettingLayer>(); }
    bool init();

    void onExit() override;

private:
    void createElements();
    void updateMenuSkin();
    void showSkin(Button button, const std::string& name) const;

    void listenerMenu();
    void listenerSettingMenu(Button button);
    static void askToRestore();
    static void onSyncAlertAnswer(XQAlertReturn answer);
    void restoreGameProgress();

    engine::Menu* gridMenu = nullptr;
    engine::Retained<ProgressRestore> restore;
};
