// The springs by which a caught hunter hangs from the animal's jaws.
#include "actors/ActorBase.h"
#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"
#include "engine/core/Log.h"
#include "hunter/ClipActorHunter.h"
#include "play/HitRules.h"
#include "play/MapLayer.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"

namespace {

constexpr std::string_view kMouth = "mouth0";  // The keeping point of each jaw part that holds him.

}  // namespace

// The bird's catch and the cat's bite: the animal stops thinking and makes off with the dead hunter.
void HitRules::carryOffHunter() {
    // Drawn just in front of the far jaw, he lies inside the mouth. His head hangs out of it.
    if (const auto* farJaw = dynamic_cast<const ActorBase*>(animal().getActor(species.jaws + "A2"))) {
        const int shift = farJaw->getRoles().depth - Depth::hunter;
        for (const auto& [name, part] : hunter().getActorMp()) {
            XQSprite* skin = part->getActorSkin();
            if (skin && name.starts_with("hunter") && !name.starts_with("hunterHead"))
                skin->reorderFromParent(skin->getZOrder() + shift);
        }
    }
    hangHunterFrom(species.jaws + "A1", "hunterBodyA1", 0);
    hangHunterFrom(species.jaws + "A2", "hunterNeckA1", 1);

    animal().setIsAutoBrain(false);
    animal().setFrameRepeat(0);
    animal().removeLabelList();
    if (species.queueCarryingOff) species.queueCarryingOff(animal(), animal().getCurrentLabel());
    animal().bookLabelList();
}

// The spring holds the hunter's trunk at the spot where `gripPart` is.
void HitRules::hangHunterFrom(const std::string& jawPart, std::string_view gripPart, float dampingRatio) {
    const XQActor* jaw = animal().getActor(jawPart);
    const XQActor* trunk = hunter().getActor("hunterBodyA1");
    const XQActor* grip = hunter().getActor(gripPart);
    if (!jaw || !jaw->hasKeepingPoint(kMouth) || !grip) {
        engine::logError("Cannot hang {} from {}.{}", gripPart, jawPart, kMouth);
        return;
    }
    XQBox2dUtils::createDistanceJoint(jaw->getBody(), trunk->getBody(), jaw->getKeepingPointInBody(kMouth),
                                      grip->getBody()->GetWorldCenter(),
                                      {.frequencyHz = 20, .dampingRatio = dampingRatio});
}
