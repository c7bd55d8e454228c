/*
 * Drives a target that answers the hunter by stringing randomly chosen labels into plans. Each
 * second decide either stands over a fallen hunter or goes through meetHunter, which calls back
 * into the overrides here. Hits raise IQFactor, which shifts the odds of the rolls, while the
 * damage played so far speeds up the labels and the shock count sets how fast the target presses
 * in. When a plan runs out, onLabelListFinished fills the gap with a random idle. Loose parts hang
 * on attachedPartOffsets and are put back beside the trunk after the first play.
 */
#include "animals/ClipActorAnimalT0.h"

#include <algorithm>
#include <cmath>

#include "animals/ActorAnimalHead.h"
#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimalT0Camp.h"
#include "animals/Dice.h"
#include "engine/core/Log.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr const char* kTrunk = "animalT0BodyA1";
constexpr float kSecondsBetweenShakes = 2;
constexpr int kMostStrides = 5;

// Starting from zero, 29 hits bring IQFactor to its cap of 1.
constexpr float kIQPerHit = 0.035F;
constexpr float kMostRateBonus = 120;        // Frames a second...
constexpr float kDamageForMostBonus = 5000;  // ...reached at this much damage.
constexpr float kSwingPerMass = 0.7F;

// Tells whether the stroll was added, so that a caller can offer something else instead.
bool strollOn(Plan& plan, int percent) {
    if (!roll(percent)) return false;
    plan.addStroll(kMostStrides);
    return true;
}

// A stroll on an even chance, or else perhaps one of the defences.
void strollOrDefend(Plan& plan, std::initializer_list<std::string_view> defences) {
    if (!strollOn(plan, 50)) plan.addFirstRolled(50, defences);
}

}  // namespace

ClipActorAnimalT0* ClipActorAnimalT0::createForCamp(int campNumber, XQClipData* clipData,
                                                    XQWorldLayer* layer) {
    switch (campNumber) {
        case 1: return ClipActorAnimalT0Camp1::create(clipData, layer);
        case 2: return ClipActorAnimalT0Camp2::create(clipData, layer);
        case 3: return ClipActorAnimalT0Camp3::create(clipData, layer);
        case 4: return ClipActorAnimalT0Camp4::create(clipData, layer);
        default: return create(clipData, layer);
    }
}

// Weapons pass through the man who works the target.
void ClipActorAnimalT0::setupAnimal() {
    for (const auto& [bodyID, part] : getActorMp()) {
        if (bodyID.starts_with("animalT0Guy")) getDisableBodyUpdateIDVec().push_back(bodyID);
    }
}

void ClipActorAnimalT0::play(const std::string& label, int repeat, bool reverse) {
    // Has to be read before the base class starts the label, or the first play could not be told
    // from later ones.
    const bool wasPlayed = getIsPlayed();
    ClipActorAnimal::play(label, repeat, reverse);
    if (!wasPlayed) worldLayer->applySafeStepFunc([this] { reglueLooseParts(); });
}

// The first frame moves the trunk from where it was built, and leaves the loose parts behind.
void ClipActorAnimalT0::reglueLooseParts() {
    // Without loose parts the trunk is not looked up, so a target that needs none logs no error.
    const engine::Node* trunk = attachedPartOffsets.empty() ? nullptr : findTrunkSkin();
    if (!trunk) return;
    for (const auto& [bodyID, offset] : attachedPartOffsets) {
        const XQActor* part = getActor(bodyID);
        b2Body* body = part ? part->getBody() : nullptr;
        // Offsets are in the clip's units and Box2D works in metres, hence the conversion. The
        // angle is kept, so only the place is mended.
        if (body) body->SetTransform(toMetres(trunk->getPosition() + offset), body->GetAngle());
    }
}

const engine::Node* ClipActorAnimalT0::findTrunkSkin() const {
    const engine::Node* skin = getSprite(kTrunk);
    if (!skin) engine::logError("The training target has no part \"{}\"", kTrunk);
    return skin;
}

