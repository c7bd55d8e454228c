/*
 * Joins the player's gestures to the thrower, which holds the aim and the phase of the throw, and
 * to the field, which launches the projectiles. A press, drag or release is first offered to the
 * thrower, and the hunter's own state changes only if it accepts. Each update eases the force
 * towards the power of the drag, lets the thrower turn the weapon, and then traces the guide from
 * the weapon's tip. Parts are registered by name along with their kind, which setupWeapon reads to
 * choose the bodies that stop following the clip.
 */
#include "hunter/ClipActorHunter.h"

#include "actors/ActorShadowable.h"
#include "actors/ActorWeapon.h"
#include "actors/Field.h"
#include "hunter/AdapterWeaponBow.h"
#include "hunter/DragHint.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterField.h"
#include "hunter/HunterLabels.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr double kForceEasing = 0.4;  // The share of the gap to the drag's power that each update closes.

// While the clip moves him, only his trunk and his weapon meet anything.
bool getIsSolidInClip(HunterPartKind kind) {
    return kind == HunterPartKind::trunk || kind == HunterPartKind::weapon;
}

// Frames a second.
float getOwnRate(const std::string& label) {
    if (label == HunterLabel::walking) return 200;
    return label == HunterLabel::runReady || label == HunterLabel::run ? 130 : 60;
}

}  // namespace

// Only the address of the records is kept, so the table has to live at least until setupWeapon has
// made the accessories.
bool ClipActorHunter::init(XQClipData* data, XQWorldLayer* map, const BodyTable& records) {
    field = dynamic_cast<HunterField*>(map);
    bodies = &records;
    // The field is checked first, so a wrong kind of layer fails before the base class sets
    // anything up.
    if (!field || !XQActorClip::init(data, map)) return false;
    thrower.createGuide("gameElement_throwDot.png", Depth::effect);
    dragHint = DragHint::create(map, getScheduler(), field->getThemeColorData().color2);
    return true;
}

XQScheduler* ClipActorHunter::getScheduler() const {
    return worldLayer->getWorldScheduler();
}

void ClipActorHunter::setupWeapon(const kWeaponData& weapon) {
    thrower.setWeapon(weapon);
    for (const auto& [name, actor] : getActorMp()) {
        if (!getIsSolidInClip(getPartKindOf(name))) getDisableBodyUpdateIDVec().push_back(name);
    }

    AdapterWeaponBow* adapter = thrower.takeUpWeapon();
    // Without a bow adapter there are no accessories to make.
    if (!adapter) return;
    const XQSprite* hand = getSprite(HunterPart::handB);
    const XQSprite* trunk = getSprite(HunterPart::body);
    XQSprite* bow =
        addAccessory("accessory" + weapon.weaponID + "Bow", hand->getPosition(), -hand->getRotation());
    XQSprite* quiver = addAccessory("accessoryHBag", trunk->getPosition(), trunk->getRotation());
    // The adapter needs both holders; if either record is missing, neither gets its art.
    if (bow && quiver) adapter->createBow(bow, quiver, *bodies);
}

// An accessory is an actor so that it can fall when he dies. Until then the adapter moves its empty skin.
XQSprite* ClipActorHunter::addAccessory(const std::string& bodyID, engine::Vec2 position, float rotation) {
    XQBodyData* record = findBodyData(*bodies, bodyID);
    if (!record) return nullptr;
    // This changes the record in the table itself, and has to come before addWorldActor is given
    // it.
    record->setPosition(position);
    record->setRotation(rotation);

    ActorShadowable* actor = ActorShadowable::create(field->getThemeColorData().color6);
    actor->setIsEmptySkin(true);
    actor->setDisplayID(field->getNewDisplayID());
    actor->setActorSkinZ(Depth::hunter);
    worldLayer->addWorldActor(actor, record);
    // Set only now, because the body is fetched from the actor once it has been added to the
    // world. With this mask the accessory meets nothing but the ground.
    XQBox2dUtils::setCollisionFilter(actor->getBody(), Category::weapon, Mask::groundOnly);
    addActor(actor);
    // Neither the clip's frames nor the body update may move it, since the adapter places the
    // skin.
    detachSpriteInClip(bodyID);
    getDisableBodyUpdateIDVec().push_back(bodyID);
    return actor->getActorSkin();
}

// The weapon in his hand goes by one name, whichever it is, so that the clip's frames place it.
void ClipActorHunter::addActor(XQActor* actor) {
    const HunterPartKind kind = getHunterPartKind(actor->getBodyID());
    const bool isWeapon = kind == HunterPartKind::weapon;
    // Null if an actor of the weapon kind is not an ActorWeapon; the code that uses the held
    // weapon tests for that.
    if (isWeapon) weaponActor = dynamic_cast<ActorWeapon*>(actor);
    const std::string name = isWeapon ? HunterPart::weapon : actor->getBodyID();
    addActorNamed(actor, name);
    partKinds[name] = kind;
}

void ClipActorHunter::removeActor(XQActor* actor) {
    // The weapon was registered under the common name and not its body's, so it must be taken out
    // under that name too.
    const std::string name = actor == getActor(HunterPart::weapon) ? HunterPart::weapon : actor->getBodyID();
    removeActorNamed(name);
    partKinds.erase(name);
}

HunterPartKind ClipActorHunter::getPartKindOf(std::string_view name) const {
    const auto found = partKinds.find(name);
    return found == partKinds.end() ? HunterPartKind::limb : found->second;
}

