// The HUD: the combo, then lives and score in the camp, or the limit, gauge and weak points of a hunt.
// All of it is built transparent, and fades in and out with the round.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "data/AppData.h"
#include "data/ThemeDescriptor.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "play/GameLayer.h"
#include "play/MapLayer.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace act = engine::actions;

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr int kComboDepth = 100;
// The alarm sounds at each new second from this many downwards.
constexpr int kAlarmSeconds = 10;

constexpr float kFadeSeconds = 0.3F;
constexpr float kCountUpSeconds = 0.5F;
constexpr float kChangeSeconds = 0.4F;

// Places in the top row, by their distance from the window's side.
engine::Vec2 fromLeft(float inset) {
    // The screen's rounding comes on top of the inset, so a corner's curve does not cut into the
    // row.
    return {XQSystemUtils::getScreenRound() + inset, engine::windowSize().height - 20};
}

engine::Vec2 fromRight(float inset) {
    // Mirroring keeps both sides at one height and inset. With a window 800 wide and a rounding of
    // 30, an inset of 10 gives x = 40 on the left and 760 on the right.
    const engine::Vec2 mirrored = fromLeft(inset);
    return {engine::windowSize().width - mirrored.x, mirrored.y};
}

int rounded(float value) {
    // A plain cast would cut a tweened 99.9 down to 99.
    return static_cast<int>(std::lround(value));
}

// The narrow digit 1 needs more room than the others.
float getDigitSpacing(int value, bool isCountingUp = false) {
    // So 7 and 15 get 2, 11 gets 4, 20 gets 1, and 111 gets 2 unless it is only passed in a
    // count-up.
    if (value == 11) return 4;
    return value < 20 || (value == 111 && !isCountingUp) ? 2 : 1;
}

void lineUpCombo(XQAlignmentLayer& combo) {
    // This has to run again whenever the number is rewritten, because its width decides where the
    // label goes and where the middle lies.
    combo.alignChildrenToHorizon(5, XQAlignHeight::bottom, XQAlignmentAbstact::Spacing::gap);
    combo.alignBounding(XQAlignBounding::centre);
}

engine::Rgb darken(engine::Rgb colour) {
    const auto less = [](int channel, int amount) {
        // Without the floor at 0 the cast would wrap: a channel of 5 less 10 would come out as
        // 251, nearly full brightness.
        return static_cast<std::uint8_t>(std::max(channel - amount, 0));
    };
    return {less(colour.r, 10), less(colour.g, 15), less(colour.b, 20)};
}

}  // namespace

void GameLayer::createElements() {
    createComboCounter();
    // A total above 0 marks the camp. The choice is made once here, and updateUI later reads it
    // back from whether liveLayer exists.
    if (round().getTotalLiveCount() > 0) {
        createElementsA();
    } else {
        createElementsB();
    }
}

void GameLayer::createElementsA() {
    createLives();
    createDamageScore();
}

void GameLayer::createElementsB() {
    // A total of 0 means that the round has no such limit. Its pointers then stay null, which the
    // update methods test for.
    if (round().getTotalTime() > 0) createTimeLimit();
    if (round().getTotalWeaponCount() > 0) createWeaponLimit();
    if (round().getTotalGauge() > 0) createGauge();
}

void GameLayer::updateUI() {
    updateCombo();
    if (liveLayer) {
        updateUIA();
    } else {
        updateUIB();
    }
}

void GameLayer::updateUIA() {
    updateLives();
    updateDamageScore();
}

void GameLayer::updateUIB() {
    // This needs no test of its own, since LimitCounter::show ignores a counter without a font.
    updateLimits();
    if (gaugeBar) updateGauge();
    if (weakLayer) updateWeakMarks();
}

XQSprite* GameLayer::addIcon(const std::string& image, engine::Vec2 anchor, engine::Vec2 position) {
    XQSprite* icon = XQSprite::createOrEmpty(image);
    icon->setAnchor(anchor);
    icon->fixAnchorFocus();
    icon->setPosition(position);
    icon->setOpacity(0);
    addChild(icon);
    // Nothing fades yet: both fades are queued for the round's start and finish. They capture the
    // bare pointer, so the icon must stay alive until they have run, as it does while it is a
    // child of this layer.
    startCallbacks.emplace_back([icon] { XQDisplayUtils::effectFadeIn(icon, kFadeSeconds); });
    finishCallbacks.emplace_back([icon] { XQDisplayUtils::effectFadeOut(icon, kFadeSeconds); });
    return icon;
}

