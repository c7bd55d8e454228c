// Carries out the table of label effects: moves, sounds, quakes, dust and the shaking off of weapons.
#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimal.h"
#include "animals/Dice.h"
#include "animals/NamePattern.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr float kQuakeSeconds = 0.6F;
constexpr int kGruntChance = 60;

// The most with which a shake throws a weapon, in metres and radians a second.
struct Fling {
    float sideways;
    float upwards;
    float spin;
};

constexpr Fling kHeadFling{4, 8, 10};
constexpr Fling kBodyFling{2, 6, 6};
constexpr float kLeastUpwards = 2;

// Up to 5 weapons lose one, 6 to 15 lose two and 16 or more lose three, so a heavily stuck animal
// needs several shakes.
int countWeaponsToShed(int stuck) {
    if (stuck > 15) return 3;
    return stuck > 5 ? 2 : 1;
}

}  // namespace

// The search does not stop at the first match: every row that fits the label and its direction
// books its cues.
void ClipActorAnimal::onStarted() {
    const auto direction = getIsReversePlay() ? cue::Played::reversed : cue::Played::forward;
    for (const auto& row : traits.labelCues) {
        if (!matchesPattern(getCurrentLabel(), row.pattern) ||
            (row.played != cue::Played::eitherWay && row.played != direction))
            continue;
        for (const auto& each : row.cues) book(each);
    }
}

// The move is settled as the label starts, even when it begins later.
void ClipActorAnimal::book(const cue::Cue& booked) {
    float move = 0;
    if (const auto* how = std::get_if<cue::Move>(&booked.effect)) {
        move = getMoveValue(getCurrentLabel());
        if (getIsReversePlay() && !how->isAlwaysForward) move = -move;
    }
    if (booked.when == 0) return perform(booked.effect, move);
    // The delay is a share of the label's length: 0.5 in a label of 2 seconds waits 1 second. The
    // cue is held by reference, so the table in traits must outlive the timer; the move is copied,
    // since another label may be playing by then.
    timers->scheduleOnce([this, &booked, move] { perform(booked.effect, move); },
                         booked.when * getCurrentDuration(), getSlotKey(booked.slot));
}

void ClipActorAnimal::perform(const cue::Effect& effect, float move) {
    if (const auto* how = std::get_if<cue::Move>(&effect)) {
        startMove(*how, move);
    } else if (const auto* sound = std::get_if<cue::Sound>(&effect)) {
        playSound(*sound);
    } else if (const auto* pick = std::get_if<cue::SoundIfStillPlaying>(&effect)) {
        // The label is looked at when the cue fires and not when it was booked, so the sound fits
        // what the animal is doing by then.
        playSound(matchesPattern(getCurrentLabel(), pick->label) ? pick->still : pick->otherwise);
    } else if (const auto* dust = std::get_if<cue::Dust>(&effect)) {
        field->effectGroundParticle(getPosition() + dust->offset, dust->scale, false);
    } else if (std::holds_alternative<cue::ShakeOff>(effect)) {
        shakeOffWeapons();
    } else {
        animateSteam();
    }
}

// The start point is read here, so a delayed move sets out from where the animal has got to. Only
// the horizontal position changes, and the tween takes how.share of the present label's length.
void ClipActorAnimal::startMove(const cue::Move& how, float move) {
    const engine::Vec2 from = getPosition();
    const float easeRate = getGrowFloat(how.easeRate.base, how.easeRate.span);
    timers->scheduleTween([this](engine::Vec2 point) { setPosition(point); },
                          how.share * getCurrentDuration(), from, from + engine::Vec2{move, 0}, how.ease,
                          easeRate, getSlotKey(how.slot));
}

void ClipActorAnimal::playSound(const cue::Sound& sound) {
    // A failed roll silences the sound and drops its quake as well; at 100 or more no roll is
    // made.
    if (sound.chance < 100 && !roll(sound.chance)) return;
    XQAudio::getInstance()->playFX(sound.file, sound.volume, traits.voice.cooldown);

    engine::Node* scenery = worldLayer->getParent();
    // The quake grows by a third of growFactor, and with growFactor at 0 it keeps the strength
    // given in the table.
    if (sound.quake > 0 && scenery)
        XQDisplayUtils::effectQuake(scenery, kQuakeSeconds, 0, (growFactor / 3 + 1) * sound.quake);
}

void ClipActorAnimal::shakeOffWeapons() {
    if (roll(kGruntChance)) playSound({traits.voice.shakeGrunt, rollWithin(0.3F, 0.8F)});

    const Fling& most = isPlaying(AnimalLabel::shakeHead) ? kHeadFling : kBodyFling;
    const int count = countWeaponsToShed(field->getAnimalBodyWeapon() + field->getAnimalHeadWeapon());
    // Each weapon gets its own throw: to either side, but upwards by at least kLeastUpwards, so
    // that it leaves the animal in an arc.
    for (int shed = 0; shed < count; ++shed) {
        const engine::Vec2 velocity{rollWithin(-most.sideways, most.sideways),
                                    rollWithin(kLeastUpwards, most.upwards)};
        field->shakeAndDropWeapon(velocity, rollWithin(-most.spin, most.spin));
    }
}
