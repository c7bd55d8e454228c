// The language screen: a tap switches the language at once, for every screen built afterwards.
#pragma once

#include "velmoraCppLibs/scene/XQLayer.h"
#include "velmoraCppLibs/scene/XQScene.h"

class SettingLanguageLayer : public XQLayer {
public:
    static XQScene* createScene() { return XQScene::createWithMainLayer(create()); }
    static SettingLanguageLayer* create() { return engine::create<SettingLanguageLayer>(); }
    bool init();

private:
    void createElements();
    void changeLanguage(int index);
    void showMark(int index, bool isMarked) const;

    void listenerMenu();
    void listenerSettingMenu(int index);

    engine::Menu* languageMenu = nullptr;  // A button's tag is the index of its language.
    int currentIndex = -1;
};