XQAlignmentImageFont* GameLayer::addNumber(const std::string& font, engine::Vec2 position, float spacing) {
    XQAlignmentImageFont* number = XQAlignmentImageFont::create(font, ".png");
    number->setPosition(position);
    number->setFontSpacing(spacing);
    // The 0 agrees with the starting values of LimitCounter::shown and shownDamage, so the first
    // change is measured against what is on screen.
    number->writeInt(0);
    showDuringRound(number);
    return number;
}

void GameLayer::showDuringRound(XQAlignmentLayer* group, float delay) {
    // The opacity goes to the children and not to the group, so callers add the children first.
    group->setChildrenOpacity(0);
    addChild(group);
    const auto fadeIn = [this, group] { tweenOpacity(group, 0, 255); };
    // The delay counts from the start of the round, not from the building of the HUD.
    if (delay > 0) {
        startCallbacks.emplace_back(
            [this, fadeIn, delay] { XQScheduler::getInstance(this)->scheduleOnce(fadeIn, delay); });
    } else {
        startCallbacks.emplace_back(fadeIn);
    }
    finishCallbacks.emplace_back([this, group] { tweenOpacity(group, 255, 0); });
}

void GameLayer::tweenOpacity(XQAlignmentLayer* group, int from, int to) {
    XQScheduler::getInstance(this)->scheduleTween(
        [group](float opacity) { group->setChildrenOpacity(rounded(opacity)); }, kFadeSeconds, from, to);
}

void GameLayer::createComboCounter() {
    hitFont = XQAlignmentImageFont::create("common_countA1_", ".png");
    hitFont->setFontSpacing(0.5F);
    hitFont->setFontScale(0.8F);
    hitFont->writeInt(0);
    hitFont->alignBounding(XQAlignBounding::centre);
    XQSprite* label = XQSprite::createOrEmpty("gameElement_labelHit.png");
    label->setColour(themeColor.color2);

    hitLayer = XQAlignmentLayer::create();
    hitLayer->setPosition(engine::windowSize().centre() + engine::Vec2{4, -126});
    hitLayer->addChild(hitFont);
    hitLayer->addChild(label);
    lineUpCombo(*hitLayer);
    // The combo takes no part in the start and finish callbacks. It stays transparent until
    // updateCombo lights it up.
    hitLayer->setChildrenOpacity(0);
    addChild(hitLayer, kComboDepth);
}

void GameLayer::updateCombo() {
    if (shownHitCount == round().getPlayedHitCount()) return;
    shownHitCount = round().getPlayedHitCount();
    hitFont->setFontSpacing(getDigitSpacing(shownHitCount));
    // A single hit is no combo. The count is stored before this test, so a fall back to 0 or 1
    // passes silently and the next rise to 2 shows again.
    if (shownHitCount < 2) return;

    hitFont->writeInt(shownHitCount);
    // An earlier pop may have left the number part-way in its scaling, so it returns to full size
    // before the line-up.
    hitFont->setScale(1);
    lineUpCombo(*hitLayer);
    hitLayer->setChildrenOpacity(255);
    // Each hit starts the fade from full opacity again. The key lets the new fade take over from
    // one still running.
    XQScheduler::getInstance(this)->scheduleTween(
        [this](float opacity) { hitLayer->setChildrenOpacity(rounded(opacity)); }, 1, 255, 0,
        TweenEase::sineIn, 0, "_hitLayer_Opacity");
    hitFont->setScale(0.7F);
    // An unfinished pop would otherwise fight the new one over the scale.
    hitFont->stopAllActions();
    hitFont->runAction(act::ease(engine::Ease::elasticOut, act::scaleTo(0.4F, 1), 0.3F));
}

void GameLayer::createLives() {
    // Starting from the full count keeps updateLives quiet until a life is really lost.
    shownLiveCount = round().getTotalLiveCount();
    liveLayer = XQAlignmentLayer::create();
    liveLayer->setPosition(fromLeft(10));
    for (int life = 0; life < shownLiveCount; ++life) {
        XQSprite* mark = XQSprite::createOrEmpty("topUI_iconMarkO.png");
        // The tag is the number of lives left once this one is lost, which is how updateLives
        // finds the mark.
        mark->setTag(life);
        liveLayer->addChild(mark);
    }
    liveLayer->alignChildrenToHorizon(4, XQAlignHeight::centre, XQAlignmentAbstact::Spacing::gap);
    liveLayer->alignBounding(XQAlignBounding::leftMiddle);
    showDuringRound(liveLayer);
}

