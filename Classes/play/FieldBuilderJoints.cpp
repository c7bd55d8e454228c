// Joins the actors that a map record made, by the joints of the same record.
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "actors/ActorBase.h"
#include "animals/ClipActorAnimal.h"
#include "engine/core/Log.h"
#include "play/FieldBuilder.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/box2d/XQDisplayData.h"
#include "velmoraCppLibs/box2d/XQMapData.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

// An item and one of its keeping points, written "item.point" in a joint record.
struct FieldBuilder::JointEnd {
    ActorBase* actor = nullptr;
    std::string point;

    bool hasPoint() const { return actor && actor->hasKeepingPoint(point); }
    b2Vec2 getWorldPoint() const { return actor->getKeepingPointInBody(point); }
    b2Body* getBodyOr(b2Body* otherwise) const { return actor ? actor->getBody() : otherwise; }
    bool isAnimal() const { return actor && isAnimalPart(actor->getKind()); }
    bool isHunter() const { return actor && isHunterPart(actor->getKind()); }
};

namespace {

// Lower and upper angles in degrees, from the parts' unrotated art.
constexpr engine::Vec2 kFreeRange{-360, 360};
// A record of this type joins nothing, by design.
constexpr const char* kLinkType = "link";

// The parts that a creature's record must join to another: all but the weapon in the hunter's hand and the
// sensor of his drag, which the round moves itself.
bool isJoined(PartKind kind) {
    return kind == PartKind::hunter || isAnimalPart(kind) || kind == PartKind::weakPoint ||
           kind == PartKind::hunterHitSensor;
}

float getRotationOf(const XQActor& actor) {
    return toSkinRotation(actor.getBody()->GetAngle());
}

// Box2D would not survive limits that cross, whether they are on or off. The joint is then made without
// them, so that the creature keeps together and its round can end.
bool canKeepLimits(const XQJointData& joint, float lower, float upper) {
    if (lower <= upper) return true;
    engine::logError("The {} joint from {} to {} has limits that cross, and is made without them",
                     joint.getJointType(), joint.getStartID(), joint.getEndID());
    return false;
}

}  // namespace

void FieldBuilder::createJoint(XQMapData& map) {
    for (XQJointData* joint : map.getJointDataVec()) {
        const std::string& type = joint->getJointType();
        if (type == kLinkType) continue;

        const JointEnd start = findJointEnd(joint->getStartID());
        const JointEnd end = findJointEnd(joint->getEndID());
        bool isMade = false;
        if (start.actor && start.actor != end.actor) {
            if (type == "revolute") isMade = createRevoluteJoint(*joint, start, end);
            if (type == "prismatic") isMade = createPrismaticJoint(*joint, start, end);
            if (type == "distance") isMade = createDistanceJoint(*joint, start, end);
        }
        if (isMade) continue;
        ++field.jointsNotMade;
        engine::logError("Cannot make the {} joint from {} to {}", type, joint->getStartID(),
                         joint->getEndID());
    }
    countLooseParts(map);
}

// A record whose joints are lost, all or some, leaves parts lying apart: a hunter whose hit sensor lies on
// the ground is never struck, and an animal in pieces never strikes.
void FieldBuilder::countLooseParts(XQMapData& map) {
    for (const XQDisplayData* item : map.getDisplayDataVec()) {
        if (!isJoined(getPartKind(item->getBodyID()))) continue;
        const ActorBase* actor = findActor(item->getDisplayID());
        if (!actor || actor->getBody()->GetJointList()) continue;
        ++field.looseParts;
        engine::logError("The part {} is joined to nothing", item->getDisplayID());
    }
}

FieldBuilder::JointEnd FieldBuilder::findJointEnd(const std::string& name) {
    const std::size_t stop = name.find('.');
    return {findActor(name.substr(0, stop)), stop == std::string::npos ? "" : name.substr(stop + 1)};
}

// By the display name that the record being built gives it.
ActorBase* FieldBuilder::findActor(const std::string& displayID) {
    return dynamic_cast<ActorBase*>(world.getWorldActor(getSafeDisplayID(displayID)));
}

