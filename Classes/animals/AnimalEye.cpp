/*
 * Builds the eye's sprite and its blink and wince from numbered frames, with inArt choosing
 * between the two sizes of art.
 */
#include "animals/AnimalEye.h"

#include <string>

#include "engine/actions/Actions.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace act = engine::actions;

namespace {

constexpr int kBlinkFrames = 13;
constexpr int kWinceFrames = 22;
constexpr float kFrameSeconds = 0.04F;
constexpr float kStareSeconds = 3;

std::string inArt(EyeArt art, const char* name) {
    return art == EyeArt::doubled ? XQStringUtils::getReplaceString(name, "game_", "game@200x_") : name;
}

}  // namespace

XQSprite* AnimalEye::createSprite(EyeArt art) {
    return XQSprite::createWithSpriteFrameName(inArt(art, "@effect_game_animalFace_eyeA1_01.png"));
}

engine::Action* AnimalEye::createBlinking(EyeArt art) {
    engine::Action* blink = XQActionUtils::getAnimateFromCache(
        inArt(art, "@effect_game_animalFace_eyeA1_%02i.png"), kBlinkFrames, kFrameSeconds);
    // One round takes about 3.5 seconds: 13 frames of 0.04 seconds, then the stare of 3.
    return act::repeatForever(act::sequence({blink, act::delay(kStareSeconds)}));
}

engine::Action* AnimalEye::createWince(EyeArt art) {
    return XQActionUtils::getAnimateFromCache(inArt(art, "@effect_game_animalFace_eyeB1_%02i.png"),
                                              kWinceFrames, kFrameSeconds);
}
