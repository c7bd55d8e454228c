/*
 * Draws the ivory count and plays the change from the synced amount to the one the player has. A
 * sync first makes sure that the counter is visible, then marks the new amount as synced, and only
 * then animates the number and, for a gain, the flying pieces. All numbers go through write, so
 * totalIvory matches the font. The wait before a count and the count itself share kCountKey, so
 * updateUI can stop either of them.
 */
#include "ui/IvoryUI.h"

#include <algorithm>

#include "data/AppData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace act = engine::actions;

namespace {

constexpr char kCountKey[] = "IvoryUI_count";
constexpr float kFadeSeconds = 0.3F;
constexpr float kFlightSeconds = 0.6F;
constexpr float kNextTick = 0.01F;

// The seconds are used twice: to spread the pieces and to run the number.
struct Shower {
    int pieces;
    float seconds;
};

// A piece for each of the first five, then one for every ten, up to forty.
Shower planShower(int amount) {
    if (amount <= 5) return {amount, 0.1F * static_cast<float>(amount)};
    // An amount of 120 gives 12 extra, so 17 pieces in 0.992 s. From 350 on it stays at 40 pieces
    // in 1.935 s.
    const int extra = std::min(amount / 10, 35);
    return {5 + extra, 0.5F + 0.041F * static_cast<float>(extra)};
}

InventoryData& getInventory() {
    return *AppData::getInstance()->getInventoryData();
}

}  // namespace

bool IvoryUI::init() {
    if (!XQLayer::init()) return false;
    setIsPassivedPauseAndResume(true);
    createElements();
    return true;
}

IvoryUI* IvoryUI::addOverPopups(engine::Node* scene) {
    IvoryUI* counter = create();
    scene->addChild(counter, kDepthOverPopups);
    return counter;
}

IvoryUI* IvoryUI::findInScene() {
    return dynamic_cast<IvoryUI*>(engine::director().getRunningScene()->getChildByName(kName));
}

void IvoryUI::createElements() {
    const engine::Vec2 corner(static_cast<float>(XQSystemUtils::getScreenRound()),
                              engine::windowSize().height);
    icon = ScreenParts::createPicture("topUI_iconIvory.png", corner + engine::Vec2(10, -20), {0, 0.5F});
    addChild(icon);

    font = XQAlignmentImageFont::create("common_countA2_", ".png");
    font->setFontColor(ScreenParts::getMenuColours().color2);
    font->setFontSpacing(1);
    font->setFontScale(0.8F);
    font->alignBounding(XQAlignBounding::leftBottom);

    row = XQAlignmentLayer::create();
    row->setPosition(corner + engine::Vec2(29, -20));
    row->addChild(font);
    addChild(row);

    // Both calls touch icon, font or row, so they have to come after all three exist.
    hideUI();
    updateUI();
}

void IvoryUI::showUI() {
    isShow = true;
    setShownOpacity(kShownOpacity);
    updateUI();
}

void IvoryUI::hideUI() {
    isShow = false;
    setShownOpacity(0);
}

void IvoryUI::showUITween() {
    // Set when the fade starts, not when it ends, so a sync during the fade already treats the
    // counter as shown.
    isShow = true;
    fadeTo(kShownOpacity);
    updateUI();
}

void IvoryUI::hideUITween() {
    isShow = false;
    fadeTo(0);
}

// A count that is still running would go on from its own numbers, and end on the wrong one.
void IvoryUI::updateUI() {
    XQScheduler::getInstance(this)->unschedule(kCountKey);
    // The synced amount, not the owned one: a gain that has not been counted yet stays unseen
    // until syncIvory plays it.
    write(getInventory().getSyncedIvory());
}

void IvoryUI::write(int amount) {
    totalIvory = amount;
    font->writeInt(amount);
    // A change from 9 to 10 widens the number, so the row is aligned again after each write.
    row->alignBounding(XQAlignBounding::leftMiddle);
}

void IvoryUI::setShownOpacity(int opacity) {
    icon->setOpacity(opacity);
    font->setChildrenOpacity(opacity);
}

// Starts from the icon's present opacity, so a fade that is turned round halfway does not jump.
void IvoryUI::fadeTo(int opacity) {
    XQScheduler::getInstance(this)->scheduleTween(
        [this](float value) { setShownOpacity(static_cast<int>(std::lround(value))); }, kFadeSeconds,
        static_cast<float>(icon->getOpacity()), static_cast<float>(opacity), TweenEase::linear, 0,
        "IvoryUI_ui_opacity");
}

