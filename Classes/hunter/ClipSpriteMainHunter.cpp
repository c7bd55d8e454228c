/*
 * Makes the title hunter's parts straight from the picture names in the assemble record, rewritten
 * to suit the scale and the weapon; the base class's assembleParts calls it and places the
 * results.
 */
#include "hunter/ClipSpriteMainHunter.h"

#include "hunter/HunterArt.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQDisplayData.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr int kTitleCostume = 4;

}  // namespace

XQSprite* ClipSpriteMainHunter::createPart(const XQDisplayData& item, HunterPartKind kind) const {
    if (kind == HunterPartKind::fur) return XQSprite::create();

    std::string image = item.getImagePath();
    // Only a scale above 1 switches to the larger pictures; at exactly 1 the names stay.
    if (getClipScale() > 1) image = XQStringUtils::getReplaceString(image, "game_", "main@200x_");
    if (kind != HunterPartKind::weapon) {
        XQSprite* sprite = XQSprite::create(image);
        anchorForCostume(sprite, item.getBodyID(), kTitleCostume);
        return sprite;
    }

    // The record names the picture of weapon A1, so an ID of B2 puts "B2" in that place.
    XQSprite* weapon = XQSprite::create(XQStringUtils::getReplaceString(image, "A1", getWeaponID()));
    const XQBodyData* record = findBodyData(getBodies(), "weapon" + getWeaponID());
    if (weapon && record) weapon->setAnchor(record->getAnchorPoint());
    return weapon;
}
