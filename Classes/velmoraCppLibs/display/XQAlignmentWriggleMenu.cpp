/*
 * Starts the spring effect on the pressed item once the base menu has accepted the touch. The base
 * runs the over callback first, which may disable the menu, hence the second check.
 */
#include "velmoraCppLibs/display/XQAlignmentWriggleMenu.h"

#include "velmoraCppLibs/display/XQDisplayUtils.h"

void XQAlignmentWriggleMenu::setWriggle(engine::Size size, float duration) {
    wriggleSize = size;
    wriggleDuration = duration;
}

bool XQAlignmentWriggleMenu::onTouchBegan(const engine::Touch& touch) {
    if (!XQAlignmentMenu::onTouchBegan(touch)) return false;
    if (getSelectedItem() && getIsEnabled()) {
        XQDisplayUtils::effectWriggle(getSelectedItem(), wriggleDuration, wriggleSize.width,
                                      wriggleSize.height);
    }
    return true;
}
