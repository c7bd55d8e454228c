/*
 * Drives the weapon sprite by hand, apart from the clip that animates the hunter: init detaches
 * the sprite, and each update then takes its position from the weapon prop of the clip's current
 * frame. Its rotation blends the angle that the frame draws with the aim, by a share that grows
 * during the draw and shrinks while backing off. A throw hides the sprite, and the recovery brings
 * it back. Subclasses reuse the protected helpers and override single phases.
 */
#include "hunter/AdapterWeapon.h"

#include "data/kWeaponData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterLabels.h"
#include "velmoraCppLibs/box2d/XQSpriteClip.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace act = engine::actions;

namespace {

constexpr float kAimEasing = 0.6F;  // The share of the gap to the aim that each update closes.

// Null when there is no current frame or the frame draws no weapon; callers then leave the sprite
// as it stands.
const XQPropData* findWeaponProp(const XQSpriteClip& clip) {
    const XQFrameData* frame = clip.getCurrentFrameData();
    return frame ? frame->getProp(HunterPart::weapon) : nullptr;
}

}  // namespace

bool AdapterWeapon::init(XQSpriteClip* hunter, const kWeaponData* weapon, const WeaponFlight* held) {
    clip = hunter;
    weaponData = weapon;
    heldWeapon = held;
    weaponSprite = clip->getSprite(HunterPart::weapon);
    headSprite = clip->getSprite(HunterPart::head);
    bodySprite = clip->getSprite(HunterPart::body);
    handASprite = clip->getSprite(HunterPart::handA);
    handBSprite = clip->getSprite(HunterPart::handB);
    if (!engine::check(weaponSprite && headSprite && bodySprite && handASprite && handBSprite,
                       "The hunter lacks a part that he needs to throw"))
        return false;
    // Kept as the size to which a new draw or the recovery brings the sprite back.
    weaponScale = weaponSprite->getScale();
    clip->detachSpriteInClip(HunterPart::weapon);
    return true;
}

// Zero up to 0.3 of the label, 0.5 at 0.55 and 1 from 0.8 on.
float AdapterWeapon::getReadyRatio() const {
    return getProgress(0.3F, 0.8F);
}

void AdapterWeapon::onUpdateSprite(float aim) {
    const XQPropData* prop = findWeaponProp(*clip);
    if (!prop) return;
    weaponSprite->setPosition(clip->getPosition() + prop->getPosition() * clip->getClipScale());
    // In a throw label the handlers of that phase set the rotation, so it is left to them here.
    if (!getIsInThrowLabel()) turnTowards(aim, 0);
}

void AdapterWeapon::onUpdateElements(float aim) {
    if (!getIsHoldingAim()) return;
    const float shown = weaponSprite->getRotation() - heldWeapon->spinAngle;
    // With 10 degrees to go, one update leaves 4 and the next 1.6.
    weaponSprite->addRotation((aim - shown) * kAimEasing);
}

void AdapterWeapon::onStartedThrowReady() {
    // Growth begun by onStartedThrowup may still be running, and would go on changing the scale,
    // rotation and opacity set for the draw.
    weaponSprite->stopAllActions();
    weaponSprite->setScale(weaponScale);
    weaponSprite->setOpacity(255);
}

void AdapterWeapon::onChangedThrowReady(float aim) {
    turnTowards(aim, getProgress(0, 0.4F));
}

void AdapterWeapon::onChangedThrowReadyBack(float aim) {
    turnTowards(aim, 1 - getProgress(0, 0.7F));
}

void AdapterWeapon::onStartedThrow() {
    weaponSprite->setOpacity(0);
}

// The next weapon grows into the hand, spinning twice.
void AdapterWeapon::onStartedThrowup() {
    const float duration = clip->getCurrentDuration();
    // The lambda holds copies and not the adapter. In a label of 1 second the growth starts at 0.3
    // and ends at 0.9.
    const auto grow = [sprite = weaponSprite, seconds = duration * 0.6F, rotation = getRestRotation() + 720,
                       scale = weaponScale] {
        sprite->setScale(scale * 0.1F);
        sprite->runAction(act::spawn({act::ease(engine::Ease::sineOut, act::rotateTo(seconds, rotation)),
                                      act::fadeIn(seconds),
                                      act::ease(engine::Ease::sineOut, act::scaleTo(seconds, scale))}));
    };
    XQScheduler::getInstance(clip->getClipNode())->scheduleOnce(grow, duration * 0.3F);
}

void AdapterWeapon::replaceThrowLabels(const std::string& suffix) {
    auto& replacements = clip->getReplaceLabelMp();
    for (const char* label : WeaponLabel::replaced) replacements[label] = label + suffix;
    for (const char* label : HunterLabel::throws) replacements[label] = HunterLabel::throwing + suffix;
}

float AdapterWeapon::getProgress(float from, float to) const {
    return XQMathUtils::getValueRatioLimit(from, to, clip->getFrameRatio());
}

bool AdapterWeapon::getIsInThrowLabel() const {
    return getThrowPhase(clip->getCurrentLabel()) != ThrowPhase::none;
}

bool AdapterWeapon::getIsHoldingAim() const {
    return clip->getCurrentLabel() == HunterLabel::throwReady && clip->getFrameRatio() == 1;
}

void AdapterWeapon::turnTowards(float aim, float share) {
    const XQPropData* prop = findWeaponProp(*clip);
    if (!prop) return;
    const float drawn = prop->getRotation();
    // With 10 drawn, an aim of 50 and a share of 0.5, the weapon shows 30 plus its spin angle.
    weaponSprite->setRotation(heldWeapon->spinAngle + drawn + (aim - drawn) * share);
}

float AdapterWeapon::getRestRotation() const {
    return heldWeapon->displayRotation + weaponData->restAngle;
}