void ClipActorHunter::setCurrentLabel(const std::string& label) {
    // The label's own rate goes in before the label starts. Once it has, a positive rate from the
    // thrower replaces it, and the adapters hear of the change last, when the clip already answers
    // with the new label.
    getClipData()->setRate(getOwnRate(label));
    XQActorClip::setCurrentLabel(label);
    if (const float rate = thrower.getLabelRate(1); rate > 0) setFrameRate(rate);
    thrower.onSetCurrentLabel();
}

void ClipActorHunter::pauseProcess() {
    if (dragHint) dragHint->pause();
}

void ClipActorHunter::resumeProcess() {
    if (dragHint) dragHint->resume();
}

bool ClipActorHunter::getIsThrowReady() const {
    return thrower.getIsDrawing() && getFrameRatio() >= 0.5F;
}

bool ClipActorHunter::getIsThrowing() const {
    const ThrowPhase phase = thrower.getPhase();
    return phase == ThrowPhase::releasing || phase == ThrowPhase::recovering;
}

void ClipActorHunter::animateReady(engine::Vec2 point, bool withSound) {
    // The force restarts from 0 only if the press is accepted, so a refused one leaves a throw in
    // progress its force.
    if (!getIsFailHunting() && thrower.press(point, withSound)) weaponForce = 0;
}

void ClipActorHunter::animateDrag(engine::Vec2 point) {
    if (getIsFailHunting() || !isPressShooting || !thrower.getIsDrawing()) return;
    if (!thrower.drag(point)) return;
    // A drag with no power drops the force at once instead of letting it ease away, so that a
    // release right after it has none.
    if (thrower.getAim().power == 0) weaponForce = 0;
    removeDragHint();
}

void ClipActorHunter::animateReadyBack() {
    if (!getIsFailHunting()) thrower.backOff();
}

void ClipActorHunter::animateShoot() {
    if (getIsFailHunting()) return;
    const XQSprite* skin = weaponActor ? weaponActor->getActorSkin() : nullptr;
    if (!thrower.release(skin ? weaponForce : 0)) return;
    // Tip and rotation are read before playThrow moves him on to the throw, while the weapon is
    // still as he aimed it.
    shootPosition = weaponActor->getKeepingPointInSkin("edge");
    shootRotation = skin->getRotation();
    // Entered before the launch, so that the throw already has its count when its first projectile
    // flies.
    liveChainShootVec.push_back(thrower.getWeapon().chainShootCount);
    thrower.playThrow();
    launchProjectiles();
}

void ClipActorHunter::launchProjectiles() {
    // The deferred calls below each hold this reference, which keeps him alive until they have
    // run.
    const engine::Retained<ClipActorHunter> self(this);
    // The first one has left his hand, so it flies whatever happens to him now.
    worldLayer->applyPhysicalAfterFunc([this, self] {
        thrower.playThrowSound();
        field->throwWeapon(weaponForce, getWeaponAng(), 1);
    });

    const auto throwExtra = [this, self](unsigned number) {
        worldLayer->applyPhysicalAfterFunc([this, self, number] {
            // Extra projectiles are still his to throw, so dying or giving up stops those that
            // have not left.
            if (getIsFailHunting()) return;
            // The force is read when the shot leaves, not when the throw began. The first
            // projectile is number 1, hence one more than the scheduler's count.
            field->throwWeapon(weaponForce, thrower.takeExtraShot(), static_cast<int>(number) + 1);
        });
    };
    getScheduler()->scheduleCount(throwExtra, thrower.getExtraShotInterval(), thrower.getExtraShotCount());
}

void ClipActorHunter::updateSprite() {
    // Once he has died or given up, the adapter no longer places the weapon.
    if (!getIsFailHunting()) thrower.onUpdateSprite();
    XQActorClip::updateSprite();
}

void ClipActorHunter::updateElements() {
    // With a power of 8 the force goes from 0 to 3.2, then to 5.12. This precedes the return
    // below, so it eases even with no weapon in hand.
    weaponForce = static_cast<float>(weaponForce + (thrower.getAim().power - weaponForce) * kForceEasing);
    if (!weaponActor || weaponActor->getIsWillDestroy() || isDeath) return;

    thrower.onUpdateElements();
    // The tip is read from the body, which has to follow the picture as that turns to the aim.
    if (thrower.getIsDrawing() && getFrameRatio() == 1) weaponActor->updateBody();
    if (thrower.updateGuideVisibility(weaponForce, getScheduler())) {
        // The tip is read after the turn and the body update above, so the dots start where the
        // weapon now points.
        thrower.traceGuide(weaponActor->getKeepingPointInSkin("edge"), weaponForce);
    }
    updateDragHint();
}

void ClipActorHunter::updateDragHint() {
    if (!dragHint) return;
    const XQSprite* skin = weaponActor->getActorSkin();
    // The hint shows only while he stands in his base label with a weapon to point from.
    if (skin && currentLabel == HunterLabel::base) {
        dragHint->show(skin->getPosition(), thrower.getHeldWeapon().displayRotation);
    } else {
        dragHint->hide();
    }
}

// Only init makes a hint, so once dropped it does not come back for this hunter, and its users
// have to accept null.
void ClipActorHunter::removeDragHint() {
    if (dragHint) dragHint->remove();
    dragHint = nullptr;
}

XQSprite* ClipActorHunter::getArrowSprite() const {
    return dragHint ? dragHint->getArrowSprite() : nullptr;
}
