// Steps every running action once a tick, in the order in which they were started.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class ActionRunner {
public:
    void add(Action* action);

    // Actions that start during a step wait for the next.
    void step(float seconds);

    // Lets go of the actions that have ended.
    void sweep();

private:
    std::vector<Retained<Action>> actions;
};

ActionRunner& actionRunner();

}  // namespace engine
