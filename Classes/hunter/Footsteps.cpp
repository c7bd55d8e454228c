/*
 * Plays step sounds and keeps a stride's timers under keys made from its clip, so that
 * cancelStride can find them again.
 */
#include "hunter/Footsteps.h"

#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQSpriteClip.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

void playFootstep() {
    XQAudio::getInstance()->playFX("hunter_step1.wav", 0.43F, 0.05F);
}

void scheduleWalkingFootsteps(const XQSpriteClip& clip, XQScheduler* scheduler) {
    const float stride = clip.getCurrentDuration();
    // The two steps lie half a stride apart: a stride of 0.8 seconds sounds at 0.28 and 0.68.
    scheduler->scheduleOnce(playFootstep, stride * 0.35F, clip.getPointerWithString(StrideTimer::firstSound));
    scheduler->scheduleOnce(playFootstep, stride * 0.85F,
                            clip.getPointerWithString(StrideTimer::secondSound));
}

void cancelStride(const XQSpriteClip& clip, XQScheduler* scheduler) {
    for (const char* timer :
         {StrideTimer::move, StrideTimer::dust, StrideTimer::firstSound, StrideTimer::secondSound}) {
        scheduler->unschedule(clip.getPointerWithString(timer));
    }
}
