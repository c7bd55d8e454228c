/*
 * Joins a weapon to the body that its flight touched, and takes it off again. snapBody uses the
 * connectedBody that connectBody stored during the contact, notes how firmly that part holds, and
 * makes a pivot, with a spring unless the family sticks rigidly. Once the weapon has settled,
 * tearIfStrained watches the pivot on each update and may end the hold through dropAwayBody.
 * dropBody and dropAwayBody share isDroped, so only the first of them acts, and both leave their
 * changes to the body to afterPass.
 */
#include "actors/ActorWeapon.h"

#include <algorithm>

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "actors/Field.h"
#include "actors/WeaponField.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace act = engine::actions;

namespace {

// Wood holds a weapon's hinge tighter than flesh.
constexpr WeaponHinge kWoodFactors{.frequencyHz = 1.65F, .dampingRatio = 1.5F, .limitDegrees = 0.67F};
constexpr float kTendonPixels = 12;
constexpr float kImpactFrameSeconds = 1.0F / 60;
// Seconds before a weapon that has stuck can be torn loose.
constexpr float kSettleInAnimal = 0.1F;
constexpr float kSettleInGround = 0.3F;

// How many pixels the joint may be pulled apart before the weapon tears out.
float getTearingGap(PartHold hold) {
    if (hold == PartHold::bare) return 0.5F;
    return hold == PartHold::slender ? 1 : 2;
}

// The bodies' angle at this moment counts as zero, so the weapon can swing by limitDegrees either
// way from how it struck; a limit of 0 locks it.
void createPivot(b2Body* weapon, b2Body* target, b2Vec2 anchor, float limitDegrees) {
    b2RevoluteJointDef definition;
    definition.Initialize(weapon, target, anchor);
    definition.enableLimit = true;
    definition.upperAngle = XQMathUtils::toRadians(limitDegrees);
    definition.lowerAngle = -definition.upperAngle;
    weapon->GetWorld()->CreateJoint(&definition);
}

// Looked up rather than kept, as Box2D frees a joint with either of its bodies.
b2Joint* findPivot(b2Body* weapon) {
    // The spring's distance joint hangs in the same list, hence the check of the type.
    for (const b2JointEdge* edge = weapon->GetJointList(); edge; edge = edge->next) {
        if (edge->joint->GetType() == e_revoluteJoint) return edge->joint;
    }
    return nullptr;
}

void playImpact(XQSprite* skin, const XQActionUtils::Frames& frames) {
    skin->runAction(act::ease(engine::Ease::powerOut, act::animate(frames, kImpactFrameSeconds)));
}

}  // namespace

std::string ActorWeapon::getImpactFrameFormat() const {
    // The number stays open for the callers to fill in: 3 ends the name in "_03.png".
    return "@effect_game_weapon" + weaponData.weaponID + "_%02i.png";
}

void ActorWeapon::snapBody() {
    if (isSnaped || !connectedBody || getIsGone()) return;
    // A weapon parked below the field gets no joints; dropBody has it removed without a falling
    // copy.
    if (isLimitOut) {
        dropBody();
        return;
    }
    const XQActor* part = XQActor::fromBody(connectedBody);
    const bool isInAnimal = part && isAnimalPart(getPartKind(part->getBodyID()));
    // A body without an actor counts as bare, the hold that tears most easily.
    hold = part ? getPartHold(part->getBodyID()) : PartHold::bare;
    isSnaped = true;
    isGroundSnaped = !isInAnimal;
    if (isInAnimal) setMask(Mask::groundOnly);
    playImpact(getActorSkin(),
               XQActionUtils::getSpriteFramesFromCache(getImpactFrameFormat(), isInAnimal ? 4 : 3));

    if (weaponData.getFamily().sticksRigidly) {
        createPivot(getBody(), connectedBody, getBody()->GetWorldCenter(), 0);
    } else {
        createHinge(isInAnimal);
    }
    // isDroped is read when the timer fires, so a weapon dropped while settling does not become
    // pullable again.
    XQScheduler::getInstance(getActorSkin())
        ->scheduleOnce([this] { isPullable = !isDroped; }, isInAnimal ? kSettleInAnimal : kSettleInGround);
}

