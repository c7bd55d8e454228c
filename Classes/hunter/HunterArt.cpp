/*
 * Chooses between a part's ordinary and its larger picture by the scale of the clip, and makes the
 * sprite. Name and scale hang on the same test, a clip scale above 1, and have to change together
 * or a picture would get the other one's scale.
 */
#include "hunter/HunterArt.h"

#include "engine/core/Log.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

std::string getHunterArtName(std::string_view name, float clipScale) {
    return clipScale > 1 ? XQStringUtils::getReplaceString(name, "game_", "game@150x_") : std::string(name);
}

float getHunterArtScale(float clipScale) {
    return clipScale > 1 ? XQMathUtils::getTargetScale(1.5F, clipScale) : clipScale;
}

XQSprite* createHunterArt(std::string_view name, float clipScale) {
    XQSprite* sprite = XQSprite::create(getHunterArtName(name, clipScale));
    if (sprite) sprite->setScale(getHunterArtScale(clipScale));
    return sprite;
}

XQSprite* createHunterArtOfBody(const BodyTable& bodies, const std::string& bodyID, float clipScale) {
    const XQBodyData* record = findBodyData(bodies, bodyID);
    // A missing record and a missing picture both end as null here, so the record's anchor is read
    // only when a sprite proves that the record was found.
    XQSprite* sprite = record ? createHunterArt(record->getImagePath(), clipScale) : nullptr;
    if (sprite) sprite->setAnchor(record->getAnchorPoint());
    return sprite;
}

XQBodyData* findBodyData(const BodyTable& bodies, const std::string& bodyID) {
    XQBodyData* record = bodies.find(bodyID);
    if (!record) engine::logErrorOnce("There is no body record \"" + bodyID + "\"");
    return record;
}
