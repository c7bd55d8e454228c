/*
 * Shows a fixed picture and text on the standard card, which its check button closes but a tap
 * outside does not.
 */
#include "popups/PopupThemeUnlock.h"

#include "ui/ScreenParts.h"

bool PopupThemeUnlock::init() {
    if (!PopupBase::init()) return false;
    createCard();
    return true;
}

void PopupThemeUnlock::createElements() {
    setIsEnableBackgroundTouch(false);
    setupContent("popup_contentInfoThemeLock.png");
    addChild(ScreenParts::createText("popup_contentInfoThemeLock_txt.png", ScreenParts::fromCentre(0, -26)));
}
