// What stands under a theme card's creature: the title and figures, or the lock.
#include "menus/ThemeContainer.h"

#include <cmath>

#include <fmt/core.h>

#include "data/AppData.h"
#include "engine/actions/Actions.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace act = engine::actions;

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr int kDayThatOpensNextTheme = 60;
constexpr int kOpenLockDepth = 100;
constexpr float kFadeSeconds = 0.3F;
constexpr float kNumberScale = 0.83F;
constexpr float kTitleY = 7;
constexpr float kRowY = -7;
constexpr float kRankX = -3;
constexpr float kNoRankX = 1;

XQAlignmentImageFont* createNumber() {
    auto* number = XQAlignmentImageFont::create("common_countA2_", ".png");
    number->setFontScale(kNumberScale);
    number->setFontSpacing(0.5F);
    return number;
}

// The lock springs up as it opens, and tumbles off the screen.
engine::Action* createLockFall() {
    using engine::Ease;
    // The three parts run together. The rise and fall end after 1.35 seconds, but the turn takes
    // 2, so the removal stands behind the turn, the longest part.
    return act::spawn({
        act::ease(Ease::sineOut, act::scaleTo(1, 1)),
        act::sequence({act::ease(Ease::sineOut, act::moveBy(0.35F, {0, 30})),
                       act::ease(Ease::sineIn, act::moveBy(1, {0, -300}))}),
        act::sequence({act::ease(Ease::sineIn, act::rotateBy(2, -360)), act::removeSelf()}),
    });
}

}  // namespace

// Only for cards that stand for a theme, since the index goes straight into the list. That is why
// createInfo deals with the weapons and the last card before it asks for a record.
ThemeData& ThemeContainer::getRecord() const {
    return *getData().getThemeDataVec()[themeIndex];
}

// Measured from the middle of the room under the creature.
engine::Vec2 ThemeContainer::getInfoPoint(float x, float y) const {
    constexpr float kRoomTop = -50;
    // In a window 320 high the room reaches from -50 down to -160, so its middle is -105. The row,
    // at -7, then stands at -112.
    const float middle = (kRoomTop - themeSize.height / 2) / 2;
    return {std::round(themeSize.width / 2 + x), std::round(middle + y)};
}

// A card that shows a lock is left as it is. An open card should get this call once, because each
// call adds another title and more rows.
void ThemeContainer::createInfo() {
    if (lockIcon || themeIndex == kComingSoon) return;
    if (themeIndex == kWeapons) {
        createTitle("theme_titleWeapon.png");
        // The training camp is open whatever its level; any other theme is locked at level 0.
        createPowerRow();
    } else if (themeIndex != kTrainingTheme && getRecord().getEnableLevel() == 0) {
        lockIcon = ScreenParts::createPicture("theme_iconLock.png", getInfoPoint(0, 0));
        addChild(lockIcon);
    } else {
        createTitle(themeIndex == kTrainingTheme ? "theme_titleTraining.png"
                                                 : fmt::format("theme_titleTheme{}.png", themeIndex));
        createScoreRow();
        createRankRow();
    }
}

void ThemeContainer::createTitle(const std::string& file) {
    XQSprite* title =
        ScreenParts::createText(file, getInfoPoint(0, kTitleY + ScreenParts::getTextRaise(file)), {0.5F, 0});
    title->setColour(themeColor.color2);
    title->setOpacity(0);
    addChild(title);
    XQDisplayUtils::effectFadeIn(title, kFadeSeconds);
}

// The row starts transparent. The icon may be null.
XQAlignmentLayer* ThemeContainer::addRow(float x, engine::Node* icon, XQAlignmentImageFont* number,
                                         float numberX) {
    // The number's place beside the icon has to be set before the row is anchored, which uses both
    // children.
    number->setPositionX(numberX);
    number->alignBounding(XQAlignBounding::leftBottom);

    auto* row = XQAlignmentLayer::create();
    row->setPosition(getInfoPoint(x, kRowY));
    row->addChild(icon);
    row->addChild(number);
    ScreenParts::anchorChildren(*row, XQAlignBounding::centre);
    // Comes after both children are added, so that neither shows before its fade.
    row->setChildrenOpacity(0);
    addChild(row);
    return row;
}

