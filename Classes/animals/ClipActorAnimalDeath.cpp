// Being hit, and dying: the head end goes limp and is thrown about, and then the body collapses.
#include "animals/ActorAnimalHead.h"
#include "animals/ClipActorAnimal.h"
#include "animals/NamePattern.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr int kScreamCount = 2;
constexpr float kScreamDelay = 0.1F;
constexpr float kScreamCooldown = 0.2F;
constexpr float kSpinDownSeconds = 1;

}  // namespace

// A shock is noted twice: isShock lasts until the next brain tick, which turns it into a setback,
// while shockCount keeps growing and feeds isBattered.
void ClipActorAnimal::animateDamage(engine::Vec2 /*point*/, bool shock) {
    if (isDeath) return;
    if (shock) {
        isShock = true;
        ++shockCount;
    }
    reactToHit();
    if (headActor) headActor->animateShock();

    const auto scream = [&voice = traits.voice] {
        XQAudio::getInstance()->playFXRendom(voice.screamFormat, kScreamCount, voice.screamVolume,
                                             kScreamCooldown);
    };
    timers->scheduleOnce(scream, kScreamDelay);
}

void ClipActorAnimal::animateDeath(engine::Vec2 /*point*/) {
    if (isDeath) return;
    isDeath = true;
    ++shockCount;
    if (headActor) headActor->animateFaint();
    timers->unschedule(getBrainKey());
    isAutoBrain = false;
    // Box2D does not let bodies be changed in the middle of a step, and a hit may arrive in one,
    // so the loosening waits for a moment between steps.
    worldLayer->applySafeStepFunc([this] { goLimp(); });
}

// Two timelines start together. The head spin climbs from 0 to headSpin during spinUpTime, then
// the cry sounds and the spin dies away within a second; the collapse comes at collapseDelay,
// whether or not the spin is over.
void ClipActorAnimal::goLimp() {
    const AnimalDeath& death = traits.death;
    loosenParts(death.limpParts);

    const auto spin = [this](float value) { spinHead(value); };
    const auto cryOut = [this, spin] {
        XQAudio::getInstance()->playFX(traits.voice.deathCry);
        timers->scheduleTween(spin, kSpinDownSeconds, traits.death.headSpin, 0.0F);
    };
    timers->scheduleTween(spin, death.spinUpTime, 0.0F, death.headSpin);
    timers->scheduleOnce(cryOut, death.spinUpTime);
    startDeathThroes();
    timers->scheduleOnce([this] { collapse(); }, death.collapseDelay);
}

void ClipActorAnimal::collapse() {
    // Moves and effects booked in the slots would otherwise go on shifting the clip after it has
    // collapsed.
    for (const char* key : kSlotKeys) timers->unschedule(key);
    stopAndApplyMomentum(traits.death.momentum);
}

void ClipActorAnimal::loosenParts(std::string_view pattern) {
    for (const auto& [bodyID, part] : getActorMp()) {
        if (matchesPattern(bodyID, pattern)) detachActorInClip(bodyID);
    }
}

void ClipActorAnimal::spinHead(float spin) {
    spinPart(headActor, spin);
}

void ClipActorAnimal::spinPart(const XQActor* part, float spin) const {
    b2Body* body = part ? part->getBody() : nullptr;
    // The spin is added to the present speed at every step of the tween, so it builds up. At scale
    // 2 a spin of 4 adds 2, which makes a larger animal whirl less.
    if (body) body->SetAngularVelocity(body->GetAngularVelocity() + spin / field->getAnimalScale());
}
