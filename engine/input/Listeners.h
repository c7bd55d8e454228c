// The three kinds of input listener. Fill in the handlers, then give one to input().addListener.
#pragma once

#include <functional>
#include <span>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

enum class Key { escape = 6, backspace = 7 };

class Listener : public Object {
public:
    bool getIsEnabled() const { return isEnabled; }
    void setEnabled(bool value) { isEnabled = value; }

private:
    friend class Input;

    Node* node = nullptr;  // Null unless registered.
    bool isEnabled = true;
};

// Hears touches one by one, and follows those that onBegan claims by returning true.
class TouchListener : public Listener {
public:
    static TouchListener* create() { return engine::create<TouchListener>(); }

    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallows = false;  // No listener below hears a touch that this one claims.
};

using Touches = std::span<const Touch* const>;

// Hears every touch that no TouchListener has swallowed.
class MultiTouchListener : public Listener {
public:
    static MultiTouchListener* create() { return engine::create<MultiTouchListener>(); }

    std::function<void(Touches)> onBegan;
    std::function<void(Touches)> onMoved;
    std::function<void(Touches)> onEnded;
    std::function<void(Touches)> onCancelled;
};

class KeyListener : public Listener {
public:
    static KeyListener* create() { return engine::create<KeyListener>(); }

    std::function<void(Key)> onReleased;
};

}  // namespace engine
