/*
 * Shows the hunter as sprites on a clip node and lets him aim and throw without a physics world.
 * init keeps the tables and the costume; setupWeapon must follow, since it hands the thrower its
 * weapon and builds the skin that the later updates read. From then on the finger's calls and the
 * label events go to the thrower, which holds the aim. animateShoot turns that aim into one or
 * more pictures, each flown by a timer of its own.
 */
#include "hunter/ClipSpriteHunter.h"

#include "data/GameTables.h"
#include "engine/core/Log.h"
#include "hunter/AdapterWeaponBow.h"
#include "hunter/DragHint.h"
#include "hunter/Footsteps.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterLabels.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQMapData.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr int kGuideZ = 100;
constexpr float kDrawSlowness = 1.5F;  // A demonstration is slower than the real thing.
constexpr unsigned kFlightSteps = 30;

// Frames a second.
float getOwnRate(const std::string& label) {
    if (label == HunterLabel::walking) return 120;
    return label == HunterLabel::run ? 130 : 60;
}

// Without a record or an "edge" point the result is zero, and getWeaponTip then gives the position
// of the weapon sprite itself. Only the missing point is logged here.
engine::Vec2 findEdge(const BodyTable& bodies, const std::string& bodyID) {
    const XQBodyData* record = findBodyData(bodies, bodyID);
    if (!record) return {};
    const auto edge = record->getJointPointMp().find("edge");
    if (edge != record->getJointPointMp().end()) return edge->second;
    engine::logError("The body \"{}\" has no point \"edge\"", bodyID);
    return {};
}

}  // namespace

bool ClipSpriteHunter::init(XQClipData* data, engine::Node* node, const HunterLook& look) {
    if (!ClipSpriteBase::init(data, node)) return false;
    // Only the address is kept, so the screen's tables must live as long as the hunter does.
    tables = &look.tables;
    costume = look.costume;
    thrower.createGuide("gameGuide_throwDot.png", kGuideZ);
    arrowSprite = DragHint::createArrow(look.arrowColour);
    node->addChild(arrowSprite);
    return true;
}

XQScheduler* ClipSpriteHunter::getScheduler() const {
    return XQScheduler::getInstance(getClipNode());
}

const BodyTable& ClipSpriteHunter::getBodies() const {
    return tables->getBodyDataMp();
}

void ClipSpriteHunter::setupWeapon(const kWeaponData& weapon) {
    // The thrower must have the weapon first: getWeaponID reads it from there, and both the edge
    // and the weapon's part of the skin are looked up by that ID.
    thrower.setWeapon(weapon);
    weaponEdge = findEdge(getBodies(), "weapon" + getWeaponID());
    assembleSkin(skinZ);

    AdapterWeaponBow* adapter = thrower.takeUpWeapon();
    // Weapons without a bow adapter are finished here. For the others the skin must already stand,
    // because the two holders copy their places from the sprites of the hand and the body.
    if (!adapter) return;
    const XQSprite* hand = getSprite(HunterPart::handB);
    XQSprite* bow = addHolder(hand->getPosition(), -hand->getRotation());
    adapter->createBow(bow, addHolder(getBodySprite()->getPosition(), getBodySprite()->getRotation()),
                       getBodies());
}

XQSprite* ClipSpriteHunter::addHolder(engine::Vec2 position, float rotation) {
    XQSprite* holder = XQSprite::create();
    holder->setPosition(position);
    holder->setRotation(rotation);
    getClipNode()->addChild(holder, 0);
    return holder;
}

void ClipSpriteHunter::assembleSkin(int z) {
    assembleParts(z, 1);
}

