// A button that is also told, by an aligned menu, when the finger comes onto it and leaves it.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/MenuItem.h"

class XQMenuItemSprite : public engine::MenuItem {
public:
    using TouchCallback = std::function<void()>;

    static XQMenuItemSprite* create(engine::Node* normal, engine::Node* selected, Callback onActivated) {
        return create(normal, selected, nullptr, std::move(onActivated));
    }
    static XQMenuItemSprite* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                    Callback onActivated = {}) {
        return engine::create<XQMenuItemSprite>(normal, selected, disabled, std::move(onActivated));
    }

    // Every over call is followed by one out call: on leaving the item, on release or on cancel.
    const TouchCallback& getMenuOverCallback() const { return overCallback; }
    void setMenuOverCallback(TouchCallback callback) { overCallback = std::move(callback); }
    const TouchCallback& getMenuOutCallback() const { return outCallback; }
    void setMenuOutCallback(TouchCallback callback) { outCallback = std::move(callback); }

private:
    TouchCallback overCallback;
    TouchCallback outCallback;
};
