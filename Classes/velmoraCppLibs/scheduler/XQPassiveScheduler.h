// A keyed scheduler whose time passes only when its owner steps it, such as the physics world's.
#pragma once

#include "velmoraCppLibs/scheduler/XQScheduler.h"

class XQPassiveScheduler : public XQScheduler {
public:
    static XQPassiveScheduler* create() { return engine::create<XQPassiveScheduler>(); }
    bool init();

    // Fires every timer that falls due within the step, in seconds.
    void update(float step);
};
