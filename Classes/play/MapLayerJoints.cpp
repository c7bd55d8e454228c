// Joins the field's actors: the joints of a map record, and the springs by which a caught hunter hangs.
#include <cmath>

#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "animals/ClipActorAnimal.h"
#include "engine/core/Log.h"
#include "hunter/ClipActorHunter.h"
#include "play/MapLayer.h"
#include "play/MapRules.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/box2d/XQMapData.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

// An item and one of its keeping points, written "item.point" in a joint record.
struct MapLayer::JointEnd {
    // Null when no item of that name is found. The joint may then still be made to the world, if
    // this is its end and not its start.
    XQActor* actor = nullptr;
    std::string point;

    bool hasPoint() const { return actor && actor->hasKeepingPoint(point); }
    // Call it only after hasPoint() has said yes, as it uses the actor without a test.
    b2Vec2 getWorldPoint() const { return actor->getKeepingPointInBody(point); }
    b2Body* getBodyOr(b2Body* otherwise) const { return actor ? actor->getBody() : otherwise; }
    bool isAnimal() const { return actor && actor->getBodyID().starts_with("animal"); }
    bool isHunter() const { return actor && getIsHunterPart(actor->getBodyID()); }
};

namespace {

// Lower and upper angles in degrees, from the parts' unrotated art.
constexpr engine::Vec2 kFreeRange{-360, 360};

// In the degrees of the art, so that it can be compared with the anatomical ranges.
float getRotationOf(const XQActor& actor) {
    return toSkinRotation(actor.getBody()->GetAngle());
}

}  // namespace

// The field's actors must be in place already, as the ends are looked up by name. A joint that
// fails is logged and the rest are still made; types other than these three are passed over
// silently.
void MapLayer::createJoint(XQMapData* map) {
    for (XQJointData* joint : map->getJointDataVec()) {
        const std::string& type = joint->getJointType();
        if (type != "revolute" && type != "prismatic" && type != "distance") continue;

        const JointEnd start = findJointEnd(joint->getStartID());
        const JointEnd end = findJointEnd(joint->getEndID());
        bool isMade = false;
        // The start must be an item and must differ from the end. A missing end passes, because
        // hinges and sliders can be tied to the world's anchor.
        if (start.actor && start.actor != end.actor) {
            isMade = type == "revolute"    ? createRevoluteJoint(*joint, start, end)
                     : type == "prismatic" ? createPrismaticJoint(*joint, start, end)
                                           : createDistanceJoint(*joint, start, end);
        }
        if (!isMade)
            engine::logError("Cannot make the {} joint from {} to {}", type, joint->getStartID(),
                             joint->getEndID());
    }
}

MapLayer::JointEnd MapLayer::findJointEnd(const std::string& name) {
    // "rope.tip" gives the item "rope" and its point "tip". Without a stop, the whole name is the
    // item and the point stays empty.
    const std::size_t stop = name.find('.');
    return {getWorldActor(getSafeDisplayID(name.substr(0, stop))),
            stop == std::string::npos ? "" : name.substr(stop + 1)};
}

// The range that anatomy allows between two parts of one creature; nothing for any other two. A creature's
// record holds its limits, and an animal may still set its own.
std::optional<engine::Vec2> MapLayer::getAnatomicalRange(const XQJointData& joint, const JointEnd& start,
                                                         const JointEnd& end) const {
    engine::Vec2 range{joint.getLowerAngle(), joint.getUpperAngle()};
    if (start.isHunter() && end.isHunter()) return range;
    if (!start.isAnimal() || !end.isAnimal()) return std::nullopt;
    // The range goes in by reference: it enters with the record's limits and leaves with the
    // animal's own, if it sets them.
    clipAnimal->setupJointRevoluteAngle(start.actor->getBodyID(), end.actor->getBodyID(), range);
    return range;
}

bool MapLayer::createRevoluteJoint(const XQJointData& joint, const JointEnd& start, const JointEnd& end) {
    engine::Vec2 limits{joint.getLowerAngle(), joint.getUpperAngle()};
    bool isLimited = joint.getEnableLimit();
    // For two parts of one creature the anatomy overrules the record, including its switch for the
    // limit.
    if (const std::optional<engine::Vec2> range = getAnatomicalRange(joint, start, end)) {
        // Box2D measures from the pose in which the joint is made.
        const float pose =
            XQMathUtils::getDegreeUnder180(getRotationOf(*start.actor) - getRotationOf(*end.actor));
        // A range of -30 to 45 with the parts 10 degrees apart gives limits of -40 to 35, so the
        // creature can bend just as far whatever pose it was built in.
        limits = *range - engine::Vec2{pose, pose};
        // The range is compared before the pose is taken off; afterwards a free range would no
        // longer equal -360 to 360.
        isLimited = *range != kFreeRange;
    }
    // Two items with limits of exactly 0 and 0 are joined at the end item's centre of mass and
    // need no keeping point. Every other hinge, one to the world included, needs a point at its
    // start.
    const bool isWeld = end.actor && limits == engine::Vec2{0, 0};
    if (!isWeld && !start.hasPoint()) return false;

    b2RevoluteJointDef hinge;
    // Initialize() works out the local anchors and the reference angle from the bodies' present
    // poses, so both must stand in their places by now.
    hinge.Initialize(start.actor->getBody(), end.getBodyOr(worldAnchor),
                     isWeld ? end.actor->getBody()->GetWorldCenter() : start.getWorldPoint());
    hinge.collideConnected = joint.getCollideConnected();
    hinge.enableLimit = isLimited;
    hinge.lowerAngle = XQMathUtils::toRadians(limits.x);
    hinge.upperAngle = XQMathUtils::toRadians(limits.y);
    hinge.enableMotor = joint.getEnableMotor();
    hinge.maxMotorTorque = joint.getMaxMotorTorque();
    hinge.motorSpeed = joint.getMotorSpeed();
    getWorld()->CreateJoint(&hinge);

    // A weak point is drawn one step in front of the part that carries it.
    if (end.actor && end.actor->getBodyID().starts_with("guideWeak"))
        end.actor->reorder(getAnimalDepth(start.actor->getBodyID()) + 1);
    return true;
}