// The depth rises only for parts that were really built. From z = 10 with a step of 1, a part, a
// sensor and another part give 10, nothing and 11. A step of 0 puts the whole skin at one depth.
void ClipSpriteHunter::assembleParts(int z, int zStep) {
    const XQMapData* assembly = tables->getAssembleDataMp().find("hunter");
    if (!engine::check(assembly != nullptr, "There is no assemble record \"hunter\"")) return;
    for (const auto& item : assembly->getDisplayDataVec()) {
        const HunterPartKind kind = getHunterPartKind(item->getBodyID());
        XQSprite* sprite = kind == HunterPartKind::sensor ? nullptr : createPart(*item, kind);
        if (!sprite) continue;
        getClipNode()->addChild(sprite, z);
        addSprite(sprite, item->getBodyID());
        if (kind == HunterPartKind::weapon) weaponSprite = sprite;
        z += zStep;
    }
}

XQSprite* ClipSpriteHunter::createPart(const XQDisplayData& item, HunterPartKind kind) const {
    if (kind == HunterPartKind::weapon)
        return createHunterArtOfBody(getBodies(), "weapon" + getWeaponID(), getClipScale());

    // The first costume uses the picture names of the record as they are; later ones add a suffix,
    // so costume 3 looks for names with "@T3".
    if (costume < 2) return createHunterArt(item.getImagePath(), getClipScale());
    // An empty sprite, not null, so that assembleParts still registers the part under its body ID.
    if (kind == HunterPartKind::fur) return XQSprite::create();  // Only the first costume has furs.
    const std::string image =
        XQStringUtils::getCompositeFileSuffix(item.getImagePath(), "@T" + std::to_string(costume));
    XQSprite* sprite = createHunterArt(image, getClipScale());
    anchorForCostume(sprite, item.getBodyID(), costume);
    return sprite;
}

// A missing record is a normal case: the sprite then keeps the anchor that it came with.
void ClipSpriteHunter::anchorForCostume(XQSprite* sprite, const std::string& bodyID,
                                        int costumeNumber) const {
    const XQBodyData* record = getBodies().find(bodyID + "@T" + std::to_string(costumeNumber));
    if (sprite && record) sprite->setAnchor(record->getAnchorPoint());
}

void ClipSpriteHunter::assembleShadow(int z, engine::Rgb colour) {
    shadowSprite = XQSprite::create(kHunterShadowImage);
    if (!shadowSprite) return;
    shadowSprite->setAnchor(kHunterShadowAnchor);
    shadowSprite->setColour(colour);
    shadowSprite->setScale(getClipScale());
    getClipNode()->addChild(shadowSprite, z);
    updateSprite();
}

void ClipSpriteHunter::animateSelecting() {
    removeLabelList();
    addLabel(HunterLabel::success2);
    addLabel(HunterLabel::base, kForever);
    playLabelList();
    getScheduler()->scheduleOnce([] { XQAudio::getInstance()->playFX("weapon_throw_spear.wav", 0.8F); },
                                 0.2F);
}

void ClipSpriteHunter::animateShoot() {
    // The thrower decides whether the pull counts as a throw. If it refuses, nothing is played and
    // no picture flies.
    if (!thrower.release(getWeaponForce())) return;
    // Projectiles start from the guide, which a release early in the draw has not yet placed.
    getWeaponGuide()->setPosition(getWeaponTip());
    thrower.playThrow();
    thrower.playThrowSound();
    throwWeapon(getWeaponForce(), getWeaponAng());

    // The force is read afresh for each extra shot, while the angle comes from the thrower. The
    // call is virtual, so a subclass that throws nothing also drops the extra shots.
    const auto throwExtra = [this, self = engine::Retained<ClipSpriteHunter>(this)](unsigned) {
        throwWeapon(getWeaponForce(), thrower.takeExtraShot());
    };
    getScheduler()->scheduleCount(throwExtra, thrower.getExtraShotInterval(), thrower.getExtraShotCount());
}

