/*
 * Treats the weapon sprite as an arrow that shows only from the draw to the release, and poses the
 * bow arm from the frames of a separate aiming label. The pose index is shared by the phases: the
 * draw moves it towards the pose nearest the aim, the held aim picks that pose outright, and
 * backing off or recovering leads it back to 0. The arm's parts belong to the clip outside the
 * throw labels and to this adapter within them. createBow must follow init, whose sprites and
 * picture format it uses; until then the steps for bow, string and quiver are skipped.
 */
#include "hunter/AdapterWeaponBow.h"

#include <cmath>
#include <cstdint>

#include "data/kWeaponData.h"
#include "engine/core/Text.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterLabels.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQSpriteClip.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

// The parts that are taken from the clip during a throw and placed by poseArm.
constexpr const char* kArmParts[] = {"hunterArmB1", "hunterArmB2", HunterPart::handB};

// The string's pictures run from straight to fully drawn, and on through its shiver after the shot.
constexpr int kStraightString = 1;
constexpr int kDrawnString = 5;
constexpr int kLastString = 12;
// The frames of the draw, and of backing off, around which the string takes each of its five bends.
constexpr int kBendingFrames[] = {21, 23, 25, 27, 29};
constexpr int kEasingFrames[] = {1, 3, 5, 7, 9};

}  // namespace

bool AdapterWeaponBow::init(XQSpriteClip* hunter, const kWeaponData* weapon, const WeaponFlight* held) {
    if (!AdapterWeapon::init(hunter, weapon, held)) return false;
    arrowZ = weaponSprite->getZOrder();
    // One layer below the quiver, which createBow puts 2 below the same hand.
    arrowBackZ = handBSprite->getZOrder() - 3;
    stringFormat = getHunterArtName("@effect_game_weaponHBowLine_%02i.png", clip->getClipScale());
    replaceThrowLabels(WeaponLabel::bow);

    for (const auto& frame : clip->getClipData()->getFrames(WeaponLabel::bowAim)) {
        const XQPropData* handA = frame->getProp(HunterPart::handA);
        const XQPropData* handB = frame->getProp(HunterPart::handB);
        // Stops instead of skipping, because poseArm uses an index into aimAngles as a frame
        // number, and a gap would shift all later poses.
        if (!handA || !handB) break;
        // Turns a direction counted anticlockwise from the right into an aim clockwise from
        // straight up: 60 becomes 30.
        aimAngles.push_back(90 - XQMathUtils::getDegree(handA->getPosition(), handB->getPosition()));
    }
    weaponSprite->setOpacity(0);
    return true;
}

void AdapterWeaponBow::createBow(XQSprite* bow, XQSprite* bag, const BodyTable& bodies) {
    const float scale = clip->getClipScale();
    const std::string& id = weaponData->weaponID;

    bowHolder = bow;
    bowHolder->reorderFromParent(headSprite->getZOrder());
    const XQBodyData* record = findBodyData(bodies, "accessory" + id + "Bow");
    // Without a record or its art the holder stays empty, but is still moved with the hand.
    if (XQSprite* art = record ? createHunterArt("game_weapon" + id + "Bow.png", scale) : nullptr) {
        art->setAnchor(record->getAnchorPoint());
        bowHolder->addChild(art);
    }
    bowStringSprite =
        XQSprite::createWithSpriteFrameName(engine::formatNumbered(stringFormat, kStraightString));
    if (bowStringSprite) {
        bowStringSprite->setScale(getHunterArtScale(scale));
        bowStringSprite->setAnchor({1, 0.5F});
        bowStringSprite->setIsPassBounding(true);
        bowHolder->addChild(bowStringSprite);
    }

    bagHolder = bag;
    bagHolder->reorderFromParent(handBSprite->getZOrder() - 2);
    bagHolder->addChild(createHunterArtOfBody(bodies, "accessoryHBag", scale));
    bagStrapSprite = createHunterArtOfBody(bodies, "accessoryHLine", scale);
    // The strap is a sibling of the quiver's holder, not its child, so that it can have the
    // trunk's layer; it therefore has to be moved and removed on its own.
    bagHolder->getParent()->addChild(bagStrapSprite, bodySprite->getZOrder());
}

// The two holders stay, since they are the skins of actors that can fall. The strap has no actor,
// so it goes.
void AdapterWeaponBow::breakup() {
    if (bowHolder) bowHolder->reorderFromParent(handASprite->getZOrder());
    bendString(kStraightString);
    if (bagStrapSprite) bagStrapSprite->removeFromParent();
    bagStrapSprite = nullptr;
}

// Relies on the clip already having its new label, which decides who moves the arm from now on.
void AdapterWeaponBow::onSetCurrentLabel() {
    for (const char* name : kArmParts) {
        if (getIsInThrowLabel()) {
            clip->detachSpriteInClip(name);
        } else {
            clip->attachSpriteInClip(name);
        }
    }
}