bool MapLayer::createPrismaticJoint(const XQJointData& joint, const JointEnd& start, const JointEnd& end) {
    // A reversed range makes no joint, and createJoint() logs the failure.
    if (joint.getLowerTranslation() > joint.getUpperTranslation()) return false;
    b2Body* body = start.actor->getBody();
    b2PrismaticJointDef slider;
    // The body slides along the horizontal axis, anchored at its own centre of mass, so the record
    // needs no keeping points.
    slider.Initialize(body, end.getBodyOr(worldAnchor), body->GetWorldCenter(), {1, 0});
    slider.enableLimit = joint.getEnableLimit();
    slider.lowerTranslation = joint.getLowerTranslation() / kPixelsPerMetre;
    slider.upperTranslation = joint.getUpperTranslation() / kPixelsPerMetre;
    slider.enableMotor = joint.getEnableMotor();
    slider.maxMotorForce = joint.getMaxMotorForce();
    slider.motorSpeed = joint.getMotorSpeed();
    getWorld()->CreateJoint(&slider);
    return true;
}

bool MapLayer::createDistanceJoint(XQJointData& joint, const JointEnd& start, const JointEnd& end) {
    // A spring needs a point at both ends, so it cannot be tied to the world as the other two
    // joints can.
    if (!start.hasPoint() || !end.hasPoint()) return false;
    const bool isAnimals = start.isAnimal() && end.isAnimal();
    // The animal may change the record itself, so this has to come before the spring reads its
    // values.
    if (isAnimals)
        clipAnimal->setupJointDistanceInfo(start.actor->getBodyID(), end.actor->getBodyID(), &joint);

    xqSpringData spring{joint.getLength() / kPixelsPerMetre, joint.getFrequencyHz(), joint.getDampingRatio(),
                        joint.getCollideConnected()};
    // Larger animals swing longer: a damping ratio of 0.6 becomes 0.3 at a scale of 2.
    if (isAnimals) spring.dampingRatio /= animalScale;
    // Between two of the hunter's parts the record's length, frequency and damping are all
    // replaced. With a length of 0 the two points are drawn onto each other.
    if (start.isHunter() && end.isHunter()) spring = {0, 20, 10, joint.getCollideConnected()};
    XQBox2dUtils::createDistanceJoint(start.actor->getBody(), end.actor->getBody(), start.getWorldPoint(),
                                      end.getWorldPoint(), spring);
    return true;
}

// The bird's catch and the cat's bite: the animal stops thinking and makes off with the dead hunter.
void MapLayer::carryOffHunter() {
    // Drawn just in front of the far jaw, he lies inside the mouth. His head hangs out of it.
    const int shift = getAnimalDepth(rules.jaws + "A2") - Depth::hunter;
    for (const auto& [name, part] : clipHunter->getActorMp()) {
        XQSprite* skin = part->getActorSkin();
        // Adding one shift to every part keeps their order among themselves: with a shift of 10,
        // parts at 32 and 34 go to 42 and 44.
        if (skin && name.starts_with("hunter") && !name.starts_with("hunterHead"))
            skin->reorderFromParent(skin->getZOrder() + shift);
    }
    // Two springs, one from each jaw, hold the trunk at two different spots. The one at the body
    // is undamped and swings; the one at the neck is damped.
    hangHunterFrom(rules.jaws + "A1", "hunterBodyA1", 0);
    hangHunterFrom(rules.jaws + "A2", "hunterNeckA1", 1);

    // The brain goes off first, so that it cannot choose a new action over the one queued here.
    // The old list is cleared before the carrying off is queued to follow the label now playing.
    clipAnimal->setIsAutoBrain(false);
    clipAnimal->setFrameRepeat(0);
    clipAnimal->removeLabelList();
    queueCarryingOff(clipAnimal->getCurrentLabel());
    clipAnimal->bookLabelList();
}

// The spring holds the hunter's trunk at the spot where `gripPart` is.
void MapLayer::hangHunterFrom(const std::string& jawPart, std::string_view gripPart, float dampingRatio) {
    const JointEnd jaw{clipAnimal->getActor(jawPart), "mouth0"};
    const XQActor* trunk = clipHunter->getActor("hunterBodyA1");
    const XQActor* grip = clipHunter->getActor(gripPart);
    // Without the jaw's point or the grip, this spring is left out with a line in the log; the
    // other one and the carrying off still go ahead.
    if (!jaw.hasPoint() || !grip) {
        engine::logError("Cannot hang {} from {}.{}", gripPart, jawPart, jaw.point);
        return;
    }
    // The grip only lends the position of its centre of mass. The spring itself pulls on the
    // trunk, even when the grip is the neck.
    XQBox2dUtils::createDistanceJoint(jaw.actor->getBody(), trunk->getBody(), jaw.getWorldPoint(),
                                      grip->getBody()->GetWorldCenter(),
                                      {.frequencyHz = 20, .dampingRatio = dampingRatio});
}