// The range that anatomy allows between two parts of one creature; nothing for any other two. A creature's
// record holds its limits, and an animal may still set its own.
std::optional<engine::Vec2> FieldBuilder::getAnatomicalRange(const XQJointData& joint, const JointEnd& start,
                                                             const JointEnd& end) const {
    engine::Vec2 range{joint.getLowerAngle(), joint.getUpperAngle()};
    if (start.isHunter() && end.isHunter()) return range;
    if (!start.isAnimal() || !end.isAnimal()) return std::nullopt;
    cast.animal->setupJointRevoluteAngle(start.actor->getBodyID(), end.actor->getBodyID(), range);
    return range;
}

bool FieldBuilder::createRevoluteJoint(const XQJointData& joint, const JointEnd& start, const JointEnd& end) {
    engine::Vec2 limits{joint.getLowerAngle(), joint.getUpperAngle()};
    bool isLimited = joint.getEnableLimit();
    if (const std::optional<engine::Vec2> range = getAnatomicalRange(joint, start, end)) {
        // Box2D measures from the pose in which the joint is made.
        const float pose =
            XQMathUtils::getDegreeUnder180(getRotationOf(*start.actor) - getRotationOf(*end.actor));
        limits = *range - engine::Vec2{pose, pose};
        isLimited = *range != kFreeRange;
    }
    if (!canKeepLimits(joint, limits.x, limits.y)) {
        limits = kFreeRange;
        isLimited = false;
    }
    const bool isWeld = end.actor && limits == engine::Vec2{0, 0};
    if (!isWeld && !start.hasPoint()) return false;

    b2RevoluteJointDef hinge;
    hinge.Initialize(start.actor->getBody(), end.getBodyOr(field.grounds.anchor),
                     isWeld ? end.actor->getBody()->GetWorldCenter() : start.getWorldPoint());
    hinge.collideConnected = joint.getCollideConnected();
    hinge.enableLimit = isLimited;
    hinge.lowerAngle = XQMathUtils::toRadians(limits.x);
    hinge.upperAngle = XQMathUtils::toRadians(limits.y);
    hinge.enableMotor = joint.getEnableMotor();
    hinge.maxMotorTorque = joint.getMaxMotorTorque();
    hinge.motorSpeed = joint.getMotorSpeed();
    world.getWorld()->CreateJoint(&hinge);

    // A weak point is drawn just in front of the part that it is pinned to.
    if (end.actor && end.actor->getKind() == PartKind::weakPoint)
        end.actor->reorder(start.actor->getRoles().depth + 1);
    return true;
}

bool FieldBuilder::createPrismaticJoint(const XQJointData& joint, const JointEnd& start,
                                        const JointEnd& end) {
    const bool isSound = canKeepLimits(joint, joint.getLowerTranslation(), joint.getUpperTranslation());
    b2Body* body = start.actor->getBody();
    b2PrismaticJointDef slider;
    slider.Initialize(body, end.getBodyOr(field.grounds.anchor), body->GetWorldCenter(), {1, 0});
    slider.enableLimit = joint.getEnableLimit() && isSound;
    if (isSound) {
        slider.lowerTranslation = joint.getLowerTranslation() / kPixelsPerMetre;
        slider.upperTranslation = joint.getUpperTranslation() / kPixelsPerMetre;
    }
    slider.enableMotor = joint.getEnableMotor();
    slider.maxMotorForce = joint.getMaxMotorForce();
    slider.motorSpeed = joint.getMotorSpeed();
    world.getWorld()->CreateJoint(&slider);
    return true;
}

bool FieldBuilder::createDistanceJoint(XQJointData& joint, const JointEnd& start, const JointEnd& end) {
    if (!start.hasPoint() || !end.hasPoint()) return false;
    const bool isAnimals = start.isAnimal() && end.isAnimal();
    if (isAnimals)
        cast.animal->setupJointDistanceInfo(start.actor->getBodyID(), end.actor->getBodyID(), &joint);

    xqSpringData spring{joint.getLength() / kPixelsPerMetre, joint.getFrequencyHz(), joint.getDampingRatio(),
                        joint.getCollideConnected()};
    if (isAnimals) spring.dampingRatio /= cast.animalScale;
    if (start.isHunter() && end.isHunter()) spring = {0, 20, 10, joint.getCollideConnected()};
    XQBox2dUtils::createDistanceJoint(start.actor->getBody(), end.actor->getBody(), start.getWorldPoint(),
                                      end.getWorldPoint(), spring);
    return true;
}
