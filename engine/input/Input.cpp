/*
 * Turns each finger's begin, move, end and cancel into handler calls. findFromTop lists the
 * listeners of one kind in the reverse of drawing order; beginTouch records which of them claim
 * the touch, and tell brings later events to those claimants and, unless one swallowed it, to the
 * multi-touch listeners. Each handler call is guarded by getIsListening at that moment, since an
 * earlier handler may have removed or disabled the listener.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The reverse of drawing order, provided that getChildren is sorted by rising z-order: with
// children at -1, 0 and 2, the visits go 2, 0, the node itself, then -1. The second loop carries
// on where the first stopped.
template <class Visitor>
void visitFromTop(const Node& node, const Visitor& visitor) {
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) visitFromTop(**child, visitor);
    visitor(node);
    for (; child != children.rend(); ++child) visitFromTop(**child, visitor);
}

}  // namespace

void Input::addListener(Listener* listener, Node* node) {
    // A listener with a node is in the list already, so adding it again only moves it to the new
    // node.
    if (!listener->node) listeners.emplace_back(listener);
    listener->node = node;
}

void Input::removeListener(Listener* listener) {
    removeListenersIf([&](const Listener& other) { return &other == listener; });
}

void Input::removeListenersOf(const Node* node) {
    removeListenersIf([&](const Listener& listener) { return listener.node == node; });
}

void Input::removeAllListeners() {
    removeListenersIf([](const Listener&) { return true; });
}

template <class Predicate>
void Input::removeListenersIf(Predicate isRemoved) {
    std::erase_if(listeners, [&](Listener* listener) {
        if (!isRemoved(*listener)) return false;
        // A loop under way or a finger's claimants may still hold the listener; without a node,
        // getIsListening turns it down there.
        listener->node = nullptr;
        releaseLater(listener);
        return true;
    });
}

bool Input::getIsDown(const Touch* touch) const {
    return std::ranges::any_of(fingers, [&](const auto& entry) { return &entry.second.touch == touch; });
}

void Input::beginTouch(int id, Vec2 location) {
    // An id that is still down is cancelled first, so that the new touch starts with no claimants
    // of the old.
    cancelTouch(id);
    Finger& finger = fingers[id];
    finger.touch = {.id = id, .location = location, .previousLocation = location, .startLocation = location};
    for (const auto& listener : findFromTop<TouchListener>()) {
        if (!getIsListening(*listener) || !listener->onBegan || !listener->onBegan(finger.touch)) continue;
        finger.claimants.push_back(listener);
        finger.isSwallowed = listener->swallows;
        if (finger.isSwallowed) break;
    }
    tell(finger, nullptr, &MultiTouchListener::onBegan);
    drainReleasePool();
}

void Input::moveTouch(int id, Vec2 location) {
    if (const Finger* finger = moveFinger(id, location)) {
        tell(*finger, &TouchListener::onMoved, &MultiTouchListener::onMoved);
    }
    drainReleasePool();
}

void Input::endTouch(int id, Vec2 location) {
    if (const Finger* finger = moveFinger(id, location)) {
        tell(*finger, &TouchListener::onEnded, &MultiTouchListener::onEnded);
        // Erased only after the handlers have run, so getIsDown is still true inside them.
        fingers.erase(id);
    }
    drainReleasePool();
}

void Input::cancelTouch(int id) {
    const auto finger = fingers.find(id);
    if (finger == fingers.end()) return;
    tell(finger->second, &TouchListener::onCancelled, &MultiTouchListener::onCancelled);
    fingers.erase(id);
}

void Input::cancelAllTouches() {
    while (!fingers.empty()) cancelTouch(fingers.begin()->first);
}

void Input::releaseKey(Key key) {
    for (const auto& listener : findFromTop<KeyListener>()) {
        if (getIsListening(*listener) && listener->onReleased) listener->onReleased(key);
    }
    drainReleasePool();
}

bool Input::getIsListening(const Listener& listener) {
    return listener.isEnabled && listener.node && listener.node->getIsRunning() && !director().getIsFading();
}

// The result is a list of its own, so handlers may change the registered listeners while a caller
// walks it. Listeners on the same node keep the order of registration.
template <class Kind>
std::vector<Retained<Kind>> Input::findFromTop() const {
    std::vector<Retained<Kind>> candidates;
    for (Listener* listener : listeners) {
        if (auto* candidate = dynamic_cast<Kind*>(listener)) candidates.emplace_back(candidate);
    }
    const Scene* scene = director().getRunningScene();
    if (!scene || candidates.empty()) return {};

    std::vector<Retained<Kind>> ordered;
    visitFromTop(*scene, [&](const Node& node) {
        for (const auto& candidate : candidates) {
            if (candidate->node == &node) ordered.push_back(candidate);
        }
    });
    return ordered;
}

Input::Finger* Input::moveFinger(int id, Vec2 location) {
    const auto finger = fingers.find(id);
    if (finger == fingers.end()) return nullptr;
    Touch& touch = finger->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    return &finger->second;
}

// beginTouch passes no single handler, as it has already asked the TouchListeners itself.
void Input::tell(const Finger& finger, SingleHandler single, MultiHandler multi) const {
    for (TouchListener* listener : finger.claimants) {
        if (single && getIsListening(*listener) && listener->*single) (listener->*single)(finger.touch);
    }
    if (finger.isSwallowed) return;
    const Touch* const touches[] = {&finger.touch};
    for (MultiTouchListener* listener : findFromTop<MultiTouchListener>()) {
        if (getIsListening(*listener) && listener->*multi) (listener->*multi)(touches);
    }
}

Input& input() {
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static auto* global = new Input;
    return *global;
}

}  // namespace engine
