/*
 * Starting sets the clock to zero; steps after the first move it on, and each one shows the result
 * and has the node stop the action once it is over.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

Action::Action(float seconds) : duration(std::max(seconds, 0.0F)) {}

void Action::start(Node* node) {
    target = node;
    elapsed = 0;
    hasStepped = false;
    onStart();
}

void Action::step(float seconds) {
    if (!target) return;
    // Keeps both alive to the end of the step, as what is shown may drop the last other reference.
    const Retained<Action> self = this;
    const Retained<Node> node = target;
    if (std::exchange(hasStepped, true)) elapsed += seconds;
    const bool isOver = advance();

    // A callback that ran the action anew has reset hasStepped.
    if (isOver && hasStepped) node->stopAction(this);
}

bool Action::advance() {
    const bool isOver = elapsed + kTolerance >= duration;
    show(isOver ? 1 : static_cast<float>(elapsed / duration));
    return isOver;
}

}  // namespace engine
