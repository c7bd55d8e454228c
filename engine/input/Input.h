// Hands touches and keys to the listeners of the running scene, the topmost drawn first.
#pragma once

#include <map>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

class Input {
public:
    // The listener hears input at the node's place in the drawing order, visible or not, while the
    // node is in the running scene. Handlers may remove any listener or node.
    void addListener(Listener* listener, Node* node);
    void removeListener(Listener* listener);
    void removeListenersOf(const Node* node);
    void removeAllListeners();

    bool getIsDown(const Touch* touch) const;

    // For hosts and tests. Locations are in design points.
    void beginTouch(int id, Vec2 location);
    void moveTouch(int id, Vec2 location);
    void endTouch(int id, Vec2 location);
    void cancelTouch(int id);
    void cancelAllTouches();
    void releaseKey(Key key);

private:
    struct Finger {
        Touch touch;
        std::vector<Retained<TouchListener>> claimants;
        bool isSwallowed = false;
    };
    using SingleHandler = std::function<void(const Touch&)> TouchListener::*;
    using MultiHandler = std::function<void(Touches)> MultiTouchListener::*;

    static bool getIsListening(const Listener& listener);
    template <class Predicate>
    void removeListenersIf(Predicate isRemoved);
    template <class Kind>
    std::vector<Retained<Kind>> findFromTop() const;
    Finger* moveFinger(int id, Vec2 location);
    void tell(const Finger& finger, SingleHandler single, MultiHandler multi) const;

    std::vector<Retained<Listener>> listeners;
    std::map<int, Finger> fingers;
};

Input& input();

}  // namespace engine
