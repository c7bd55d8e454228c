// Something that a node does over time. Actions.h has the kinds; Node::runAction starts one.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace engine {

class Action : public Object {
public:
    explicit Action(float seconds);

    float getDuration() const { return duration; }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    // Null before the start, and once stopped or finished.
    Node* getTarget() const { return target; }

    // Advances a started action, also by hand and off the scene. The first step counts as 0.
    void step(float seconds);

    // For actions that are made of others.
    void start(Node* node);
    virtual void stop() { target = nullptr; }
    virtual void show(float progress) = 0;

protected:
    // Takes the values to start from.
    virtual void onStart() {}

    // Shows the action at `elapsed` and tells whether that is its end.
    virtual bool advance();

    // Seconds. Absorbs the rounding of float steps and of durations that are added up.
    static constexpr double kTolerance = 1e-5;

    double elapsed = 0;

private:
    friend class ActionRunner;
    friend class Node;

    Node* target = nullptr;
    float duration;
    int tag = kNoTag;
    unsigned char holds = 0;  // Bits of Hold.
    bool hasStepped = false;
    bool isListed = false;  // In the runner's list, which it leaves only between steps.
};

}  // namespace engine
