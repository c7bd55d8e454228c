/*
 * Fills a strip with one card for each weapon and keeps the name and power below it in step with
 * the selection. A tap on an owned weapon equips it and leaves the screen, while a locked one
 * opens its popup. When that popup closes, the inventory is compared with the card's lock to find
 * out whether the weapon was bought. A bought weapon is equipped at once and the bubbles change
 * over. Weapon numbers count from 1 here, but the data and the popup count from 0.
 */
#include "menus/WeaponLayer.h"

#include "data/AppData.h"
#include "menus/MenuFlow.h"
#include "menus/WeaponContainer.h"
#include "popups/PopupReward.h"
#include "popups/PopupWeapon.h"
#include "ui/IvoryUI.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

using ScreenParts::fromCentre;

constexpr float kTapReach = 50;
constexpr char kCheckBubble[] = "weapon_bubbleCheck.png";
constexpr int kTwinkleDepth = 100;

InventoryData& getInventory() {
    return *getData().getInventoryData();
}

// Weapons count from 1 on this screen.
const kWeaponData& getWeapon(int number) {
    // Number 1 reads entry 0. The number must lie between 1 and the count of weapons, as nothing
    // here checks it.
    return getInventory().getWeaponDataVec()[number - 1];
}

void equip(int number) {
    getInventory().setSelectedWeapon(number);
    getData().saveInventoryData();
}

bool getIsRewardDue() {
    return getData().getSettingData()->getIsRewardAds();
}

}  // namespace

WeaponLayer::WeaponLayer() : ScalingStripLayer(kTapReach) {}

bool WeaponLayer::init() {
    if (!ScalingStripLayer::init()) return false;
    setEnableBackScene(true);
    setEnableSingleTouch(true);
    ScreenParts::addGround(this, ScreenParts::getMenuColours().color1);
    createElements();
    createWeapons();
    // This needs both steps above: the sprites that it fills and the strip that knows the
    // selection.
    showSelectedWeapon();
    return true;
}

void WeaponLayer::createElements() {
    nameSprite = XQSprite::create();
    nameSprite->setColour(ScreenParts::getMenuColours().color2);
    addChild(nameSprite);
    getPauseToFadeNodeVec().emplace_back(nameSprite);
    createPowerRow();

    // The counter is added to the parent, which this layer does not have yet while init() runs
    // inside create().
    after(0.1F, [this] { createIvoryCounter(); });
    ScreenParts::addBackMenu(this, ScreenParts::getMenuColours().color2, [](auto*) {
        ScreenParts::playTouchSound();
        MenuFlow::getInstance()->goBackFromWeapons();
    });
    createRewardButton();
}

void WeaponLayer::createPowerRow() {
    XQSprite* icon = ScreenParts::createPicture("weapon_iconPower.png", {}, {0, 0});
    icon->setScale(0.9F);
    powerFont = XQAlignmentImageFont::create("common_countA2_", ".png");
    powerFont->setFontSpacing(1);
    // A first digit gives the row something to align before a weapon is shown.
    powerFont->writeInt(0);
    powerFont->alignBounding(XQAlignBounding::leftBottom);

    powerLayer = XQAlignmentLayer::create();
    powerLayer->setPosition(fromCentre(-3, -107));
    powerLayer->addChild(icon);
    powerLayer->addChild(powerFont);
    powerLayer->alignChildrenToHorizon(3, XQAlignHeight::centre, XQAlignmentAbstact::Spacing::gap);
    addChild(powerLayer);
    getPauseToFadeNodeVec().emplace_back(powerLayer);
}

// It belongs to the scene, where the popups find it.
void WeaponLayer::createIvoryCounter() {
    IvoryUI* counter = IvoryUI::create();
    counter->setName(IvoryUI::kName);
    getParent()->addChild(counter);

    // A result popup that was left early has not counted the round's ivory.
    getInventory().setSyncedIvory(getInventory().getIvory());
    counter->showUI();
}

void WeaponLayer::createRewardButton() {
    rewardMenu = ScreenParts::addRewardMenu(this, [this](auto*) {
        ScreenParts::playTouchSound();
        PopupReward* card = PopupReward::create(PopupRewardType::Ads);
        // Whether a reward is still due is asked again after the popup, since it may have been
        // taken there.
        card->setClosedCallback([this] { rewardMenu->setVisible(getIsRewardDue()); });
        XQSceneDirector::getFinalInstance()->showPopupTween(card);
    });
    after(0.5F, [this] { ScreenParts::offerRewardIfDue(rewardMenu); });
}