void GameLayer::updateLives() {
    if (shownLiveCount == round().getPlayedLiveCount()) return;
    shownLiveCount = round().getPlayedLiveCount();
    XQAudio::getInstance()->playFX("timer_over.wav");
    // With 3 lives the tags are 0 to 2. The first loss leaves 2 and crosses out the last mark, the
    // next leaves 1 and crosses out the middle one. This relies on lives going one at a time
    // between updates.
    auto* mark = static_cast<XQSprite*>(liveLayer->getChildByTag(shownLiveCount));
    mark->replaceSkinByFile("topUI_iconMarkX.png");
    mark->setColour(themeColor.color4);
    XQDisplayUtils::effectWriggle(mark, 0.6F, 4, 4);
}

void GameLayer::createDamageScore() {
    damageFont = addNumber("common_countA2_", fromRight(10), 1);
    damageFont->alignBounding(XQAlignBounding::rightMiddle);
}

void GameLayer::updateDamageScore() {
    if (shownDamage == round().getPlayedDamage()) return;
    // The exchange stores the new total and hands back the old one, from which the number rolls
    // up.
    const int before = std::exchange(shownDamage, round().getPlayedDamage());
    XQScheduler::getInstance(this)->scheduleTween(
        [this](float damage) { damageFont->writeInt(rounded(damage)); }, kChangeSeconds, before, shownDamage,
        TweenEase::sineOut, 0, "GameLayer::_damageFont");
}

void GameLayer::createTimeLimit() {
    // The two limits share a place, so a day has one of them. With both, the weapon's icon wins.
    if (round().getTotalWeaponCount() == 0) addIcon("topUI_iconTimer.png", {0, 0.5F}, fromLeft(10));
    createLimitCounter(timeCounter, fromLeft(35), round().getTotalTime());
}

void GameLayer::createWeaponLimit() {
    const std::string& weaponID = getData().getInventoryData()->getCurrentWeaponData().weaponID;
    const XQSprite* icon = addIcon(fmt::format("topUI_iconWeapon{}.png", weaponID), {0, 0.48F}, fromLeft(10));
    // The icon starts at 10, the cross is centred 12 beyond its right edge, and the number begins
    // 12 after that. An icon 30 wide puts the cross at 52 and the number at 64.
    const float markInset = 10 + icon->getContentSize().width + 12;
    addIcon("topUI_iconMarkX.png", {0.5F, 0.5F}, fromLeft(markInset))->setColour(themeColor.color2);
    createLimitCounter(weaponCounter, fromLeft(markInset + 12), round().getTotalWeaponCount());
}

void GameLayer::createLimitCounter(LimitCounter& counter, engine::Vec2 position, int total) {
    counter.font = addNumber("common_countA2_", position, 1);
    counter.font->setFontColor(themeColor.color2);
    counter.font->setFontScale(0.8F);
    counter.font->alignBounding(XQAlignBounding::leftMiddle);
    // The counter is captured by reference, so it has to be a member of the layer and not a local.
    // The count-up goes through show, which leaves `shown` at the total for updateLimits to
    // compare with.
    startCallbacks.emplace_back([this, &counter, total] {
        XQScheduler::getInstance(this)->scheduleTween(
            [&counter](float value) { counter.show(rounded(value), true); }, kCountUpSeconds, 0, total);
    });
}

bool GameLayer::LimitCounter::show(int value, bool isCountingUp) {
    if (!font || value == shown) return false;
    shown = value;
    font->writeInt(value);
    font->setFontSpacing(getDigitSpacing(value, isCountingUp));
    return true;
}

void GameLayer::updateLimits() {
    // Calling show first stores the new value and limits the alarm to changes: 10 sounds once
    // however often the UI is updated, then 9 does. The count-up calls show directly, so it passes
    // the low numbers in silence.
    if (timeCounter.show(round().getPlayedTime()) && timeCounter.shown <= kAlarmSeconds)
        XQAudio::getInstance()->playFX("timer_alarm.wav");
    weaponCounter.show(round().getPlayedWeaponCount());
}

