/*
 * Builds a card that shows one limit of the round and starts the round once the card has been
 * hidden. createElements reads the totals from the round's map and picks the picture, the text
 * and, for a time or weapon limit, a row with the amount. The row helpers lay their parts out from
 * the left, and addRow then centres the whole.
 */
#include "play/PopupGameRule.h"

#include <fmt/core.h>

#include "data/AppData.h"
#include "play/GameLayer.h"
#include "play/MapLayer.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"

namespace {

using ScreenParts::createPicture;

// A leading 1 is narrow, so the teens are spaced wider.
XQAlignmentImageFont* createNumber(int value, engine::Vec2 position) {
    auto* font = XQAlignmentImageFont::create("popup_contentCount_", ".png");
    font->setPosition(position);
    // Single digits take the wide spacing too: 9 and 19 get 2.5, 20 gets 1.
    font->setFontSpacing(value <= 19 ? 2.5F : 1);
    return font;
}

}  // namespace

bool PopupGameRule::init(GameLayer* round) {
    if (!PopupBase::init()) return false;
    // Set before the card is built, because createElements reaches the map through this pointer.
    gameLayer = round;
    createCard();
    return true;
}

void PopupGameRule::closePopup() {
    // The callback holds a copy of the round's pointer, not the popup, so it does not depend on
    // the popup still existing when the tween has ended.
    XQSceneDirector::getFinalInstance()->hidePopupTween([round = gameLayer] { round->startGame(); });
}

void PopupGameRule::createElements() {
    setIsEnableBackgroundTouch(false);
    const MapLayer& map = *gameLayer->getMap();
    // The first total above 0 wins, so a round with both 60 seconds and 5 weapons shows only the
    // time. With all three at 0 the card gets no rule.
    if (map.getCounters().getTotalWeakCount() > 0) {
        showRule("WeakPoints");
    } else if (map.getCounters().getTotalTime() > 0) {
        showRule("LimitTime");
        showTimeLimit(map.getCounters().getTotalTime());
    } else if (map.getTotalWeaponCount() > 0) {
        showRule("GivenWeapons");
        showWeaponLimit(map.getTotalWeaponCount());
    }
}

void PopupGameRule::showRule(const std::string& name) {
    setupContent(fmt::format("popup_content{}.png", name));
    addChild(ScreenParts::createText(fmt::format("popup_content{}_txt.png", name),
                                     ScreenParts::fromCentre(0, -15), {0.5F, 1}));
}

void PopupGameRule::showTimeLimit(int seconds) {
    auto* number = createNumber(seconds, {32, 0});
    number->setFontHeightAlign(XQAlignHeight::bottom);
    number->setFontBlankWidth(1);
    number->writeString(fmt::format("{} s", seconds));
    ScreenParts::anchorChildren(*number, XQAlignBounding::leftBottom);

    auto* row = XQAlignmentLayer::create();
    row->addChild(createPicture("popup_contentIcon_timer.png", {0, 5}, {0, 0}));
    row->addChild(number);
    addRow(row);
}

void PopupGameRule::showWeaponLimit(int count) {
    const std::string& weaponID = AppData::getInstance()->getInventoryData()->getCurrentWeaponData().weaponID;
    XQSprite* icon =
        createPicture(fmt::format("popup_contentIcon_weapon{}.png", weaponID), {0, 2}, {0, 0.5F});
    // With an icon 40 wide the sign stands at 55 and the number at 69, so a wider weapon picture
    // pushes both along.
    XQSprite* times = createPicture("popup_contentIcon_weaponX.png", {icon->getContentSize().width + 15, 0});
    auto* number = createNumber(count, times->getPosition() + engine::Vec2(14, 0));
    number->writeInt(count);
    ScreenParts::anchorChildren(*number, XQAlignBounding::leftMiddle);

    auto* row = XQAlignmentLayer::create();
    row->addChild(icon);
    row->addChild(times);
    row->addChild(number);
    addRow(row);
}

void PopupGameRule::addRow(XQAlignmentLayer* row) {
    row->setPosition(ScreenParts::fromCentre(0, 23));
    ScreenParts::anchorChildren(*row, XQAlignBounding::centre);
    addChild(row);
}
