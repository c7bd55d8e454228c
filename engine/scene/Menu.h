// A layer whose MenuItem children are buttons. It claims and swallows only a touch on one of them.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    static Menu* create() { return engine::create<Menu>(); }
    bool init();

    bool getIsEnabled() const { return isEnabled; }
    void setEnabled(bool value) { isEnabled = value; }

    // The item under the finger; null between touches.
    MenuItem* getSelectedItem() const { return selectedItem; }

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    void onExit() override;

private:
    bool getIsShown() const;
    MenuItem* findItemAt(Vec2 location) const;
    void select(MenuItem* item);
    void stopTracking();

    Retained<MenuItem> selectedItem;
    const Touch* trackedTouch = nullptr;  // Only compared: the touch may have ended unseen.
    bool isEnabled = true;
};

}  // namespace engine