void IvoryUI::syncIvory() {
    syncIvory(ScreenParts::fromCentre(0, 20));
}

void IvoryUI::syncIvory(engine::Vec2 from) {
    if (getInventory().getIsSyncedIvory()) return;
    // Read before showUITween sets isShow; otherwise the counter would not know to hide itself
    // again.
    const bool wasHidden = !isShow;
    // On a counter already shown, updateUI ends a running count at its final number, since
    // appendIvory stores that number as synced before it counts.
    wasHidden ? showUITween() : updateUI();
    after((wasHidden ? kFadeSeconds : 0) + kNextTick, [=, this] { appendIvory(from, wasHidden); },
          "IvoryUI_appendIvory_delay");
}

void IvoryUI::appendIvory(engine::Vec2 from, bool hidesAfterwards) {
    // Taken before the next line makes both amounts equal. As the amount is stored ahead of the
    // animation, another syncIvory during the count returns at once unless the ivory has changed
    // again.
    const int difference = getInventory().getIvory() - getInventory().getSyncedIvory();
    getInventory().setSyncedIvory(getInventory().getIvory());
    const Shower shower = planShower(std::abs(difference));
    // For a gain the number waits until the first piece has landed; a loss has no pieces and
    // starts almost at once.
    const float wait = difference > 0 ? kFlightSeconds : kNextTick;

    after(wait, [=, this] { countUpIvory(difference, shower.seconds); }, kCountKey);
    if (difference > 0) {
        // A gain is at least 1, so there is at least one piece to divide by.
        XQScheduler::getInstance(this)->scheduleCount(
            [=, this](unsigned number) { flyIvoryPiece(from, number); },
            shower.seconds / static_cast<float>(shower.pieces), shower.pieces);
    }
    // A gain of 3 takes 0.3 s after a flight of 0.6 s, so the counter hides at 1.9 s, one second
    // after the last number.
    if (hidesAfterwards) after(shower.seconds + wait + 1, [this] { hideUITween(); });
}

void IvoryUI::countUpIvory(int difference, float seconds) {
    // The start is captured once because write changes totalIvory during the tween. From 10 with a
    // difference of -4, a counted -1.6 rounds to -2 and shows 8.
    const auto show = [this, difference, start = totalIvory](float counted) {
        const int amount = start + static_cast<int>(std::lround(counted));
        // Most steps of a slow count round to the number already shown; skipping them keeps the
        // sound to one per change.
        if (amount == totalIvory) return;
        write(amount);
        if (difference > 0) XQAudio::getInstance()->playFX("menu_slide.wav", 1, 0.04F);
    };
    XQScheduler::getInstance(this)->scheduleTween(show, seconds, 0.0F, static_cast<float>(difference),
                                                  TweenEase::linear, 0, kCountKey);
}

void IvoryUI::flyIvoryPiece(engine::Vec2 from, unsigned number) {
    // Later pieces scatter wider: number 10 gives 100, so it starts up to 50 points from the point
    // on either axis.
    const float scatter = 2 * static_cast<float>(number) + 80;
    const float across = engine::randomUnit() - 0.5F;
    const float up = engine::randomUnit() - 0.5F;
    XQSprite* piece =
        ScreenParts::createPicture("common_iconIvory.png", from + engine::Vec2(across, up) * scatter);
    piece->setRotation(engine::randomUnit() * 360 - 180);
    piece->setScale(0.8F);
    piece->setOpacity(0);
    addChild(piece);

    constexpr float kRate = 1.5F;
    const auto scaleTo = [](float scale) {
        return act::ease(engine::Ease::powerOut, act::scaleTo(0.3F * kFlightSeconds, scale), kRate);
    };
    const engine::Vec2 target = icon->getPosition() + engine::Vec2(20, -10);
    // The piece removes itself on landing; nothing else keeps track of it.
    piece->runAction(act::sequence(
        {act::ease(engine::Ease::powerIn, act::moveTo(kFlightSeconds, target), kRate), act::removeSelf()}));
    piece->runAction(act::rotateBy(kFlightSeconds, 180));
    // The shares 0.3, 0.4 and 0.3 add up to one flight, so the shrinking ends as the piece lands.
    piece->runAction(act::sequence({scaleTo(1), act::delay(0.4F * kFlightSeconds), scaleTo(0.8F)}));
    XQDisplayUtils::effectFadeIn(piece, 0.1F * kFlightSeconds);
}
