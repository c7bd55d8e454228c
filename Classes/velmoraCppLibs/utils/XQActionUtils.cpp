/*
 * Turns a numbered name format into frames, the frames into an animation, and the animation into a
 * one-shot effect. The file and cache variants share one collecting loop and differ in the lookup
 * function handed to it. Fast-forwarding stands apart: it steps an action by hand.
 */
#include "velmoraCppLibs/utils/XQActionUtils.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"

namespace act = engine::actions;

namespace {

using FrameFinder = engine::SpriteFrame* (*)(std::string_view name);

// Both ends are included, so 1 to 3 tries three names, and a last below first gives an empty list.
// A gap in the numbers shortens the result but does not stop the search.
XQActionUtils::Frames collectFrames(FrameFinder find, std::string_view format, int first, int last) {
    XQActionUtils::Frames frames;
    for (int number = first; number <= last; ++number) {
        if (engine::SpriteFrame* frame = find(engine::formatNumbered(format, number)))
            frames.emplace_back(frame);
    }
    return frames;
}

void playAndRemove(engine::Sprite* sprite, engine::Action* animation) {
    // The removal is the second part of the sequence, so it waits for the animation to end.
    if (sprite) sprite->runAction(act::sequence({animation, act::removeSelf()}));
}

}  // namespace

XQActionUtils::Frames XQActionUtils::getSpriteFramesFromFile(std::string_view format, int last, int first) {
    // The public methods take last before first, as only trailing parameters can have defaults;
    // the order is swapped here.
    return collectFrames(XQDisplayUtils::getSpriteFrameByFile, format, first, last);
}

XQActionUtils::Frames XQActionUtils::getSpriteFramesFromCache(std::string_view format, int last, int first) {
    return collectFrames(XQDisplayUtils::getSpriteFrameByCache, format, first, last);
}

engine::Action* XQActionUtils::getAnimateFromFile(std::string_view format, int last, float delay, int first) {
    return act::animate(getSpriteFramesFromFile(format, last, first), delay);
}

engine::Action* XQActionUtils::getAnimateFromCache(std::string_view format, int last, float delay,
                                                   int first) {
    return act::animate(getSpriteFramesFromCache(format, last, first), delay);
}

void XQActionUtils::animateFileAndCleanup(engine::Sprite* sprite, std::string_view format, int last,
                                          float delay, int first) {
    playAndRemove(sprite, getAnimateFromFile(format, last, delay, first));
}

void XQActionUtils::animateCachAndCleanup(engine::Sprite* sprite, std::string_view format, int last,
                                          float delay, int first) {
    playAndRemove(sprite, getAnimateFromCache(format, last, delay, first));
}

void XQActionUtils::elapseAction(engine::Action* action, float seconds) {
    const engine::Retained<engine::Action> held = action;  // Its node lets go of it if it ends.
    held->step(0);  // An action counts its first step as no time at all.
    held->step(seconds);
}
