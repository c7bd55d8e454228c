/*
 * Starts the skin at half size and loops it up to full size and back once a second.
 */
#include "actors/ActorWeakPoint.h"

#include "engine/actions/Actions.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace act = engine::actions;

namespace {

constexpr float kSmallScale = 0.5F;
constexpr float kHalfPulseSeconds = 0.5F;

}  // namespace

void ActorWeakPoint::createSkin() {
    ActorBase::createSkin();
    XQSprite* skin = getActorSkin();
    if (!skin) return;

    skin->setScale(kSmallScale);
    // The counter is shared by all marks: the first is advanced by 0 seconds, the second by 0.5,
    // half a cycle, and the third by 0 again.
    engine::Action* pulse = skin->runAction(act::repeatForever(act::sequence({
        act::ease(engine::Ease::sineOut, act::scaleTo(kHalfPulseSeconds, 1)),
        act::ease(engine::Ease::sineIn, act::scaleTo(kHalfPulseSeconds, kSmallScale)),
    })));
    // Neighbours pulse in turn.
    XQActionUtils::elapseAction(pulse, static_cast<float>(_createOrder++ % 2) * kHalfPulseSeconds);
}
