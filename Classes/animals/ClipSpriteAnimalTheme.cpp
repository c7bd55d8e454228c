#include "animals/ClipSpriteAnimalTheme.h"

#include <array>
#include <vector>

#include "animals/AnimalEye.h"
#include "animals/AnimalLabels.h"
#include "animals/LabelCues.h"
#include "animals/NamePattern.h"
#include "animals/Species.h"
#include "engine/core/Log.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQDisplayData.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace {

// The keys of the delayed sounds' timers, each replacing what is pending under it. The steps of T1's
// gestures and of T2's "defense1" have one of their own, so a T2 "defense2" that follows does not cut
// the step short.
constexpr const char* kSound1 = "ClipActorAnimal_sound1";
constexpr const char* kSound2 = "ClipActorAnimal_sound2";
constexpr const char* kGestureStep = "ActorClipAnimal_sound2";

}  // namespace

struct ClipSpriteAnimalTheme::Figure {
    struct Gesture {
        const char* label;
        int repeat = 0;
    };

    // Every row that matches a label sounds.
    struct Sound {
        std::string_view pattern;
        const char* file;
        float volume = 1;
        float when = 0;  // Fraction of the label's duration; 0 is at once.
        const char* key = kSound1;
    };

    std::string name;
    std::string_view eyedParts;
    float blinkPhase = 0;  // Seconds, so that neighbours on the carousel do not blink in step.
    std::vector<Gesture> selection;
    std::vector<Sound> sounds;
};

namespace {

const ClipSpriteAnimalTheme::Figure& getFigure(int theme) {
    using cue::kStep;
    static const std::array<ClipSpriteAnimalTheme::Figure, 4> figures{{
        {.name = "animalT1",
         .eyedParts = "animalT1Head*",
         .selection = {{AnimalLabel::defense2}},
         .sounds = {{AnimalLabel::defense1, "animalT1_voice2.wav", 0.6F},
                    {AnimalLabel::defense1, kStep, 1, 0.75F, kGestureStep},
                    {AnimalLabel::defense2, "animalT1_voice3.wav", 0.8F},
                    {AnimalLabel::defense2, kStep, 1, 0.84F, kGestureStep}}},
        {.name = "animalT2",
         .eyedParts = "animalT2Head*",
         .blinkPhase = 1.3F,
         .selection = {{AnimalLabel::defense2}},
         .sounds = {{AnimalLabel::defense1, "animalT2_voice2.wav", 0.6F},
                    {AnimalLabel::defense1, kStep, 1, 0.75F, kGestureStep},
                    {AnimalLabel::defense2, "animalT2_voice3.wav", 0.8F, 0.1F},
                    {AnimalLabel::defense2, kStep, 1, 0.65F, kSound2}}},
        {.name = "animalT3",
         .eyedParts = "animalT3Head*",
         .blinkPhase = 2.5F,
         .selection = {{AnimalLabel::defense2Start},
                       {AnimalLabel::defense2Act, 2},
                       {AnimalLabel::defense2End}},
         .sounds = {{AnimalLabel::defense2Start, "animalT3_voice2.wav", 1, 0.5F},
                    {"defense2_act*|attack3_act*", "animalT3_voice3.wav", 1, 0.05F}}},
        {.name = "animalT4",
         .eyedParts = "animalT4HeadA1*",
         .blinkPhase = 0.2F,
         .selection = {{AnimalLabel::defense2}},
         .sounds = {{AnimalLabel::defense1, "animalT4_voice1.wav"},
                    {AnimalLabel::defense2, "animalT4_voice2.wav"},
                    {AnimalLabel::defense2, kStep, 0.5F, 0.96F, kSound2}}},
    }};
    return figures.at(theme - 1);
}

}  // namespace

ClipSpriteAnimalTheme::ClipSpriteAnimalTheme(int theme)
    : ClipSpriteAnimal(getSpeciesOfTheme(theme).shadow),
      figure(getFigure(theme)),
      headName(figure.name + "HeadA1") {}

void ClipSpriteAnimalTheme::assembleSkin(int z) {
    assembleItems(figure.name, headName, z);
}

void ClipSpriteAnimalTheme::addPart(const XQDisplayData& item, const XQBodyData& body, int z) {
    XQSprite* picture = createPicture(item, body);
    if (!matchesPattern(item.getBodyID(), figure.eyedParts))
        return placePart(picture, item, item.getBodyID(), z);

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
    for (const auto& sound : figure.sounds) {
        if (!matchesPattern(getCurrentLabel(), sound.pattern)) continue;
        const auto playSound = [&sound] { XQAudio::getInstance()->playFX(sound.file, sound.volume); };
        if (sound.when == 0) {
            playSound();
        } else {
            XQScheduler::getInstance(getClipNode())
                ->scheduleOnce(playSound, sound.when * getCurrentDuration(), sound.key);
        }
    }
}
