/*
 * Turns touches into presses of menu items. A touch is claimed only if it begins on a visible,
 * enabled item; from then on the selection follows the finger from item to item, or to none, and
 * lifting it activates the item selected last. The selection and the tracked touch are dropped
 * together when a press ends, is cancelled or the menu leaves the scene.
 */
#include "engine/scene/Menu.h"

#include "engine/input/Input.h"

namespace engine {

bool Menu::init() {
    cascadeOpacity();
    auto* listener = TouchListener::create();
    listener->swallows = true;
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    // The handlers hold a bare this, so the listener is registered under the menu, whose
    // destructor in Node removes it.
    input().addListener(listener, this);
    return Layer::init();
}

bool Menu::onTouchBegan(const Touch& touch) {
    // One finger at a time; but if the last one's end never came here, start afresh.
    if (trackedTouch != &touch && input().getIsDown(trackedTouch)) return false;
    stopTracking();
    if (!isEnabled || !getIsShown()) return false;

    select(findItemAt(touch.location));
    if (selectedItem) trackedTouch = &touch;
    return selectedItem != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (&touch == trackedTouch) select(findItemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (&touch != trackedTouch) return;
    // Taken before stopTracking clears it, and retained through the callback. An item that has
    // left this menu since it was selected is not activated.
    const Retained<MenuItem> pressed = selectedItem;
    stopTracking();
    if (pressed && isEnabled && pressed->getParent() == this) pressed->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (&touch == trackedTouch) stopTracking();
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

bool Menu::getIsShown() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->getIsVisible()) return false;
    }
    return true;
}

// Where the touch margins of two items overlap, the nearer item is meant.
MenuItem* Menu::findItemAt(Vec2 location) const {
    MenuItem* nearest = nullptr;
    float leastDistance = 0;
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->getIsVisible() || !item->getIsEnabled()) continue;
        const Rect box({}, item->getContentSize());
        if (!box.contains(item->toLocal(location))) continue;
        const float distance = (item->toWorld(box.centre()) - location).length();
        // On equal distances the later child wins, which is the one drawn on top.
        if (!nearest || distance <= leastDistance) {
            nearest = item;
            leastDistance = distance;
        }
    }
    return nearest;
}

void Menu::select(MenuItem* item) {
    if (selectedItem == item) return;
    if (selectedItem) selectedItem->setSelected(false);
    selectedItem = item;
    if (selectedItem) selectedItem->setSelected(true);
}

void Menu::stopTracking() {
    select(nullptr);
    trackedTouch = nullptr;
}

}  // namespace engine
