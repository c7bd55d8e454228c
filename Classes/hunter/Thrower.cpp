/*
 * Carries a throw from the finger's press to the last projectile's angle. A press starts the draw
 * label, drags feed the aim, and a release either fixes the angle for playThrow or backs off. The
 * phase is not stored but read from the clip's current label, and it decides which adapter hook
 * runs and how fast the label plays. createGuide has to come before setWeapon, which fills the
 * guide with dots, and setWeapon before takeUpWeapon, which picks the adapter by the weapon's
 * family.
 */
#include "hunter/Thrower.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "hunter/AdapterWeaponBlowgun.h"
#include "hunter/AdapterWeaponBow.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterLabels.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQSpriteClip.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"

namespace {

// The aim for which each of the throwing labels is drawn.
constexpr float kThrowLabelAims[] = {20, 40, 60, 80};

constexpr float kSingleDrawInterval = 0.02F;
constexpr float kExtraShotVolume = 0.6F;
constexpr float kGuideReadyRatio = 0.5F;

}  // namespace

void Thrower::createGuide(const std::string& dotImage, int z) {
    guide = ThrowGuide::create(dotImage);
    clip.getClipNode()->addChild(guide, z);
}

void Thrower::setWeapon(const kWeaponData& record) {
    weaponData = record;
    heldWeapon = weaponData.getRestingFlight();
    guide->setDotCount(weaponData.guideDotCount);
}

// The adapters receive the addresses of weaponData and heldWeapon, so they refer to this object's
// own members, and a later change of the held angle is made in the very flight that they were
// given.
AdapterWeaponBow* Thrower::takeUpWeapon() {
    weaponSprite = clip.getSprite(HunterPart::weapon);
    AdapterWeaponBow* bow = nullptr;
    switch (weaponData.getFamily().adapter) {
        case WeaponAdapterKind::bow:
            adapter = bow = AdapterWeaponBow::create(&clip, &weaponData, &heldWeapon);
            break;
        case WeaponAdapterKind::blowgun:
            adapter = AdapterWeaponBlowgun::create(&clip, &weaponData, &heldWeapon);
            break;
        case WeaponAdapterKind::plain:
            adapter = AdapterWeapon::create(&clip, &weaponData, &heldWeapon);
            break;
    }
    return bow;
}

bool Thrower::press(engine::Vec2 finger, bool withSound) {
    // The finger is recorded even when no draw can start, so later drags compare with this press
    // and not with an older one.
    aim.press(finger, withSound);
    if (clip.getCurrentLabel() != HunterLabel::base && clip.getCurrentLabel() != HunterLabel::walking)
        return false;
    clip.removeLabelList();
    clip.addLabel(HunterLabel::throwReady);
    clip.playLabelList();
    guide->setVisible(false);
    // Clears what the previous throw left, so a release without a pull has no power. The angle is
    // kept until a drag changes it.
    aim.power = 0;
    return true;
}

bool Thrower::drag(engine::Vec2 finger) {
    // The adapter is tested first because weaponSprite is set only in takeUpWeapon, together with
    // it. The drag stays silent until the weapon is ready.
    return adapter && aim.drag(finger, weaponSprite->getPosition(), adapter->getIsReady());
}

void Thrower::backOff() {
    if (!getIsDrawing()) return;
    // Read before the labels change, while the clip still counts the frames of the draw. At frame
    // 15 of 20 it is 5, so backing off starts at its frame 5; a finished draw gives 0 and plays it
    // from the start.
    const int framesShort = clip.getTotalFrame() - clip.getCurrentFrame();
    clip.removeLabelList();
    clip.addLabel(HunterLabel::throwReadyBack);
    clip.addLabel(HunterLabel::base, XQSpriteClip::kForever);
    clip.playLabelList();

    // Backing off may have fewer frames than the draw.
    const int frame = std::min(framesShort, clip.getTotalFrame());
    if (frame < 2) return;
    clip.setCurrentFrame(frame);
    clip.updateSkinAndOnEvents();
}

bool Thrower::release(float power) {
    if (!getIsDrawing()) return false;
    guide->setVisible(false);
    if (power <= 0 || !adapter || !adapter->getIsReady()) {
        backOff();
        return false;
    }
    // Replaces the finger's angle by the one the picture has reached, so the throw leaves along
    // the line that the guide showed. It has to precede playThrow, which picks its label by this
    // angle.
    aim.angle = getShownAngle();
    return true;
}

void Thrower::playThrow() {
    // The index found among the aims is used on the labels, so both arrays must keep the same
    // length and order.
    const char* label = HunterLabel::throws[XQContainerUtils::getNearIndex(kThrowLabelAims, aim.angle)];
    // A chain of 3 queues the throwing label three times, or just once when a single draw sends
    // off all the projectiles.
    const int throws = weaponData.isSingleDraw ? 1 : weaponData.chainShootCount;
    clip.removeLabelList();
    for (int i = 0; i < throws; ++i) clip.addLabel(label);
    clip.addLabel(HunterLabel::throwup);
    clip.addLabel(HunterLabel::base, XQSpriteClip::kForever);
    clip.playLabelList();

    // Pairs on either side of the aim, so that an odd shot out may go either way.
    spreadOffsets.clear();
    // With a chain of 4 and a spread of 5 degrees there are 3 extra shots, and the list becomes 5,
    // -5, 10, -10. One offset is then left over, which the next throw clears.
    for (int pair = 1; spreadOffsets.size() < getExtraShotCount(); ++pair) {
        spreadOffsets.push_back(weaponData.spreadAngle * pair);
        spreadOffsets.push_back(-weaponData.spreadAngle * pair);
    }
}

