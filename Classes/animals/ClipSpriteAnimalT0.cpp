/*
 * Shows the training target, whose head and horns are carried by code while the clip moves the
 * body. Assembly detaches those parts from the clip and notes their offsets from the body; each
 * updateSprite then lets the base place the rest, turns and scales the offsets to follow the body,
 * and sets the bubble by the head last.
 */
#include "animals/ClipSpriteAnimalT0.h"

#include <array>

#include <fmt/core.h>

#include "animals/AnimalLabels.h"
#include "animals/NamePattern.h"
#include "animals/Species.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQDisplayData.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

const std::string kBody = "animalT0BodyA1";
const std::string kHead = "animalT0HeadA1";
constexpr std::string_view kHeldParts = "*Head*|*Horn*";

struct Voice {
    std::string_view pattern;
    const char* file;
};

constexpr std::array<Voice, 3> kVoices{{
    {AnimalLabel::defense1, "animalT0_voice2.wav"},
    {AnimalLabel::defense2, "animalT0_voice3.wav"},
    {AnimalLabel::defense3, "animalT0_voice1.wav"},
}};

}  // namespace

ClipSpriteAnimalT0* ClipSpriteAnimalT0::create(XQClipData* clipData, engine::Node* parent,
                                               const AnimalLook& look) {
    switch (look.camp) {
        case 1: return ClipSpriteAnimalT0Camp1::create(clipData, parent, look.tables);
        case 2: return ClipSpriteAnimalT0Camp2::create(clipData, parent, look.tables);
        case 3: return ClipSpriteAnimalT0Camp3::create(clipData, parent, look.tables);
        default: return ClipSpriteAnimalT0Camp4::create(clipData, parent, look.tables);
    }
}

ClipSpriteAnimalT0::ClipSpriteAnimalT0(int campNumber)
    : ClipSpriteAnimal(getSpeciesT0().getShadowShape(campNumber)), campNumber(campNumber) {}

void ClipSpriteAnimalT0::assembleSkin(int z) {
    // Camp 2 is built from the record "animalT0Camp2".
    assembleItems(fmt::format("animalT0Camp{}", campNumber), kHead, z);
    for (const auto& [name, sprite] : getSpriteMp()) {
        if (!matchesPattern(name, kHeldParts)) continue;
        // Once detached, the part is placed by holdOnBody alone; its offset is taken now, while it
        // still stands as assembled.
        detachSpriteInClip(name);
        noteOffset(name, kBody);
    }
}

// The frames know a part by its name without the camp's suffix.
void ClipSpriteAnimalT0::addPart(const XQDisplayData& item, const XQBodyData& body, int z) {
    // "animalT0HeadA1Camp2" becomes "animalT0HeadA1", the name that kHead looks up. An ID without
    // "Camp" is kept whole, since find then gives npos.
    const std::string& bodyID = item.getBodyID();
    placePart(createPicture(item, body), item, bodyID.substr(0, bodyID.find("Camp")), z);
}

void ClipSpriteAnimalT0::updateSprite() {
    ClipSpriteAnimal::updateSprite();
    for (const auto& [name, offset] : attachedPartOffsets) {
        // The map also holds the bubble's offset, which is measured from the head and must not be
        // applied to the body.
        if (matchesPattern(name, kHeldParts)) holdOnBody(name, offset);
    }
    // Comes after the loop, because the bubble follows the head that the loop has just moved.
    placeBubble(kHead);
}

void ClipSpriteAnimalT0::holdOnBody(const std::string& name, engine::Vec2 offset) {
    const XQSprite* body = getSprite(kBody);
    XQSprite* part = getSprite(name);
    if (!body || !part) return;
    const engine::Vec2 turned =
        XQMathUtils::getRotatePoint(offset, XQMathUtils::toRadians(-body->getRotation()));
    // With an unturned body at (100, 50) and a clip scale of 0.5, an offset of (20, 60) puts the
    // part at (110, 80).
    part->setPosition(body->getPosition() + turned * getClipScale());
    part->setRotation(body->getRotation());
}

void ClipSpriteAnimalT0::animateSelecting() {
    // Clears what was queued before, so the gesture starts at once and then settles into the base
    // label for good.
    removeLabelList();
    addLabel(AnimalLabel::defense3);
    addLabel(AnimalLabel::base, kForever);
    playLabelList();
}

void ClipSpriteAnimalT0::onStarted() {
    if (const Voice* voice = findRow(kVoices, getCurrentLabel()))
        XQAudio::getInstance()->playFX(voice->file, getFxVolume());
}
