#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

bool XQPassiveScheduler::init() {
    privateClock = std::make_unique<engine::Scheduler>();
    return XQScheduler::init();
}

void XQPassiveScheduler::update(float step) {
    const engine::Retained<XQPassiveScheduler> self = this;  // A task may drop the owner's hold.
    privateClock->step(step);
}
