/*
 * Shows a weapon's picture as the face of a scaling card and marks the weapon's state with bubbles
 * on the card's toggle layer, which are added at once but leave by fading.
 */
#include "menus/WeaponContainer.h"

#include "ui/ScreenParts.h"
#include "velmoraCppLibs/display/XQAlignmentLayer.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

constexpr ScalingCard::Shape kShape{.disabledScale = 0.6F,
                                    .shadowAnchorY = 0.6F,
                                    .toggleLift = 5,
                                    .clickSides = 20,
                                    .clickBelow = 16,
                                    .clickAbove = 56};
constexpr float kBubbleFadeSeconds = 0.2F;

}  // namespace

bool WeaponContainer::init(const std::string& weaponID) {
    if (!ScalingCard::init(kShape, ScreenParts::getMenuColours().color5)) return false;
    XQSprite* picture = ScreenParts::createPicture("weapon_visual" + weaponID + ".png", {}, {0, 0});
    // The face takes the picture's own size, so cards may differ in size.
    setFace(picture, picture->getContentSize());
    return true;
}

engine::Node* WeaponContainer::addBubble(const std::string& file) {
    XQSprite* bubble = ScreenParts::createPicture(file, {}, {0, 0});
    addToggle(bubble);
    return bubble;
}

void WeaponContainer::fadeOutBubble() {
    for (engine::Node* bubble : getToggleLayer()->getChildren()) {
        XQDisplayUtils::effectFadeOut(bubble, kBubbleFadeSeconds);
        // Removing a bubble at once would change the list that this loop walks, so each goes when
        // its fade is over.
        XQScheduler::getInstance(bubble)->scheduleOnce([bubble] { bubble->removeFromParent(); },
                                                       kBubbleFadeSeconds);
    }
}