void WeaponLayer::createWeapons() {
    const int equipped = getInventory().getSelectedWeapon();
    createStrip({.nearGap = 120, .nextGap = 120, .farGap = 28}, fromCentre(0, -44), equipped);
    int number = 0;
    for (const kWeaponData& weapon : getInventory().getWeaponDataVec()) {
        WeaponContainer* card = WeaponContainer::create(weapon.weaponID);
        // The count goes up here, before either branch uses it. With weapon 2 equipped and only 1
        // and 2 owned, card 1 stays bare, card 2 gets the check and the rest get locks.
        if (++number == equipped) {
            card->addBubble(kCheckBubble);
        } else if (!getInventory().getIsUnlockWeapon(number)) {
            card->addBubble("weapon_bubbleLock.png");
            card->setIsLock(true);
        }
        addCard(card);
    }
    startStrip();
}

WeaponContainer* WeaponLayer::getWeaponCard(int number) const {
    // The cast holds because createWeapons() puts nothing but WeaponContainers into the strip.
    return static_cast<WeaponContainer*>(getCard(number));
}

void WeaponLayer::onSelectionChanged(int /*previous*/) {
    showSelectedWeapon();
}

void WeaponLayer::showSelectedWeapon() {
    const kWeaponData& weapon = getWeapon(getSelected());
    const std::string name = "weapon_name" + weapon.weaponID + ".png";
    nameSprite->replaceSkinByFile(getData().getLanguageFileName(name));
    nameSprite->setAnchor({0.5F, 0});
    nameSprite->fixAnchorFocus();
    nameSprite->setPosition(fromCentre(0, -90 + ScreenParts::getTextRaise(name)));

    powerFont->writeInt(weapon.getTotalPower());
    // The row's width changes with the digits, as from 95 to 120, so it is centred again after
    // each number.
    powerLayer->alignBounding(XQAlignBounding::centre);
}

void WeaponLayer::applyLevelMenu(int number) {
    ScreenParts::playTouchSound();
    if (!getInventory().getIsUnlockWeapon(number)) {
        showWeaponPopup(number);
    } else {
        equip(number);
        MenuFlow::getInstance()->goBackFromWeapons();
    }
}

void WeaponLayer::onTapBesideCards(engine::Vec2 point) {
    // The area runs from 50 left to 50 right of the centre and from 130 to 66 below it, which
    // takes in the name at -90 and the power at -107.
    const engine::Rect nameAndPower(fromCentre(-50, -130), {100, 64});
    if (!nameAndPower.contains(point)) return;
    ScreenParts::playTouchSound();
    showWeaponPopup(getSelected());
}

void WeaponLayer::showWeaponPopup(int number) {
    PopupWeapon* card = PopupWeapon::create(number - 1);
    card->setClosedCallback([this] { checkWeaponUnlock(); });
    XQSceneDirector::getFinalInstance()->showPopupTween(card);
}

void WeaponLayer::checkWeaponUnlock() {
    // The short delay lets the popup's closing callback return before the cards change.
    after(0.01F, [this] { unlockBoughtWeapon(); }, "WeaponLayer::_unlock_check");
}

// The check bubble moves over to the new weapon, and the screen takes no input meanwhile.
void WeaponLayer::unlockBoughtWeapon() {
    WeaponContainer* card = getWeaponCard(getSelected());
    // Owned in the inventory but still locked on the card means just bought. A popup closed
    // without a purchase ends here.
    if (!getInventory().getIsUnlockWeapon(getSelected()) || !card->getIsLock()) return;
    setPassivedDisableAllMenu(true);
    XQAudio::getInstance()->playFX("item_buy.wav");
    // This must come before equip(), after which the selected weapon is already the new one.
    getWeaponCard(getInventory().getSelectedWeapon())->fadeOutBubble();
    equip(getSelected());

    // Without the picture the twinkle is left out, and the rest goes on.
    if (XQSprite* twinkle = XQSprite::createWithSpriteFrameName("@effect_game_twinkleWeekPoint_01.png")) {
        twinkle->setPosition(fromCentre(0, 15));
        twinkle->setScale(2.5F);
        addChild(twinkle, kTwinkleDepth);
        XQActionUtils::animateCachAndCleanup(twinkle, "@effect_game_twinkleWeekPoint_%02i.png", 19,
                                             1.0F / 30);
    }

    // With the lock cleared, a repeated check returns early and cannot play the change twice.
    card->setIsLock(false);
    card->fadeOutBubble();
    // The lock bubble needs 0.2 seconds to fade and be removed, so it is gone before the check
    // appears in its place. Input comes back only then.
    after(1, [this, card] {
        engine::Node* check = card->addBubble(kCheckBubble);
        check->setOpacity(0);
        XQDisplayUtils::effectFadeIn(check, 0.3F);
        setPassivedDisableAllMenu(false);
    });
}
