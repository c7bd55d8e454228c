/*
 * Holds the running actions in one list, steps those without a hold, and only afterwards drops the
 * ones that have lost their target.
 */
#include "engine/actions/ActionRunner.h"

namespace engine {

void ActionRunner::add(Action* action) {
    if (!std::exchange(action->isListed, true)) actions.emplace_back(action);
}

void ActionRunner::step(float seconds) {
    // Indexing up to a count taken beforehand stays valid when a step appends and the vector
    // reallocates.
    const std::size_t count = actions.size();
    for (std::size_t i = 0; i < count; ++i) {
        Action* action = actions[i];
        if (action->holds == 0) action->step(seconds);
    }
    sweep();
}

void ActionRunner::sweep() {
    std::erase_if(actions, [](Action* action) {
        if (action->getTarget()) return false;
        action->isListed = false;
        releaseLater(action);  // What its calls hold may start other actions as it goes.
        return true;
    });
}

ActionRunner& actionRunner() {
    static auto* global = new ActionRunner;
    return *global;
}

}  // namespace engine
