/*
 * Shows one weapon's picture and text, with the base popup's menu if the weapon is owned and a pay
 * button if it is not. The card keeps only weaponIndex and looks up price and ownership in
 * AppData's inventory each time. A press of the pay button goes to listenerMenu, which closes the
 * card, tells the shortfall or calls buy.
 */
#include "popups/PopupWeapon.h"

#include <fmt/core.h>

#include "data/AppData.h"
#include "ui/IvoryUI.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

using ScreenParts::fromCentre;

void tellShortfall(int missing) {
    const kLanguageTextData& texts = getData().getLanguageTextData();
    XQSystemUtils::showAlert(
        texts.textUnlockTitle,
        XQStringUtils::getReplaceString(texts.textMissingIvory, "%i", std::to_string(missing)), "",
        texts.textOK, {});
}

}  // namespace

bool PopupWeapon::init(int index) {
    if (!PopupBase::init()) return false;
    // createElements and createMenu read weaponIndex, so it is stored before createCard; at its
    // default of 0 they would show the first weapon.
    weaponIndex = index;
    createCard();
    return true;
}

const kWeaponData& PopupWeapon::getWeapon() const {
    return getData().getInventoryData()->getWeaponDataVec()[weaponIndex];
}

bool PopupWeapon::getIsOwned() const {
    // Unlock numbers count from 1 and the weapon table from 0, so index 0 asks about weapon 1.
    return getData().getInventoryData()->getIsUnlockWeapon(weaponIndex + 1);
}

void PopupWeapon::createElements() {
    setupContent(fmt::format("popup_contentWeapon{}.png", getWeapon().weaponID));
    addChild(ScreenParts::createText(fmt::format("popup_contentWeapon{}_txt.png", getWeapon().weaponID),
                                     fromCentre(0, -36)));
}

void PopupWeapon::createMenu() {
    if (getIsOwned()) {
        PopupBase::createMenu();
        return;
    }
    addButton("popup_btnPayBg.png", {20, 20}, fromCentre(0, kButtonY), [this](auto*) { listenerMenu(); });
    createPriceLabel();
    setIsEnableBackgroundTouch(false);
    createCloseMenu();
}

void PopupWeapon::createPriceLabel() {
    auto* price = XQAlignmentImageFont::create("common_countA2_", ".png");
    price->setPosition({13.5F, 0});
    price->setFontScale(0.62F);
    price->setFontSpacing(0.5F);
    price->writeInt(getWeapon().price);
    price->alignBounding(XQAlignBounding::leftBottom);

    // Icon and number share one layer that is centred as a whole, so the pair stays in the middle
    // whatever the width of the price.
    auto* label = XQAlignmentLayer::create();
    label->setPosition(fromCentre(-1, kButtonY));
    label->addChild(ScreenParts::createPicture("popup_iconPayIvory.png", {0, 0.5F}, {0, 0}));
    label->addChild(price);
    ScreenParts::anchorChildren(*label, XQAlignBounding::centre);
    addChild(label);
}

void PopupWeapon::listenerMenu() {
    ScreenParts::playTouchSound();
    const int missing = getWeapon().price - getData().getInventoryData()->getIvory();
    // Ownership is tested first, so an owned weapon is not paid for again. A price of 500 against
    // 420 ivory leaves 80 missing and the card stays open; with exactly 500, missing is 0 and the
    // purchase goes through.
    if (getIsOwned()) {
        closePopup();
    } else if (missing > 0) {
        tellShortfall(missing);
    } else {
        buy();
        closePopup();
    }
}

void PopupWeapon::buy() {
    AppData& data = getData();
    // Payment and unlock both come before the one save, so they are stored together.
    data.getInventoryData()->addIvory(-getWeapon().price);
    data.getInventoryData()->setIsUnlockWeapon(weaponIndex + 1, true);
    data.saveInventoryData();
    if (IvoryUI* counter = IvoryUI::findInScene()) counter->syncIvory();
}
