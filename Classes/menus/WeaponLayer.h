// The weapon screen: a strip of all the weapons, where one is looked at, bought or equipped.
#pragma once

#include "menus/ScalingStripLayer.h"
#include "velmoraCppLibs/scene/XQScene.h"

class WeaponContainer;
class XQAlignmentImageFont;
class XQAlignmentLayer;
class XQSprite;

class WeaponLayer : public ScalingStripLayer {
public:
    static XQScene* createScene() { return XQScene::createWithMainLayer(create()); }
    static WeaponLayer* create() { return engine::create<WeaponLayer>(); }
    WeaponLayer();
    bool init();

private:
    void createElements();
    void createPowerRow();
    // Has to run after init(), when the layer has a parent to add the counter to.
    void createIvoryCounter();
    void createRewardButton();
    void createWeapons();
    // Takes a number from 1 up to the count of weapons, as there is one card for each.
    WeaponContainer* getWeaponCard(int number) const;

    void onSelectionChanged(int previous) override;
    void showSelectedWeapon();

    void applyLevelMenu(int number) override;
    void onTapBesideCards(engine::Vec2 point) override;
    void showWeaponPopup(int number);
    void checkWeaponUnlock();
    void unlockBoughtWeapon();

    // These four pointers are null until createElements() has run, so no weapon can be shown
    // before that.
    XQSprite* nameSprite = nullptr;
    XQAlignmentLayer* powerLayer = nullptr;
    XQAlignmentImageFont* powerFont = nullptr;
    engine::Menu* rewardMenu = nullptr;
};
