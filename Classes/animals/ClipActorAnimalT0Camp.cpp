/*
 * Gives the training target the joints, sound and swings of one of four camps, all read from a
 * fixed table. The constructor picks the table row, and the instance keeps a reference to it for
 * the rest of its life. addActor notes the second head, setupAnimal loosens the hanging parts and
 * schedules the opening sound, and onStarted then pushes the heads as labels start.
 */
#include "animals/ClipActorAnimalT0Camp.h"

#include <algorithm>
#include <array>

#include "animals/ActorAnimalHead.h"
#include "animals/AnimalLabels.h"
#include "animals/NamePattern.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

struct ClipActorAnimalT0Camp::Build {
    struct Swing {
        std::vector<std::string_view> labels;
        float factor;
    };

    const char* appearanceSound;
    AnimalJoints joints;
    // A swing lasts some seconds, or a share of its label.
    float swingSeconds = 0;
    // onStarted adds swingSeconds to swingShare times the label's duration, so a camp sets one and
    // leaves the other at zero: camp 4's share of 0.2 makes 0.3 seconds of a 1.5-second label.
    float swingShare = 0;
    std::vector<Swing> swings;
};

namespace {

constexpr std::string_view kLooseParts = "*Head*|*Horn*";
constexpr float kAppearanceDelay = 0.1F;
constexpr float kAppearanceVolume = 0.7F;

constexpr float kShakeShare = 0.5F;
constexpr float kShakeFactor = 20;
constexpr float kSecondHeadShakeFactor = 5;

const ClipActorAnimalT0Camp::Build& getBuild(int campNumber) {
    constexpr JointLimit kRigidHorns{"*Horn*", 0, 0};
    // The barrow's record leaves its joints free for the clip; in the round they keep the usual range.
    constexpr JointLimit kOtherJoints{"*", -45, 45};
    static const std::array<ClipActorAnimalT0Camp::Build, 4> builds{{
        {.appearanceSound = "animalT0_camp1.wav",
         .joints = {{{"*BodyA1", -30, 30}, kRigidHorns, kOtherJoints}, {{"*", 25, 1}}},
         .swingSeconds = 0.2F,
         .swings = {{{AnimalLabel::defense1}, -20},
                    {{AnimalLabel::defense2, AnimalLabel::defense3, AnimalLabel::attack2}, 20},
                    {{AnimalLabel::attack1}, 15}}},
        {.appearanceSound = "animalT0_camp2.wav",
         .joints = {{{"*BodyA1", -60, 50}, kRigidHorns, kOtherJoints}, {{"*", 20, 1, true}}},
         .swingSeconds = 0.1F,
         .swings = {{{AnimalLabel::defense1}, -15},
                    {{AnimalLabel::defense2, AnimalLabel::defense3}, 15},
                    {{AnimalLabel::attack1}, 20},
                    {{AnimalLabel::attack2}, 10}}},
        {.appearanceSound = "animalT0_camp3.wav",
         .joints = {{{"*BodyA1", -90, 30}, kRigidHorns, kOtherJoints}, {{"*", 25, 1}}},
         .swingSeconds = 0.2F,
         .swings = {{{AnimalLabel::defense1, AnimalLabel::defense2, AnimalLabel::defense3,
                      AnimalLabel::attack1, AnimalLabel::attack2},
                     20}}},
        {.appearanceSound = "animalT0_camp4.wav",
         .joints = {{{"*BodyA1", -20, 90}, {"*HeadA2", -40, 30}, kRigidHorns, kOtherJoints},
                    {{"*HeadA2", 20, 1}, {"*", 30, 1}}},
         .swingShare = 0.2F,
         .swings = {{{AnimalLabel::defense1, AnimalLabel::defense2, AnimalLabel::defense3,
                      AnimalLabel::attack2},
                     -20},
                    {{AnimalLabel::attack1}, 15}}},
    }};
    // Camp numbers start at 1, so camp 4 reads index 3; 0 or 5 makes at() throw std::out_of_range.
    // The array is static, which keeps the returned reference valid after the call.
    return builds.at(campNumber - 1);
}

// The first swing of the label, or null.
const ClipActorAnimalT0Camp::Build::Swing* findSwing(const ClipActorAnimalT0Camp::Build& build,
                                                     std::string_view label) {
    const auto found = std::ranges::find_if(build.swings, [label](const auto& swing) {
        return std::ranges::find(swing.labels, label) != swing.labels.end();
    });
    return found == build.swings.end() ? nullptr : &*found;
}

}  // namespace

ClipActorAnimalT0Camp::ClipActorAnimalT0Camp(int campNumber) : build(getBuild(campNumber)) {}

const AnimalJoints& ClipActorAnimalT0Camp::getJoints() const {
    return build.joints;
}

void ClipActorAnimalT0Camp::destroy() {
    // Dropped before the base tears down, so no stale second head can be reached through it.
    secondHeadActor = nullptr;
    ClipActorAnimalT0::destroy();
}

void ClipActorAnimalT0Camp::addActor(XQActor* actor) {
    ClipActorAnimalT0::addActor(actor);
    // Camps without such a part leave the pointer null, which swing() accepts; a later match
    // replaces an earlier one.
    if (isPart(*actor, "*HeadA2*")) secondHeadActor = actor;
}

void ClipActorAnimalT0Camp::setupAnimal() {
    ClipActorAnimalT0::setupAnimal();
    loosenParts(kLooseParts);
    // Offsets are measured from the trunk, so without one none are stored. A trunk at (100, 50)
    // and a horn at (130, 90) give (30, 40).
    if (const engine::Node* trunk = findTrunkSkin()) {
        for (const auto& [bodyID, skin] : getSpriteMp()) {
            if (matchesPattern(bodyID, kLooseParts))
                attachedPartOffsets[bodyID] = skin->getPosition() - trunk->getPosition();
        }
    }
    // The lambda copies the pointer to the file name, a string literal, and not this, so it needs
    // nothing from the animal when it runs.
    const auto announce = [sound = build.appearanceSound] {
        XQAudio::getInstance()->playFX(sound, kAppearanceVolume);
    };
    getTimers().scheduleOnce(announce, kAppearanceDelay);
}

void ClipActorAnimalT0Camp::onStarted() {
    ClipActorAnimalT0::onStarted();
    const float duration = getCurrentDuration();
    if (isPlaying(AnimalLabel::shakeBody)) {
        // Odd shake counts push one way and even ones the other: count 1 gives the first head 20
        // and the second 5, count 2 gives -20 and -5.
        const float direction = shakeBodyCount % 2 == 1 ? 1 : -1;
        swing(headActor, kShakeShare * duration, kShakeFactor * direction);
        swing(secondHeadActor, kShakeShare * duration, kSecondHeadShakeFactor * direction);
    } else if (const auto* row = findSwing(build, getCurrentLabel())) {
        swing(headActor, build.swingSeconds + build.swingShare * duration, row->factor);
    }
}

void ClipActorAnimalT0Camp::swing(const XQActor* head, float duration, float factor) {
    if (head && head->getBody()) applyAngularImpulse(head->getBody(), duration, factor);
}
