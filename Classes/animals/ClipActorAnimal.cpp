// Setting the animal up, and what its tables say.
#include "animals/ClipActorAnimal.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "animals/ActorAnimalHead.h"
#include "animals/NamePattern.h"
#include "data/Progress.h"
#include "engine/core/Log.h"
#include "velmoraCppLibs/box2d/XQJointData.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr float kUsualRate = 60;
constexpr float kBrainStartDelay = 1;

}  // namespace

bool ClipActorAnimal::init(XQClipData* data, XQWorldLayer* layer) {
    // The layer must also be an AnimalField; if it isn't, the cast gives null and init fails
    // before the base class is set up. The field and the timers have to be in place before
    // initSetting, which uses both.
    field = dynamic_cast<AnimalField*>(layer);
    if (!field || !XQActorClip::init(data, layer)) return false;
    timers = layer->getWorldScheduler();
    initSetting();
    return true;
}

void ClipActorAnimal::initSetting() {
    const float leastIQ = traits.mind.leastIQ;
    // Rises in a straight line with the day: from a least of 0.5 it is 0.75 halfway to the last
    // level and 1 at it.
    IQFactor = (1 - leastIQ) / kLastLevel * field->getCurrentLevel() + leastIQ;
    // At a scale of 1.5 where the largest is 2, this is 0.5.
    growFactor = (field->getAnimalScale() - 1) / (field->getAnimalMaxScale() - 1);
    timers->scheduleOnce([this] { startBrain(); }, kBrainStartDelay);
}

void ClipActorAnimal::destroy() {
    headActor = nullptr;
    XQActorClip::destroy();
}

void ClipActorAnimal::addActor(XQActor* actor) {
    XQActorClip::addActor(actor);
    // Stays null if the matching part is of another class.
    if (isPart(*actor, "*HeadA1*")) headActor = dynamic_cast<ActorAnimalHead*>(actor);
}

bool ClipActorAnimal::isPart(const XQActor& actor, std::string_view pattern) {
    return actor.getBodyID().starts_with("animal") && matchesPattern(actor.getBodyID(), pattern);
}

void ClipActorAnimal::setupJointRevoluteAngle(const std::string& /*startID*/, const std::string& endID,
                                              engine::Vec2& limits) const {
    // Without a row the limits passed in are left as they are.
    if (const JointLimit* row = findRow(getJoints().limits, endID)) limits = {row->lower, row->upper};
}

void ClipActorAnimal::setupJointDistanceInfo(const std::string& /*startID*/, const std::string& endID,
                                             XQJointData* joint) const {
    const JointSpring* row = findRow(getJoints().springs, endID);
    if (!row) return;
    // A spring of no length draws the joint's two anchor points together.
    joint->setLength(0);
    joint->setFrequencyHz(row->frequencyHz);
    joint->setDampingRatio(row->dampingRatio);
    // A row can only forbid the collision; otherwise the joint's own setting stands.
    if (row->forbidsCollision) joint->setCollideConnected(false);
}

void ClipActorAnimal::setCurrentLabel(const std::string& label) {
    // Loading checks the clip for the labels that the tables list, so a label played and not listed
    // would go unchecked.
    if (std::ranges::find(traits.labels, label) == traits.labels.end()) {
        // Only logged: the label still plays.
        engine::logErrorOnce(
            fmt::format("The animal {} plays {}, which its tables do not list among its labels",
                        getClipData()->getID(), label));
    }
    getClipData()->setRate(getLabelRate(label));
    XQActorClip::setCurrentLabel(label);
}

float ClipActorAnimal::getLabelRate(const std::string& label) const {
    const LabelRate* row = findRow(traits.rates, label);
    if (!row) return kUsualRate;
    // The gain is rounded before it is added: 0.25 a level at level 30 is 7.5, which makes 60
    // frames a second 68.
    return row->framesPerSecond + std::lround(field->getCurrentLevel() * row->gainPerLevel);
}

// A travel of -100 with a growth of -40 gives -120 at a growth factor of 0.5. Once the hunt has
// failed, a row paced by ownScale gives -150 at a scale of 1.5 and ignores the growth. A label
// without a row keeps its plain travel at any size.
float ClipActorAnimal::getMoveValue(std::string_view label) const {
    const float travel = getClipData()->getTravel(label);
    const LabelMove* row = findRow(traits.moves, label);
    if (!row) return travel;
    if (row->victoryPace == VictoryPace::unchanged || !getHunter().isFailHunting)
        return travel + row->growth * growFactor;
    return travel *
           (row->victoryPace == VictoryPace::ownScale ? field->getAnimalScale() : field->getAnimalMaxScale());
}

// With base 10, span 5 and a factor of 0.5, this gives 13, while getIQFloat gives 12.
int ClipActorAnimal::getIQValue(int base, int span) const {
    return std::lround(base + span * IQFactor);
}

int ClipActorAnimal::getIQFloat(float base, float span) const {
    return static_cast<int>(base + span * IQFactor);
}

int ClipActorAnimal::getGrowValue(int base, int span) const {
    return std::lround(base + span * growFactor);
}

// The cast cuts towards zero, so -12.5 becomes -12, where getGrowValue gives -13.
int ClipActorAnimal::getGrowFloat(float base, float span) const {
    return static_cast<int>(base + span * growFactor);
}
