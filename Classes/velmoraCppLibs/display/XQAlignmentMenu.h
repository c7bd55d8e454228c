// A menu that lays its items out, ignores double taps and tells its items when the finger is over them.
#pragma once

#include "engine/scene/Menu.h"
#include "velmoraCppLibs/display/XQAlignmentAbstact.h"
#include "velmoraCppLibs/display/XQMenuItemSprite.h"

class XQAlignmentMenu : public engine::Menu, public XQAlignmentAbstact {
public:
    static XQAlignmentMenu* create() { return engine::create<XQAlignmentMenu>(); }
    XQAlignmentMenu() : XQAlignmentAbstact(this) {}

    // Seconds for which the menu is deaf after a press; 0 for none.
    float getTouchDelay() const { return touchDelay; }
    void setTouchDelay(float seconds) { touchDelay = seconds; }
    // The present touch began on an item.
    bool getSelected() const { return selected; }
    // Lets every touch pass through, whatever pausing does to the menu's enabled state.
    bool getDirectDisabled() const { return directDisabled; }
    void setDirectDisabled(bool disabled) { directDisabled = disabled; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    bool getIsRefusingTouches() const { return directDisabled || touchLocked; }
    void enterSelectedItem();
    void leaveOverItem();

    float touchDelay = 0.2F;
    bool selected = false;
    bool directDisabled = false;
    bool touchLocked = false;
    engine::Retained<XQMenuItemSprite> overItem;  // Its out callback is still due.
};
