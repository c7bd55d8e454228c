// The hunter's footsteps, and the cancelling of all that a stride has still to do.
#pragma once

class XQScheduler;
class XQSpriteClip;

// The purposes of a stride's timers, which follow the clip's address in their keys.
struct StrideTimer {
    static constexpr const char* move = "::action1";
    static constexpr const char* dust = "::effect1";
    static constexpr const char* firstSound = "::sound1";
    static constexpr const char* secondSound = "::sound2";
};

void playFootstep();
// The two steps of the walking label that has just started.
void scheduleWalkingFootsteps(const XQSpriteClip& clip, XQScheduler* scheduler);
void cancelStride(const XQSpriteClip& clip, XQScheduler* scheduler);