void Thrower::playThrowSound(float volume) const {
    XQAudio::getInstance()->playFX(weaponData.soundNames[WeaponSound::thrown], volume);
}

unsigned Thrower::getExtraShotCount() const {
    // The floor of 0 is applied before the conversion to unsigned; a chain count of 0 would
    // otherwise turn -1 into a huge number.
    return std::max(weaponData.chainShootCount - 1, 0);
}

float Thrower::getExtraShotInterval() const {
    return weaponData.isSingleDraw ? kSingleDrawInterval : weaponData.throwDuration;
}

float Thrower::takeExtraShot() {
    // The shots of a single draw follow 0.02 seconds apart and make no sound here.
    if (!weaponData.isSingleDraw) playThrowSound(kExtraShotVolume);
    if (spreadOffsets.empty()) return aim.angle;
    // Each offset is drawn at random and then removed, so no entry is used twice in a throw. Once
    // the list is empty, further shots go straight along the aim.
    const auto drawn = spreadOffsets.begin() + engine::randomBelow(static_cast<int>(spreadOffsets.size()));
    const float angle = aim.angle + *drawn;
    spreadOffsets.erase(drawn);
    return angle;
}

float Thrower::getLabelRate(float slowness) const {
    // Frames divided by seconds: a draw of 12 frames with a readyDuration of 0.5 and a slowness of
    // 2 runs at 12 / (0.5 * 2) = 12 frames a second.
    const auto frames = static_cast<float>(clip.getTotalFrame());
    switch (getPhase()) {
        case ThrowPhase::drawing: return frames / (weaponData.readyDuration * slowness);
        case ThrowPhase::backingOff: return frames / (weaponData.readyBackDuration * slowness);
        case ThrowPhase::releasing: return frames / weaponData.throwDuration;
        case ThrowPhase::recovering: return frames / (weaponData.throwupDuration * slowness);
        case ThrowPhase::none: break;
    }
    return 0;
}

void Thrower::onSetCurrentLabel() {
    if (adapter) adapter->onSetCurrentLabel();
}

void Thrower::onUpdateSprite() {
    if (adapter) adapter->onUpdateSprite(aim.angle);
}

void Thrower::onUpdateElements() {
    if (adapter) adapter->onUpdateElements(aim.angle);
}

void Thrower::onStarted() {
    if (!adapter) return;
    switch (getPhase()) {
        case ThrowPhase::drawing: adapter->onStartedThrowReady(); break;
        case ThrowPhase::backingOff: adapter->onStartedThrowReadyBack(); break;
        case ThrowPhase::releasing: adapter->onStartedThrow(); break;
        case ThrowPhase::recovering: adapter->onStartedThrowup(); break;
        case ThrowPhase::none: break;
    }
}

void Thrower::onChanged() {
    if (!adapter) return;
    switch (getPhase()) {
        case ThrowPhase::drawing: adapter->onChangedThrowReady(aim.angle); break;
        case ThrowPhase::backingOff: adapter->onChangedThrowReadyBack(aim.angle); break;
        case ThrowPhase::recovering: adapter->onChangedThrowup(aim.angle); break;
        // The adapter is told when a throwing label starts, but has no hook for its changes or its
        // end.
        case ThrowPhase::releasing:
        case ThrowPhase::none: break;
    }
}

void Thrower::onFinished() {
    if (!adapter) return;
    switch (getPhase()) {
        case ThrowPhase::drawing: adapter->onFinishedThrowReady(); break;
        case ThrowPhase::backingOff: adapter->onFinishedThrowReadyBack(); break;
        case ThrowPhase::recovering: adapter->onFinishedThrowup(); break;
        case ThrowPhase::releasing:
        case ThrowPhase::none: break;
    }
}

void Thrower::breakup() {
    if (adapter) adapter->breakup();
}

bool Thrower::updateGuideVisibility(float power, XQScheduler* scheduler) {
    if (!adapter || !getIsDrawing()) return false;
    if (!guide->getIsVisible()) {
        // Appearing takes power and a ready ratio of at least 0.5; staying takes power and a
        // weapon that reports itself ready.
        if (power > 0 && adapter->getReadyRatio() >= kGuideReadyRatio) guide->fadeIn(scheduler);
    } else if (power == 0 || !adapter->getIsReady()) {
        guide->setVisible(false);
    }
    return guide->getIsVisible();
}

void Thrower::traceGuide(engine::Vec2 tip, float power) {
    guide->setPosition(tip);
    guide->trace(weaponData, heldWeapon, power, getShownAngle(), clip.getPosition().y);
}

void Thrower::turnWeapon(float spinAngle, float seconds, XQScheduler* scheduler) {
    if (heldWeapon.spinAngle == spinAngle) return;
    // This object is a member of the clip, so holding the clip keeps heldWeapon alive until the
    // tween lets go of the callback.
    const auto turn = [this, owner = engine::Retained<XQSpriteClip>(&clip)](float angle) {
        heldWeapon.spinAngle = angle;
    };
    scheduler->scheduleTween(turn, seconds, heldWeapon.spinAngle, spinAngle, TweenEase::sineOut, 0,
                             clip.getPointerWithString("::weaponAng"));
}

ThrowPhase Thrower::getPhase() const {
    return getThrowPhase(clip.getCurrentLabel());
}

float Thrower::getShownAngle() const {
    // The picture's rotation includes the angle at which the weapon is held: a picture at 60
    // degrees with a spinAngle of 15 points at 45. It needs weaponSprite, so takeUpWeapon must
    // have run.
    return weaponSprite->getRotation() - heldWeapon.spinAngle;
}