// This row fades itself in, as it has no other to alternate with. The score and rank rows stay
// transparent until blinkTo shows one of them.
void ThemeContainer::createPowerRow() {
    XQAlignmentImageFont* number = createNumber();
    number->writeInt(getData().getInventoryData()->getCurrentWeaponData().getTotalPower());
    XQAlignmentLayer* row =
        addRow(-2, ScreenParts::createPicture("theme_iconPower.png", {}, {0, 0}), number, 14);
    XQDisplayUtils::effectFadeIn(row, kFadeSeconds, 0.25F);
}

// The training camp shows its best score, and a theme the share of its hundred days that is won.
void ThemeContainer::createScoreRow() {
    XQAlignmentImageFont* number = createNumber();
    const bool isTraining = themeIndex == kTrainingTheme;
    if (isTraining) {
        number->writeInt(getRecord().getBestScore());
    } else {
        number->addSignBaseScale('%', XQMathUtils::getTargetScale(kNumberScale, 1));
        number->setFontHeightAlign(XQAlignHeight::bottom);
        number->setTextSuffix(" %");
        // The level runs one ahead of the days won: level 1 is an open theme at 0 %, and level 101
        // is a finished one at 100 %.
        number->writeInt(getRecord().getEnableLevel() - 1);
    }
    scoreRow = addRow(isTraining ? 0 : 3, nullptr, number, 0);
}

void ThemeContainer::createRankRow() {
    XQAlignmentImageFont* number = createNumber();
    number->setFontBlankWidth(1);
    number->addSignMargin('-', {0, 14}, {});
    // Stands in for the rank until a positive one is known.
    number->writeString(" -");
    rankRow = addRow(kNoRankX, ScreenParts::createPicture("theme_iconLank.png", {0, 2}, {0, 0}), number, 19);

    // The rank comes from the online service, whenever that answers.
    const auto refresh = [this, number](float) {
        // Zero or less means that there is no rank to show yet, so the dash stays.
        if (getRecord().getRank() <= 0) return;
        number->writeInt(getRecord().getRank());
        // The number is usually wider than the dash, so the row gets its other offset and is
        // anchored again around the new content.
        rankRow->setPosition(getInfoPoint(kRankX, kRowY));
        ScreenParts::anchorChildren(*rankRow, XQAlignBounding::centre);
    };
    // Keeps asking once a second even after the first rank, so a later change appears too. The
    // captured number belongs to the row, which must therefore stay on the card as long as this
    // runs.
    XQScheduler::getInstance(this)->scheduleInterval(refresh, 1);
}

void ThemeContainer::blinkTo(Row row) const {
    // The two rows are created together, so this check covers both. It skips the weapons card, the
    // last card and locked themes.
    if (!scoreRow) return;
    XQDisplayUtils::effectFadeOut(row == Row::score ? rankRow : scoreRow, kFadeSeconds);
    XQDisplayUtils::effectFadeIn(row == Row::score ? scoreRow : rankRow, kFadeSeconds, kFadeSeconds / 2);
}

void ThemeContainer::checkAndUnlockInfo() {
    if (!lockIcon) return;
    AppData& data = getData();
    ThemeData& record = getRecord();
    // Compares the level of the theme before this one. Because the level is one ahead, 61 is the
    // first that passes, which means 60 days won.
    const bool isEarned = data.getThemeDataVec()[themeIndex - 1]->getEnableLevel() > kDayThatOpensNextTheme;
    // A stored unlock flag opens the theme even if the theme before it falls short.
    if (!isEarned && !record.getIsUnlock()) return;

    // This only starts the animation and delays createInfo by a second. The level must be 1 by
    // then, or createInfo would find 0 and put up the lock again.
    unlockInfo();
    record.setIsUnlock(true);
    record.setEnableLevel(1);
    data.saveThemeData(themeIndex);
}

void ThemeContainer::unlockInfo() {
    XQSprite* openLock = XQSprite::createOrEmpty("theme_iconUnlock.png");
    openLock->setAnchor({0.5F, 0.445F});
    openLock->setPosition(lockIcon->getPosition());
    openLock->setScale(0.5F);
    addChild(openLock, kOpenLockDepth);
    openLock->runAction(createLockFall());
    // The position was copied above, so the closed lock can go now. Clearing the pointer makes
    // getIsLockInfo false at once, turns a repeated check into nothing and lets the later
    // createInfo pass its first test.
    lockIcon->removeFromParent();
    lockIcon = nullptr;

    after(0.01F, [] { XQAudio::getInstance()->playFX("menu_unlock.wav"); });
    // The title and rows arrive while the open lock is still tumbling, for it lasts 2 seconds; its
    // high depth keeps it in front of them.
    after(1, [this] { createInfo(); });
}