void GameLayer::createGauge() {
    const int theme = getData().getCurrentTheme();
    addIcon(fmt::format("topUI_iconAnimalT{}.png", theme), {getThemeDescriptor(theme).iconAnchorX, 0.5F},
            fromRight(85));
    // The same picture lies here twice. This one shows the full width, and gaugeBar, added after
    // it, is scaled over it. The anchor at the left edge makes the bar shrink towards the left.
    XQSprite* back = addIcon("topUI_damageGauge.png", {0, 0.5F}, fromRight(82));
    back->setColour(themeColor.color4);
    gaugeBar = addIcon("topUI_damageGauge.png", {0, 0.5F}, fromRight(82));
    gaugeBar->setColour(themeColor.color2);
    gaugeBar->setScaleX(0);

    // The gauge counts as full from the outset, so the start callback slides it from 0 to the
    // total.
    shownGauge = round().getTotalGauge();
    gaugeFont = addNumber("common_countA3_", fromRight(11) - engine::Vec2{0, 15}, 0.5F);
    gaugeFont->setFontColor(themeColor.color2);
    gaugeFont->setFontScale(0.9F);
    writeGauge(0);
    gaugeFont->alignBounding(XQAlignBounding::rightMiddle);
    createWeakMarks(*back);
    startCallbacks.emplace_back([this] { slideGauge(0, kCountUpSeconds); });
}

// One pair of keys serves the count-up and the hits, so that an early hit is not painted over.
void GameLayer::slideGauge(int from, float seconds) {
    // With 30 of 120 left the bar goes to 0.25. Without the cast, integer division would give 0
    // for any gauge not full. The total is above 0 whenever a gauge exists.
    const float share = static_cast<float>(shownGauge) / round().getTotalGauge();
    // The bar sets out from its present scale and not from `from`, so a hit during a slide does
    // not make it jump.
    XQScheduler::getInstance(this)->scheduleTween([this](float scale) { gaugeBar->setScaleX(scale); },
                                                  seconds, gaugeBar->getScaleX(), share, TweenEase::sineOut,
                                                  0, "GameLayer::_gaugeBar");
    XQScheduler::getInstance(this)->scheduleTween([this](float left) { writeGauge(left); }, seconds, from,
                                                  shownGauge, TweenEase::sineOut, 0, "GameLayer::_gaugeFont");
}

// The slide asks for every tick, but the number shown changes only now and then.
void GameLayer::writeGauge(float left) {
    const std::string text = fmt::format("{}/{}", rounded(left), round().getTotalGauge());
    if (text != gaugeFont->getTextBody()) gaugeFont->writeString(text);
}

void GameLayer::updateGauge() {
    if (shownGauge == round().getPlayedGauge()) return;
    // The bar flashes white and regains its colour in the time that the slide takes.
    gaugeBar->setColour(engine::kWhite);
    gaugeBar->runAction(act::tintTo(kChangeSeconds, themeColor.color2));
    // The argument is evaluated before the call, so slideGauge gets the old value as `from` and
    // already finds the new one in shownGauge.
    slideGauge(std::exchange(shownGauge, round().getPlayedGauge()), kChangeSeconds);
}

void GameLayer::createWeakMarks(const XQSprite& gauge) {
    const int count = round().getTotalWeakCount();
    if (count == 0) return;
    const float width = gauge.getContentSize().width;
    // More marks spread closer to the gauge's ends: 3 leave a margin of 26, and from 9 on it stays
    // at 14.
    const float margin = std::max(32 - 2 * count, 14);

    weakLayer = XQAlignmentLayer::create();
    weakLayer->setPosition(gauge.getPosition() + engine::Vec2{width / 2, 0});
    for (int i = 0; i < count; ++i) {
        XQSprite* mark = XQSprite::createOrEmpty("game_guideWeakPoint.png");
        mark->setScale(0.7F, 0.8F);
        mark->setColour(darken(themeColor.color2));
        weakLayer->addChild(mark);
    }
    // The marks share the width between them. On a gauge 146 wide, 3 marks have a margin of 26 and
    // stand 60 apart. A single mark has no gap, and dividing by count - 1 would divide by zero.
    weakLayer->alignChildrenToHorizon(count > 1 ? (width - margin) / (count - 1) : 0, XQAlignHeight::centre);
    weakLayer->alignBounding(XQAlignBounding::centre);
    // The delay lets the gauge finish filling before the marks appear on it.
    showDuringRound(weakLayer, kCountUpSeconds);
}

void GameLayer::updateWeakMarks() {
    // The loop catches up when several weak points have gone since the last update, and does
    // nothing when the marks already match.
    while (std::ssize(weakLayer->getChildren()) > round().getPlayedWeakCount())
        weakLayer->getChildren().back()->removeFromParent();
}
