/*
 * Shows a hunted animal from the data of its species: the figure says which parts carry an eye,
 * which gestures play on selection and which sounds go with a label. Parts are built through
 * addPart, which wraps an eyed part so that the eye travels with it. Starting a label plays or
 * schedules its sounds.
 */
#include "animals/ClipSpriteAnimalTheme.h"

#include "animals/AnimalEye.h"
#include "animals/AnimalLabels.h"
#include "animals/NamePattern.h"
#include "animals/Species.h"
#include "engine/core/Log.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQDisplayData.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

ClipSpriteAnimalTheme::ClipSpriteAnimalTheme(int theme) : ClipSpriteAnimalTheme(getSpeciesOfTheme(theme)) {}

// Keeps a reference to the species' figure, so that record must outlive the view. The head's name
// is built from the member animal, which therefore has to stay declared before it.
ClipSpriteAnimalTheme::ClipSpriteAnimalTheme(const Species& species)
    : ClipSpriteAnimal(species.shadow),
      animal(species.animal),
      figure(species.figure),
      headName(animal + "HeadA1") {}

void ClipSpriteAnimalTheme::assembleSkin(int z) {
    assembleItems(animal, headName, z);
}

void ClipSpriteAnimalTheme::addPart(const XQDisplayData& item, const XQBodyData& body, int z) {
    XQSprite* picture = createPicture(item, body);
    if (!matchesPattern(item.getBodyID(), figure.eyedParts))
        return placePart(picture, item, item.getBodyID(), z);

    // The named sprite is an empty holder with the picture as its child. The eye becomes a second
    // child, added after the picture, and both follow whatever the clip does to the holder.
    XQSprite* head = XQSprite::create();
    head->addChild(picture);
    placePart(head, item, item.getBodyID(), z);
    addEye(*head, body);
}

void ClipSpriteAnimalTheme::addEye(XQSprite& head, const XQBodyData& body) {
    const auto point = body.getJointPointMp().find("eye");
    if (point == body.getJointPointMp().end())
        return engine::logError("\"{}\" has no point \"eye\"", body.getBodyID());
    eyeSprite = AnimalEye::createSprite(EyeArt::plain);
    if (!eyeSprite) return;

    eyeSprite->setPosition(point->second);
    eyeSprite->setFlippedX(getIsClipFlipX());
    head.addChild(eyeSprite);
    // Starts the blinking partway through, so figures with different phases don't blink in step.
    XQActionUtils::elapseAction(eyeSprite->runAction(AnimalEye::createBlinking(EyeArt::plain)),
                                figure.blinkPhase);
}

void ClipSpriteAnimalTheme::updateSprite() {
    ClipSpriteAnimal::updateSprite();
    placeBubble(headName);
}

void ClipSpriteAnimalTheme::animateSelecting() {
    removeLabelList();
    for (const auto& gesture : figure.selection) addLabel(gesture.label, gesture.repeat);
    addLabel(AnimalLabel::base, kForever);
    playLabelList();
}

void ClipSpriteAnimalTheme::onStarted() {
    // Goes on after a match, so one label can set off several sounds.
    for (const auto& sound : figure.sounds) {
        if (!matchesPattern(getCurrentLabel(), sound.pattern)) continue;
        const auto playSound = [&sound] { XQAudio::getInstance()->playFX(sound.file, sound.volume); };
        if (sound.when == 0) {
            playSound();
        } else {
            // The time is a fraction of the label: 0.25 of a 2 second label waits 0.5 seconds. The
            // callback holds a reference to the figure's row, not a copy.
            XQScheduler::getInstance(getClipNode())
                ->scheduleOnce(playSound, sound.when * getCurrentDuration(), sound.key);
        }
    }
}