void ClipSpriteHunter::throwWeapon(float force, float angle) {
    const engine::Retained<XQSprite> sprite =
        createHunterArtOfBody(getBodies(), "throwWeapon" + getWeaponID(), getClipScale());
    // The weapon in his hand is needed as well as the picture, because it gives the depth at which
    // the picture flies.
    if (!sprite || !weaponSprite) return;
    const kWeaponData& weapon = thrower.getWeapon();
    // The flight is a clone, so moving it along does not disturb the weapon that he holds. The
    // start is the guide's position, which the caller must have set, and the angle changes its
    // sign on the way in.
    WeaponFlight flight = thrower.getHeldWeapon().Clone();
    weapon.ThrowInit(flight, getWeaponGuide()->getPosition(), force, -angle);
    sprite->setPosition(flight.position);
    sprite->setRotation(flight.displayRotation);
    getClipNode()->addChild(sprite, weaponSprite->getZOrder());
    weaponSprite->reorderUpdate();

    // The callback owns its flight and moves it on at each step, hence `mutable`. Several pictures
    // can be in the air at once without sharing any state.
    auto fly = [sprite, weapon, flight](unsigned step) mutable {
        weapon.ThrowNext(flight);
        sprite->setPosition(flight.position);
        sprite->setRotation(flight.displayRotation);
        // 30 steps of 1/60 second make half a second, after which the picture takes itself off the
        // node.
        if (step == kFlightSteps) sprite->removeFromParent();
    };
    getScheduler()->scheduleCount(fly, 1.0F / 60, kFlightSteps);
}

void ClipSpriteHunter::setCurrentLabel(const std::string& label) {
    // The label's own rate is only the default. The thrower is asked after the base class has
    // taken the new label, and a rate above 0 from it replaces the default; otherwise walking
    // keeps 120, run 130 and the rest 60.
    getClipData()->setRate(getOwnRate(label));
    ClipSpriteBase::setCurrentLabel(label);
    if (const float rate = thrower.getLabelRate(kDrawSlowness); rate > 0) setFrameRate(rate);
    thrower.onSetCurrentLabel();
}

void ClipSpriteHunter::updateSprite() {
    thrower.onUpdateSprite();
    ClipSpriteBase::updateSprite();
}

void ClipSpriteHunter::updateElements() {
    thrower.onUpdateElements();
    // While the guide is out of use the arrow is not moved either.
    if (!thrower.updateGuideVisibility(getWeaponForce(), getScheduler())) return;
    thrower.traceGuide(getWeaponTip(), getWeaponForce());
    if (arrowSprite && arrowSprite->getIsVisible()) {
        arrowSprite->setPosition(weaponSprite->getPosition());
        // The arrow shows the pull, which runs against the throw: a shown angle of 30 turns it to
        // 210.
        arrowSprite->setRotation(thrower.getShownAngle() + 180);
    }
}

// Scales the edge point, turns it with the weapon and adds the weapon's position. An edge of {40,
// 0} at a scale of 0.5 and no rotation lies 20 to the right of it. The sign changes because
// sprites and getRotatePoint count angles in opposite directions.
engine::Vec2 ClipSpriteHunter::getWeaponTip() const {
    const float turn = -XQMathUtils::toRadians(weaponSprite->getRotation());
    return weaponSprite->getPosition() + XQMathUtils::getRotatePoint(weaponEdge * getClipScale(), turn);
}

void ClipSpriteHunter::onStarted() {
    if (currentLabel == HunterLabel::walking) {
        scheduleWalkingFootsteps(*this, getScheduler());
    } else if (currentLabel == HunterLabel::throwReady) {
        // Footsteps already scheduled would otherwise still sound while he stands and draws.
        cancelStride(*this, getScheduler());
    } else if (currentLabel == HunterLabel::success2) {
        // The turn takes the first fifth of the label: 0.2 of a second when the label lasts one.
        thrower.turnWeapon(thrower.getWeapon().runAngle, getCurrentDuration() * 0.2F, getScheduler());
    }
    thrower.onStarted();
}

void ClipSpriteHunter::onChanged() {
    // A finger at rest sends no drags, so its last point is fed in again; the weapon shifts as the
    // draw plays, and the same point then means another aim.
    if (thrower.getIsDrawing()) animateDrag(thrower.getAim().getDragPoint());
    thrower.onChanged();
}

void ClipSpriteHunter::onFinished() {
    thrower.onFinished();
    ClipSpriteBase::onFinished();
}