void ActorWeapon::createHinge(bool isInAnimal) {
    WeaponHinge hinge = weaponData.getFamily().hinge;
    if (isInAnimal && getField()->getIsAnimalWooden()) {
        // hinge is a copy, so the factors do not pile up in the family's data. A limit of 10
        // degrees becomes 6.7 in wood.
        hinge.frequencyHz *= kWoodFactors.frequencyHz;
        hinge.dampingRatio *= kWoodFactors.dampingRatio;
        hinge.limitDegrees *= kWoodFactors.limitDegrees;
    }

    // The spring runs from behind the tip to as far ahead; held longer than that, it straightens the weapon.
    const b2Vec2 edge = getKeepingPointInBody("edge");
    const b2Vec2 tendon = getKeepingPointInBody("tendon");
    createPivot(getBody(), connectedBody, edge, hinge.limitDegrees);
    // The far anchor mirrors the tendon about the edge: with the tendon at x = 1 and the edge at x
    // = 3, it lies at 3 - (1 - 3) = 5.
    XQBox2dUtils::createDistanceJoint(getBody(), connectedBody, tendon, edge - (tendon - edge),
                                      {.length = kTendonPixels / kPixelsPerMetre,
                                       .frequencyHz = hinge.frequencyHz,
                                       .dampingRatio = hinge.dampingRatio});
}

void ActorWeapon::tearIfStrained() {
    // The pivot is null once Box2D has freed it along with the other body, and then there is
    // nothing to tear.
    b2Joint* pivot = connectedBody && isPullable ? findPivot(getBody()) : nullptr;
    if (!pivot) return;
    const float gap = b2Distance(pivot->GetAnchorA(), pivot->GetAnchorB()) * kPixelsPerMetre;
    // A gap of 1.5 pixels tears a bare hold (limit 0.5) or a slender one (limit 1), but no other
    // (limit 2).
    if (gap <= getTearingGap(hold)) return;
    // A randomUnit of 0.5 throughout gives 0 sideways, 4 metres a second upwards and no spin.
    const engine::Vec2 velocity{engine::randomUnit() * 4 - 2, engine::randomUnit() * 4 + 2};
    dropAwayBody(velocity, engine::randomUnit() * 12 - 6);
}

void ActorWeapon::dropBody() {
    if (isDroped || getIsGone()) return;
    // Set now rather than in the queued change, so that a second drop before the pass ends is
    // refused.
    isDroped = true;
    isPullable = false;
    stopThrow();
    afterPass([this] {
        if (isLimitOut) {
            worldLayer->removeWorldActor(this);
        } else {
            tumbleOff();
        }
    });
}

void ActorWeapon::tumbleOff() {
    b2Body* body = getBody();
    body->SetAwake(true);
    body->SetAngularVelocity(XQMathUtils::toRadians(weaponData.getFamily().dropSpinDegrees));
    // After a hit, the skin goes back to the last place on the flight, and the body must take that
    // over before the weapon is dropped.
    if (hitSuccessCnt > 0) {
        getActorSkin()->setPosition(flight.position);
        getActorSkin()->setRotation(flight.displayRotation);
        updateBody();
        body->SetLinearVelocity({engine::randomUnit() * 4 - 2, engine::randomUnit() * 4 - 2});
    }
    getField()->dropWeapon(this);
}

void ActorWeapon::dropAwayBody(engine::Vec2 velocity, float spin) {
    if (isDroped || getIsGone()) return;
    isDropAway = true;
    isDroped = true;
    isPullable = false;
    afterPass([this, velocity, spin] {
        // Destroying a joint also takes its edge out of the list, so the loop reads the head
        // afresh until none is left. The joints must go first, or they would hold the weapon back
        // against its new velocity.
        b2Body* body = getBody();
        while (const b2JointEdge* edge = body->GetJointList()) body->GetWorld()->DestroyJoint(edge->joint);
        body->SetAwake(true);
        body->SetLinearVelocity({velocity.x, velocity.y});
        body->SetAngularVelocity(spin);
        getField()->dropWeapon(this);
    });
}

void ActorWeapon::pullBody() {
    if (!isSnaped || getIsGone()) return;
    // Cleared so that the pull plays once; the joints are left as they are.
    isSnaped = false;
    showPullOut();
}

void ActorWeapon::showPullOut() {
    XQSprite* skin = getActorSkin();
    if (!skin) return;
    XQScheduler::getInstance(skin)->scheduleOnce([] { XQAudio::getInstance()->playFX("weapon_pull1.wav"); },
                                                 0.1F);

    const std::string format = getImpactFrameFormat();
    // Runs the impact backwards: picture 3 first, then the two loaded frames in reverse order.
    skin->replaceSkinByCache(engine::formatNumbered(format, 3));
    XQActionUtils::Frames frames = XQActionUtils::getSpriteFramesFromCache(format, 2);
    std::reverse(frames.begin(), frames.end());
    playImpact(skin, frames);
}