void ClipActorAnimalT0::applyAngularImpulse(b2Body* body, float duration, float factor) {
    // Held by its actor, which says whether the body is still there.
    const auto push = [part = engine::Retained<XQActor>(XQActor::fromBody(body))](float impulse) {
        if (part && part->getBody()) part->getBody()->ApplyAngularImpulse(impulse, true);
    };
    // The impulse climbs from 0 to its full value and is applied at each step of the tween, so the
    // body gathers speed instead of being jerked.
    getTimers().scheduleTween(push, duration, 0.0F, factor * getSwingImpulse(*body));
}

float ClipActorAnimalT0::getSwingImpulse(const b2Body& body) const {
    // Taking the mass into account lets light and heavy parts swing alike. A mass of 10 at scale
    // 0.5 gives 10 x 0.25 x 0.7 = 1.75.
    return body.GetMass() * getClipScale() * getClipScale() * kSwingPerMass;
}

// An impulse replaces the change of speed made by the base class, so the head's resistance to
// turning counts here.
void ClipActorAnimalT0::spinHead(float spin) {
    b2Body* head = headActor ? headActor->getBody() : nullptr;
    if (head) head->ApplyAngularImpulse(spin * getSwingImpulse(*head), true);
}

float ClipActorAnimalT0::getLabelRate(const std::string& label) const {
    const float rate = ClipActorAnimal::getLabelRate(label);
    if (label == AnimalLabel::shakeBody) return rate;
    // The bonus is 120 / 5000 = 0.024 frames a second for each point of damage: 1000 points give
    // 24, and from 5000 on it stays at 120. The body shake keeps its plain rate.
    return rate + std::min(std::round(kMostRateBonus / kDamageForMostBonus * field->getPlayedDamage()),
                           kMostRateBonus);
}

void ClipActorAnimalT0::onStarted() {
    if (isPlaying(AnimalLabel::shakeBody)) ++shakeBodyCount;
    ClipActorAnimal::onStarted();
}

void ClipActorAnimalT0::reactToHit() {
    IQFactor = std::min(IQFactor + kIQPerHit, 1.0F);
}

// Depends on shocks and not on time: up to 2 shocks give a step of 5, and 6 shocks give 9.
int ClipActorAnimalT0::getApproachStep() const {
    return std::max(getShockCount() - 2, 0) + 5;
}

// A shock undoes four quiet seconds at the present step, 20 at first and 36 after 6 shocks, so the
// balance holds as the target speeds up.
int ClipActorAnimalT0::getApproachSetback() const {
    return 4 * getApproachStep();
}

void ClipActorAnimalT0::decide() {
    if (getHunter().isDeath) return standOverHunter();
    meetHunter();
}

// The target never lashes out, and shakes its whole body for weapons in its head too.
bool ClipActorAnimalT0::lashesOut() const {
    return false;
}

void ClipActorAnimalT0::shakeHead() {
    shakeBody();
}

void ClipActorAnimalT0::standOverHunter() {
    // At a fitting distance nothing new is queued, and whatever is playing runs its course.
    if (isBesideFallenHunter()) return;
    Plan plan;
    if (isCrowdingFallenHunter()) {
        plan.addReversed(AnimalLabel::walking, rollBetween(0, 2));
    } else {
        plan.add(AnimalLabel::attack1);
    }
    if (!plan.addFirstRolled(50, {AnimalLabel::defense3, AnimalLabel::defense2}))
        plan.add(AnimalLabel::defense1);
    windDownWith(plan);
}

void ClipActorAnimalT0::closeIn() {
    Plan plan{AnimalLabel::attack1};
    // The second roll is made only when the first fails, so a plan holds the walk or the strike
    // but not both.
    if (roll(getIQValue(80, -60))) {
        plan.add(AnimalLabel::walking, rollBetween(0, kMostStrides - 1));
    } else if (roll(getIQValue(20, 60))) {
        plan.add(AnimalLabel::attack2);
    }
    plan.addFirstRolled(50, {AnimalLabel::defense3, AnimalLabel::defense1});
    interruptWith(plan);
}

