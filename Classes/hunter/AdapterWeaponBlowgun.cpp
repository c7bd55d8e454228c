/*
 * Keeps the weapon visible in the hand through the throw by emptying the handlers that would hide
 * and restore it, and tips it during the recovery. Meanwhile a spare sprite, pinned to the other
 * hand, is shown for a few frames and slid along its length. The spare is optional, so each use
 * checks for it.
 */
#include "hunter/AdapterWeaponBlowgun.h"

#include "data/kWeaponData.h"
#include "engine/actions/Actions.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterLabels.h"
#include "velmoraCppLibs/box2d/XQSpriteClip.h"

namespace act = engine::actions;

namespace {

// The frames of "throwup" in which the spare slides through the hand.
constexpr int kFirstReloadFrame = 10;
constexpr int kLastReloadFrame = 20;
constexpr float kReloadRotation = 20;

}  // namespace

bool AdapterWeaponBlowgun::init(XQSpriteClip* hunter, const kWeaponData* weapon, const WeaponFlight* held) {
    if (!AdapterWeapon::init(hunter, weapon, held)) return false;
    replaceThrowLabels(WeaponLabel::blowgun);
    spareWeaponSprite = createHunterArt("game_weapon" + weaponData->weaponID + ".png", clip->getClipScale());
    if (spareWeaponSprite) {
        spareWeaponSprite->setVisible(false);
        // It shares the hand's parent, so that the hand's position can be copied to it unchanged.
        handBSprite->getParent()->addChild(spareWeaponSprite, handBSprite->getZOrder());
    }
    return true;
}

void AdapterWeaponBlowgun::breakup() {
    if (spareWeaponSprite) spareWeaponSprite->removeFromParent();
    spareWeaponSprite = nullptr;
}

void AdapterWeaponBlowgun::onUpdateElements(float aim) {
    // The base call comes first and still eases the pipe towards the aim.
    AdapterWeapon::onUpdateElements(aim);
    if (spareWeaponSprite) spareWeaponSprite->setPosition(handBSprite->getPosition());
}

void AdapterWeaponBlowgun::onStartedThrowup() {
    const float duration = clip->getCurrentDuration();
    const auto turn = [](float seconds, float rotation) {
        return act::ease(engine::Ease::sineOut, act::rotateTo(seconds, rotation));
    };
    // Both turns go to absolute angles. In a label of 1 second the pipe tips until 0.2, waits
    // until 0.5 and is back at rest by 0.9.
    weaponSprite->runAction(
        act::sequence({turn(duration * 0.2F, kReloadRotation), act::delay(duration * 0.3F),
                       turn(duration * 0.4F, getRestRotation())}));
}

void AdapterWeaponBlowgun::onChangedThrowup(float /*aim*/) {
    if (!spareWeaponSprite) return;
    const int frame = clip->getCurrentFrame();
    const bool isReloading = frame >= kFirstReloadFrame && frame <= kLastReloadFrame;
    spareWeaponSprite->setVisible(isReloading);
    if (!isReloading) return;
    const auto step = static_cast<float>(frame - kFirstReloadFrame + 1);
    spareWeaponSprite->setRotation(step * 3);
    // The step runs from 1 to 11, so the anchor climbs from 0.27 to 0.97 of the height; as the
    // position stays on the hand, the art slides through it.
    spareWeaponSprite->setAnchor({0.5F, step * 0.07F + 0.2F});
}
