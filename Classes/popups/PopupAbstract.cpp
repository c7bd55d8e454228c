/*
 * Closes a popup on a tap outside its background, with one callback before the hiding starts and
 * one handed to the scene director.
 */
#include "popups/PopupAbstract.h"

#include "velmoraCppLibs/scene/XQSceneDirector.h"

namespace {

constexpr float kShortestDrag = 40;  // Points; anything less is a tap.

}  // namespace

bool PopupAbstract::init() {
    if (!XQLayer::init()) return false;
    setEnableBackScene(true);
    setEnableSingleTouch(true);
    return true;
}

void PopupAbstract::closePopup() {
    if (closeBeforeCallback) closeBeforeCallback();
    XQSceneDirector::getFinalInstance()->hidePopupTween(closedCallback);
}

void PopupAbstract::onTouchEnded(const engine::Touch& touch) {
    if (!getIsCurrentSingleTouch(touch) || !isEnableBackgroundTouch || !background) return;
    // Measured from where the finger went down, so a drag of 40 points or more that ends outside
    // closes nothing.
    const bool isTap = (touch.location - touch.startLocation).length() < kShortestDrag;
    if (isTap && !background->getBoundingBox().contains(touch.location)) closePopup();
}
