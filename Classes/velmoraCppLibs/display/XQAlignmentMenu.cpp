/*
 * Puts a filter in front of the engine menu's touch handling and tells items when the finger comes
 * and goes. A touch must pass the refusal check before the engine menu picks an item, and overItem
 * then remembers whose out callback is due. Releasing on an item locks the menu for touchDelay
 * seconds.
 */
#include "velmoraCppLibs/display/XQAlignmentMenu.h"

#include "velmoraCppLibs/scheduler/XQScheduler.h"

bool XQAlignmentMenu::onTouchBegan(const engine::Touch& touch) {
    if (getIsRefusingTouches() || !engine::Menu::onTouchBegan(touch)) return false;
    selected = true;
    leaveOverItem();  // In case the end of the last touch was missed.
    enterSelectedItem();
    return true;
}

void XQAlignmentMenu::onTouchMoved(const engine::Touch& touch) {
    if (getIsRefusingTouches()) return;
    engine::Menu::onTouchMoved(touch);
    if (!getIsEnabled()) return;
    if (!overItem) {
        enterSelectedItem();
    } else if (overItem.get() != getSelectedItem()) {
        // Sliding straight from one item to another only leaves the old one here; the next move
        // finds overItem empty and enters the new one.
        leaveOverItem();
    }
}

void XQAlignmentMenu::onTouchEnded(const engine::Touch& touch) {
    if (getIsRefusingTouches()) return;
    if (!getIsEnabled()) {
        // A menu disabled in mid-touch takes the cancel path, so the out callback still comes and
        // selected is reset.
        onTouchCancelled(touch);
        return;
    }
    const engine::Retained<XQAlignmentMenu> self = this;  // The item's callback may remove the menu.
    if (getSelectedItem() && selected && touchDelay > 0) {
        // Locked before the item's callback can run, so a touch arriving meanwhile is refused.
        touchLocked = true;
        // Not scheduleOnce: a screen that stops the menu's actions would leave it deaf for good.
        XQScheduler::getInstance(this)->scheduleCount([this](unsigned) { touchLocked = false; }, touchDelay,
                                                      1);
    }
    leaveOverItem();
    engine::Menu::onTouchEnded(touch);
    selected = false;
}

void XQAlignmentMenu::onTouchCancelled(const engine::Touch& touch) {
    if (getIsRefusingTouches()) return;
    const engine::Retained<XQAlignmentMenu> self = this;
    leaveOverItem();
    engine::Menu::onTouchCancelled(touch);
    selected = false;
}

void XQAlignmentMenu::enterSelectedItem() {
    overItem = dynamic_cast<XQMenuItemSprite*>(getSelectedItem());
    if (overItem && overItem->getMenuOverCallback()) overItem->getMenuOverCallback()();
}

void XQAlignmentMenu::leaveOverItem() {
    // The field is emptied before the callback runs, so a nested call finds nothing due and the
    // out callback cannot come twice.
    const auto item = std::exchange(overItem, nullptr);
    if (item && item->getMenuOutCallback()) item->getMenuOutCallback()();
}