void AdapterWeaponBow::onUpdateElements(float aim) {
    AdapterWeapon::onUpdateElements(aim);
    // The order matters: the pose is chosen first, then poseArm moves the hand, and placeBow reads
    // where the hand has come to.
    if (getIsHoldingAim()) aimFrameIndex = XQContainerUtils::getNearIndex(aimAngles, aim);
    if (getIsInThrowLabel()) poseArm();
    if (bowHolder) placeBow();
    for (XQSprite* worn : {bagHolder.get(), bagStrapSprite.get()}) {
        if (!worn) continue;
        worn->setPosition(bodySprite->getPosition());
        worn->setRotation(bodySprite->getRotation());
    }
}

void AdapterWeaponBow::poseArm() {
    // No pose could be measured, so there is no frame to which the index could safely point.
    if (aimAngles.empty()) return;
    const XQFrameData& pose = *clip->getClipData()->getFrames(WeaponLabel::bowAim)[aimFrameIndex];
    for (const char* name : kArmParts) {
        XQSprite* sprite = clip->getSprite(name);
        const XQPropData* prop = pose.getProp(name);
        if (!sprite || !prop) continue;
        sprite->setPosition(clip->getPosition() + prop->getPosition() * clip->getClipScale());
        sprite->setRotation(prop->getRotation());
    }
}

// In use the bow points along the line between the hands; carried, it swings lazily after the arm.
void AdapterWeaponBow::placeBow() {
    const bool isInUse = getIsInThrowLabel();
    const engine::Vec2 from = (isInUse ? handASprite : bodySprite)->getPosition();
    const float wanted = -XQMathUtils::getDegree(from, handBSprite->getPosition());
    // In use the whole gap is closed at once; carried, a gap of 40 degrees is still 36 after one
    // update.
    bowHolder->addRotation((wanted - bowHolder->getRotation()) * (isInUse ? 1 : 0.1F));
    bowHolder->setPosition(handBSprite->getPosition());
}

void AdapterWeaponBow::onChangedThrowReady(float aim) {
    turnTowards(aim, getProgress(0.3F, 0.5F));
    // At 0.4 of the draw the arrow comes in front of the hand, half turned to the aim and half
    // opaque, with its length at 0.8 * 0.8 + 0.2 = 0.84 of the full one.
    showArrow({.isBehindHand = clip->getFrameRatio() < 0.4,
               .opacity = getProgress(0, 0.8F),
               .length = getProgress(0, 0.5F)});
    moveAimFrameTowards(XQContainerUtils::getNearIndex(aimAngles, aim), getProgress(0, 0.8F));
    // Frame 23 is nearest to entry 1 and gives picture 2; from frame 29 on it is picture 5, fully
    // drawn.
    bendString(kStraightString + XQContainerUtils::getNearIndex(kBendingFrames, clip->getCurrentFrame()));
}

void AdapterWeaponBow::onChangedThrowReadyBack(float aim) {
    AdapterWeapon::onChangedThrowReadyBack(aim);
    showArrow({.isBehindHand = clip->getFrameRatio() > 0.6,
               .opacity = 1 - getProgress(0.4F, 1),
               .length = 1 - getProgress(0.5F, 0.9F)});
    moveAimFrameTowards(0, getProgress(0.3F, 1));
    // Counts down from the drawn string: frame 3 is nearest to entry 1 and gives picture 4, and
    // frame 9 gives picture 1.
    bendString(kDrawnString - XQContainerUtils::getNearIndex(kEasingFrames, clip->getCurrentFrame()));
}

void AdapterWeaponBow::onStartedThrow() {
    AdapterWeapon::onStartedThrow();
    if (!bowStringSprite) return;
    // The pictures from 5 to 12 follow at a sixtieth of a second each, so the string springs back
    // from where the draw left it.
    bowStringSprite->runAction(
        XQActionUtils::getAnimateFromCache(stringFormat, kLastString, 1.0F / 60, kDrawnString));
}

void AdapterWeaponBow::onChangedThrowup(float /*aim*/) {
    moveAimFrameTowards(0, getProgress(0, 1));
}

// The share applies to what is left from the current pose, not from where the phase began, so
// repeated calls add up: from 10 towards 0, a share of 0.5 gives 5, and 0.6 next gives 2. A share
// of 1 lands on the index.
void AdapterWeaponBow::moveAimFrameTowards(int index, float share) {
    // Rounded to a tenth before it is cut, so that a pose that is all but reached counts as reached.
    const float between = aimFrameIndex + (index - aimFrameIndex) * share;
    // 2.97 becomes 30 tenths and so pose 3, while 2.9 is cut to 2.
    aimFrameIndex = static_cast<int>(std::lround(10.0 * between) / 10);
}

// The arrow fades in and lengthens as it comes out of the quiver.
void AdapterWeaponBow::showArrow(ArrowShow show) {
    weaponSprite->reorderFromParent(show.isBehindHand ? arrowBackZ : arrowZ);
    weaponSprite->setOpacity(static_cast<std::uint8_t>(show.opacity * 255));
    // Even at length 0 a fifth of the arrow's height remains.
    weaponSprite->setScaleY(weaponScale * (show.length * 0.8F + 0.2F));
}

void AdapterWeaponBow::bendString(int picture) {
    if (bowStringSprite) bowStringSprite->replaceSkinByCache(engine::formatNumbered(stringFormat, picture));
}
