/*
 * Builds an animal's view from its assemble record and keeps the parts that the clip's frames
 * don't place. Assembly turns each item into a sprite under the clip's node and then notes how far
 * the bubble stands from the head. The subclasses decide in addPart how a body becomes sprites,
 * and their updateSprite calls placeBubble, which puts the noted offset back onto the moving head.
 * Assembly therefore has to come before the bubble can be shown.
 */
#include "animals/ClipSpriteAnimal.h"

#include "actors/PartKind.h"
#include "animals/Species.h"
#include "data/GameTables.h"
#include "engine/core/Log.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQMapData.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"

namespace {

constexpr const char* kBubble = "bubble";
constexpr float kRate = 60;
constexpr float kBubbleFadeSeconds = 0.5F;

constexpr int kLastCamp = 4;

}  // namespace

int ClipSpriteAnimal::getShownCampNumber(const std::vector<int>& campOrder) {
    const int camp = campOrder.empty() ? 0 : campOrder.front();
    // An order that begins 2, 1 gives 2; one that begins with 7 gives 4, and an empty one counts
    // as 0 and gives 4 too.
    return camp >= 1 && camp < kLastCamp ? camp : kLastCamp;
}

ClipSpriteAnimal* ClipSpriteAnimal::createForTheme(int theme, engine::Node* parent, const AnimalLook& look) {
    const Species* species = findSpeciesOfTheme(theme);
    if (!species) return nullptr;
    return species->createView(look.tables.getClipDataMp().find(species->animal), parent, look);
}

bool ClipSpriteAnimal::init(XQClipData* data, engine::Node* node, GameTables& records) {
    // Kept before the base initialises, because assembleItems and createForTheme's callers rely on
    // the view having its tables as soon as it is assembled; the pointer is null until here.
    tables = &records;
    return ClipSpriteBase::init(data, node);
}

void ClipSpriteAnimal::assembleItems(const std::string& recordName, const std::string& headName, int z) {
    const XQMapData* record = tables->getAssembleDataMp().find(recordName);
    if (!record) return engine::logError("There is no assemble record \"{}\"", recordName);

    for (const auto& item : record->getDisplayDataVec()) {
        // A number of the round, such as the room that a camp gives, is no part of the figure.
        if (getPartKind(item->getBodyID()) == PartKind::rule) continue;
        // Tested ahead of the body lookup, so a bubble needs no body record. A prefix is enough,
        // and the sprite is stored as plain "bubble" whatever follows it in the ID.
        if (item->getBodyID().starts_with(kBubble)) {
            addBubble(*item, z);
        } else if (const XQBodyData* body = tables->getBodyDataMp().find(item->getBodyID())) {
            addPart(*item, *body, z);
        } else {
            engine::logError("There is no body record \"{}\"", item->getBodyID());
        }
    }
    // Waits for the end of the loop, as the record may list the bubble before the head and both
    // must stand in place to be measured.
    noteOffset(kBubble, headName);
}

XQSprite* ClipSpriteAnimal::createPicture(const XQDisplayData& item, const XQBodyData& body) const {
    XQSprite* picture = XQSprite::create(item.getImagePath());
    if (!picture) return nullptr;
    picture->setAnchor(body.getAnchorPoint());
    picture->setFlippedX(getIsClipFlipX());
    return picture;
}

void ClipSpriteAnimal::placePart(XQSprite* part, const XQDisplayData& item, const std::string& name, int z) {
    // Lets callers hand over the result of createPicture unchecked: a missing picture leaves the
    // part out.
    if (!part) return;
    part->setPosition(item.getPosition());
    part->setScale(getClipScale());
    getClipNode()->addChild(part, z);
    addSprite(part, name);
}

void ClipSpriteAnimal::addBubble(const XQDisplayData& item, int z) {
    XQSprite* bubble = XQSprite::create(item.getImagePath());
    if (!bubble) return;
    placePart(bubble, item, kBubble, z);
    // Overrides what placePart has just set: the bubble hangs by its corner and keeps its own
    // size, however small the clip is scaled.
    bubble->setAnchor({0, 0});
    bubble->setScale(1);
    bubble->setVisible(false);
}

void ClipSpriteAnimal::noteOffset(const std::string& name, const std::string& leaderName) {
    const XQSprite* follower = getSprite(name);
    const XQSprite* leader = getSprite(leaderName);
    if (!follower || !leader)
        return engine::logError("The animal's view has no \"{}\"", follower ? leaderName : name);
    // With the head at (10, 40) and the bubble at (35, 60) this keeps (25, 20).
    attachedPartOffsets[name] = follower->getPosition() - leader->getPosition();
}

void ClipSpriteAnimal::placeBubble(const std::string& headName) {
    XQSprite* bubble = getSprite(kBubble);
    const XQSprite* head = getSprite(headName);
    // A hidden bubble is not moved, so its position may be out of date until it is shown.
    if (bubble && head && bubble->getIsVisible())
        bubble->setPosition(head->getPosition() + attachedPartOffsets[kBubble]);
}

void ClipSpriteAnimal::showDamageBubble(int /*damage*/) {
    XQSprite* bubble = getSprite(kBubble);
    if (!bubble) return;
    bubble->setOpacity(0);
    bubble->setVisible(true);
    XQDisplayUtils::effectFadeIn(bubble, kBubbleFadeSeconds);
    // The bubble has to be visible by now, or placeBubble would pass it over and it would fade in
    // where it was last left.
    updateSprite();
}

void ClipSpriteAnimal::assembleShadow(int z, engine::Rgb colour) {
    shadowSprite = XQSprite::create(kAnimalShadowImage);
    if (!shadowSprite) return;
    shadowSprite->setFlippedX(getIsClipFlipX());
    shadowSprite->setColour(colour);
    shadowSprite->setAnchor(shadowShape.anchor);
    // A shape scale of (1.2, 0.5) in a clip scaled to 0.5 gives (0.6, 0.25).
    shadowSprite->setScale(shadowShape.scale.x * getClipScale(), shadowShape.scale.y * getClipScale());
    getClipNode()->addChild(shadowSprite, z);
    updateSprite();
}

// The animal in play shares the clip record, and leaves its own rates in it.
void ClipSpriteAnimal::setCurrentLabel(const std::string& label) {
    getClipData()->setRate(kRate);
    ClipSpriteBase::setCurrentLabel(label);
}

void ClipSpriteAnimal::pauseProcess() {
    // The blinking is an action on the eye itself, apart from the clip's frames, so it is paused
    // separately. Views that add no eye leave the pointer null.
    if (eyeSprite) eyeSprite->pause();
    ClipSpriteBase::pauseProcess();
}

void ClipSpriteAnimal::resumeProcess() {
    ClipSpriteBase::resumeProcess();
    if (eyeSprite) eyeSprite->resume();
}