// Two tries at 80 percent would give a stroll 96 times in 100. The strike or defence is considered
// only after both fail, and shakeWith then bars another shake for kSecondsBetweenShakes.
void ClipActorAnimalT0::shakeBody() {
    Plan plan;
    plan.add(AnimalLabel::shakeBody, rollBetween(1, 2));
    const int strollChance = getIQValue(80, -60);
    bool strolls = strollOn(plan, strollChance);
    if (!strolls) strolls = strollOn(plan, strollChance);  // A second chance at the same odds.
    if (!strolls) {
        if (isBattered() && roll(getIQValue(20, 60))) {
            plan.add(AnimalLabel::attack2);
        } else {
            plan.addFirstRolled(50, {AnimalLabel::defense1, AnimalLabel::defense2});
        }
    }
    if (roll(50)) plan.add(AnimalLabel::defense3);
    shakeWith(plan, kSecondsBetweenShakes);
}

// The plan has two parts: at most one direct reply to the aim, then a mixed tail of strolls and
// defences. It is followed and not forced in, so the label now playing may finish first.
void ClipActorAnimalT0::answerAim() {
    Plan plan;
    if (isBattered() && roll(getIQValue(40, 40))) {
        plan.add(AnimalLabel::attack2);
    } else if (roll(getIQValue(60, -20))) {
        plan.addStroll(kMostStrides);
    } else if (hasLungeRoom() && isBattered() && roll(getIQValue(40, 40))) {
        plan.add(AnimalLabel::attack1);
    } else {
        strollOn(plan, getIQValue(60, -20));
    }

    if (roll(50)) {
        strollOn(plan, 50);
        strollOrDefend(plan, {AnimalLabel::defense1});
        plan.add(AnimalLabel::defense2, rollBetween(0, 1));
    } else {
        if (roll(50)) plan.add(AnimalLabel::defense1);
        strollOrDefend(plan, {AnimalLabel::defense2});
        addStrikeIfBattered(plan);
        strollOn(plan, 50);
        plan.add(AnimalLabel::defense3);
    }
    follow(plan);
}

void ClipActorAnimalT0::jostle() {
    Plan plan;
    // The room is checked before the roll, so a lunge that would end too close to the hunter is
    // left out.
    if (hasLungeRoom() && roll(getIQValue(20, 30))) plan.add(AnimalLabel::attack1);
    if (roll(50)) {
        addStrikeIfBattered(plan);
        strollOn(plan, 50);
        strollOrDefend(plan, {AnimalLabel::defense1, AnimalLabel::defense2});
        // This half ends in a strike even when the target is not battered; the other half strikes
        // only through addStrikeIfBattered.
        plan.add(AnimalLabel::attack2);
    } else {
        plan.add(AnimalLabel::defense3);
        strollOrDefend(plan, {AnimalLabel::defense1});
        addStrikeIfBattered(plan);
    }
    follow(plan);
}

// Both defences are sure to be in the idle plan, while the strolls and attacks are rolled anew
// each time, so one idle spell differs from the next. It repeats until another plan replaces it.
void ClipActorAnimalT0::onLabelListFinished() {
    Plan plan;
    strollOn(plan, 50);
    strollOn(plan, 50);
    plan.add(AnimalLabel::defense1);
    strollOn(plan, 50);
    plan.add(AnimalLabel::defense2);
    for (const char* attack : {AnimalLabel::attack1, AnimalLabel::attack2}) {
        if (roll(getIQValue(50, 40))) plan.add(attack);
        strollOn(plan, 50);
    }
    idleAtRandom(plan);
}

void ClipActorAnimalT0::addStrikeIfBattered(Plan& plan) const {
    if (isBattered() && roll(50)) plan.add(AnimalLabel::attack2);
}

bool ClipActorAnimalT0::hasLungeRoom() const {
    return hasRoomFor(getMoveValue(AnimalLabel::attack1), {10, 5});
}
