/*
 * Plays labelled runs of frames by placing named sprites relative to the clip's position, and
 * chains labels through a list. Elapsed time is turned into whole frame steps; each step moves the
 * frame on or uses up a repeat, then places the sprites and calls the hooks. When a label
 * finishes, a booked list takes over first, then the next entry of the current list. Hooks run in
 * the middle of this and may start another label, pause or destroy the clip, so state is tested
 * again after them.
 */
#include "velmoraCppLibs/box2d/XQSpriteClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Random.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

// Uses up one repeat, if one is left.
bool takeRepeat(int& repeat) {
    // Zero means none left, and the endless value is never counted down. A repeat of 2 gives true
    // twice and then false, so a label plays three times in all.
    if (repeat <= 0) return repeat == XQSpriteClip::kForever;
    --repeat;
    return true;
}

// Moves `at` on past the names that come before `name`, and tells whether it has come to that name. Names
// asked for one after another must come in the map's order.
template <class Map>
bool findFrom(const Map& map, typename Map::const_iterator& at, std::string_view name) {
    // On a missing name it rests on the next later one, so nothing is skipped for the search that
    // follows: with a, b and d, asking for c stops at d.
    for (; at != map.end(); ++at) {
        const int order = at->first.compare(name);
        if (order >= 0) return order == 0;
    }
    return false;
}

}  // namespace

XQSpriteClip::~XQSpriteClip() {
    // Named in full because a virtual call from a destructor would not reach a subclass anyway.
    XQSpriteClip::destroy();
}

bool XQSpriteClip::init(XQClipData* data, engine::Node* node) {
    clipData = data;
    clipNode = node;
    return data != nullptr;
}

void XQSpriteClip::destroy() {
    if (isDestroyed) return;
    // Set before the clearing, so that a nested or later call returns at once.
    isDestroyed = true;
    isPlayed = false;
    stopAutoUpdate();
    labelListVec.clear();
    spriteMp.clear();
    frameDataVec.clear();
    replaceLabelMp.clear();
    spriteInClipBoolMp.clear();
}

void XQSpriteClip::setCurrentLabel(const std::string& label) {
    // Copied first, as the label may be one of these two.
    prevLabel = std::exchange(currentLabel, std::string(label));
    // A copy of the label's frames, so that play can reverse it without touching the shared clip
    // data.
    frameDataVec = getFramesOfLabel(currentLabel);
    totalFrame = static_cast<int>(frameDataVec.size());
    setFrameRate(clipData->getRate());
}

// Only one replacement is followed, and currentLabel keeps the name that was asked for.
const XQFrameDataVec& XQSpriteClip::getFramesOfLabel(const std::string& label) const {
    const auto replacement = replaceLabelMp.find(label);
    const bool isReplaced = replacement != replaceLabelMp.end() && !replacement->second.empty();
    return clipData->getFrames(isReplaced ? replacement->second : label);
}

void XQSpriteClip::setFrameRate(float rate) {
    // Without a usable rate the label rests on its first frame.
    frameInterval = rate > 0 && std::isfinite(rate) ? 1 / rate : std::numeric_limits<float>::infinity();
    // The test also avoids infinity times zero, which is not a number. At 30 frames a second, 15
    // frames last half a second.
    currentDuration = totalFrame > 0 ? frameInterval * totalFrame : 0;
}

void XQSpriteClip::play(const std::string& label, int repeat, bool reverse) {
    frameRepeat = repeat;
    isReversePlay = reverse;
    currentFrame = 1;
    frameTime = 0;
    isPlayed = true;
    setCurrentLabel(label);
    // Must follow setCurrentLabel, which loads the frames in forward order.
    if (reverse) std::reverse(frameDataVec.begin(), frameDataVec.end());
    // Shows frame 1 at once; a one-frame label without repeats also finishes inside this call.
    updateSkinAndOnEvents();
}

void XQSpriteClip::gotoAndPlay(const std::string& label, int frame) {
    // Shows frame 1 and runs its hooks before the jump.
    play(label);
    currentFrame = frame;
    frameTime = 0;
    updateSkinAndOnEvents();
}

void XQSpriteClip::gotoAndStop(const std::string& label, int frame) {
    currentFrame = frame;
    frameTime = 0;
    // With no repeats left, stopping on the last frame also runs onEnded and onFinished, which can
    // move a label list on.
    frameRepeat = 0;
    stop();
    setCurrentLabel(label);
    updateSkinAndOnEvents();
}

void XQSpriteClip::pause() {
    if (isPaused) return;
    pauseProcess();
    isPaused = true;
}

void XQSpriteClip::resume() {
    if (!isPaused) return;
    isPaused = false;
    resumeProcess();
}

void XQSpriteClip::addLabel(const std::string& label, int repeat, bool reverse) {
    labelListVec.push_back({label, repeat, reverse});
}

// labelListOrder counts the entries still to come and labelListIndex says which one plays. Three
// entries start at 2 and 0, and one repeat makes six labels in all.
void XQSpriteClip::playLabelList(bool random, int repeat) {
    if (labelListVec.empty()) return;
    // Cleared before playing, since a label may finish inside play and would otherwise start the
    // booked list over again.
    isBookedLabelList = false;
    isLabelListRendom = random;
    labelListRepeat = repeat;
    labelListOrder = static_cast<int>(labelListVec.size()) - 1;
    labelListIndex = 0;
    playListEntry();
}

// Takes effect when the current label finishes, without waiting for the rest of the list.
void XQSpriteClip::bookLabelList(bool random, int repeat) {
    isBookedLabelList = true;
    bookedLabelListRendom = random;
    bookedLabelListRepeat = repeat;
}

void XQSpriteClip::onFinished() {
    if (labelListVec.empty()) return;
    if (isBookedLabelList) {
        playLabelList(bookedLabelListRendom, bookedLabelListRepeat);
    } else if (advanceLabelList()) {
        playListEntry();
    } else {
        onLabelListFinished();
    }
}

// False when the list has played out.
bool XQSpriteClip::advanceLabelList() {
    if (labelListOrder > 0) {
        --labelListOrder;
        ++labelListIndex;
        return true;
    }
    if (!takeRepeat(labelListRepeat)) return false;
    labelListOrder = static_cast<int>(labelListVec.size()) - 1;
    labelListIndex = 0;
    return true;
}

void XQSpriteClip::playListEntry() {
    const int size = static_cast<int>(labelListVec.size());
    // Each turn draws afresh, so a pass over three entries makes three draws and may play one of
    // them twice.
    if (isLabelListRendom) labelListIndex = engine::randomBelow(size);
    // The list may have shrunk since the index was set. The callers have ruled out an empty list.
    if (labelListIndex < 0 || labelListIndex >= size) labelListIndex = 0;
    // A copy, as the label's hooks may rebuild the list.
    const xqClipLabelData entry = labelListVec[labelListIndex];
    play(entry.label, entry.repeat, entry.isReverse);
}

bool XQSpriteClip::getIsNextLabel(std::string_view label) const {
    const int next = labelListIndex + 1;
    return next >= 0 && next < std::ssize(labelListVec) && labelListVec[next].label == label;
}

bool XQSpriteClip::getIsBookedNextLabel(std::string_view label) const {
    // A booked list begins at its front.
    return isBookedLabelList && !labelListVec.empty() && labelListVec.front().label == label;
}

void XQSpriteClip::addSprite(XQSprite* sprite, const std::string& name) {
    if (!sprite) return;
    spriteMp[name] = sprite;
    attachSpriteInClip(name);
}

void XQSpriteClip::removeSprite(const std::string& name) {
    spriteInClipBoolMp.erase(name);
    spriteMp.erase(name);
}

XQSprite* XQSpriteClip::getSprite(std::string_view name) const {
    const auto found = spriteMp.find(name);
    return found == spriteMp.end() ? nullptr : found->second;
}

bool XQSpriteClip::getIsSpriteInClip(std::string_view name) const {
    const auto found = spriteInClipBoolMp.find(name);
    return found != spriteInClipBoolMp.end() && found->second;
}

engine::Rect XQSpriteClip::getAllSpriteBoundingRect() const {
    // Empty until the first sprite, whose box is then taken as it is.
    std::optional<engine::Rect> bounds;
    for (const auto& [name, sprite] : spriteMp) {
        const engine::Rect box = sprite->getIsPassBounding() ? engine::Rect{} : sprite->getBoundingBox();
        bounds = bounds ? bounds->united(box) : box;
    }
    return bounds.value_or(engine::Rect{});
}

void XQSpriteClip::update(float elapsed) {
    if (!isPlayed || isPaused || isDestroyed || !clipNode || !clipNode->getIsRunning()) return;
    const engine::Retained<XQSpriteClip> held(this);  // A hook may make the owner let go.
    movedPosition = position - prevPosition;
    prevPosition = position;

    int steps = 0;
    // Steps once the time passes half an interval, so the shown frame is the nearest one. At an
    // interval of 0.1, 0.26 seconds make three steps and leave -0.04 to carry over.
    for (frameTime += elapsed; frameTime > 0.5 * frameInterval; frameTime -= frameInterval) ++steps;
    if (steps == 0) updateElements();
    for (; steps > 0; --steps) {
        // Only the last of several steps is rendered.
        isSkipRender = steps > 1;
        update();
    }
}

void XQSpriteClip::update() {
    // Tested at every step, as a hook in an earlier one may have paused or destroyed the clip.
    if (spriteMp.empty() || !isPlayed || isPaused || isDestroyed) return;
    if (currentFrame < 1 || currentFrame > totalFrame) return;

    if (currentFrame < totalFrame) {
        ++currentFrame;
    } else if (takeRepeat(frameRepeat)) {
        currentFrame = 1;
    } else {
        // A label resting on its last frame comes here at each further step, so onFinished must
        // bear repeated calls.
        if (!isSkipRender) updateElements();
        onFinished();
        return;
    }
    // The last frame is rendered even when steps are being skipped.
    showFrame(!isSkipRender || currentFrame == totalFrame);
}

void XQSpriteClip::updateSkinAndOnEvents() {
    showFrame(true);
}

// Any hook may start another label, so each test reads the player's state afresh.
void XQSpriteClip::showFrame(bool isRendered) {
    if (isRendered) updateSkin();
    if (currentFrame == 1) onStarted();
    if (isRendered) onChanged();
    if (currentFrame == totalFrame) onEnded();
    // Finishes on reaching the last frame, not a step later; a label with repeats left or an
    // endless one does not.
    if (currentFrame == totalFrame && frameRepeat == 0) onFinished();
}

void XQSpriteClip::updateSkin() {
    updateSprite();
    updateElements();
}

// The frame's props and the cast are both kept in the order of their names, so one walk through each finds
// every prop's sprite: the two searches a prop would take cost a creature's every frame more than its bodies.
void XQSpriteClip::updateSprite() {
    const XQFrameData* frame = getCurrentFrameData();
    if (!frame) return;
    auto sprite = spriteMp.cbegin();
    auto inClip = spriteInClipBoolMp.cbegin();
    for (const auto& [name, prop] : frame->getPropDataMp()) {
        if (!findFrom(spriteMp, sprite, name) || !findFrom(spriteInClipBoolMp, inClip, name) ||
            !inClip->second || !sprite->second) {
            continue;
        }
        sprite->second->setPosition(getPropPosition(*prop));
        sprite->second->setRotation(getPropRotation(*prop));
    }
}

const XQFrameData* XQSpriteClip::getFrameData(int frame) const {
    return frame >= 1 && frame <= std::ssize(frameDataVec) ? frameDataVec[frame - 1] : nullptr;
}

engine::Vec2 XQSpriteClip::getPropPosition(const XQPropData& prop) const {
    // With the clip at (100, 50), scale 2 and a flip in x, an offset of (10, 4) lands at (80, 58).
    const engine::Vec2 offset = prop.getPosition() * clipScale;
    return position + engine::Vec2{isClipFlipX ? -offset.x : offset.x, isClipFlipY ? -offset.y : offset.y};
}

float XQSpriteClip::getPropRotation(const XQPropData& prop) const {
    // One flip mirrors the sense of turning; two cancel out.
    return isClipFlipX == isClipFlipY ? prop.getRotation() : -prop.getRotation();
}

float XQSpriteClip::getFrameRatio() const {
    // Runs from above zero up to 1: frame 1 of 4 gives 0.25.
    return totalFrame > 0 ? static_cast<float>(currentFrame) / static_cast<float>(totalFrame) : 0;
}

XQScheduler* XQSpriteClip::getAutoUpdateScheduler() const {
    return XQScheduler::getInstance();
}

void XQSpriteClip::startAutoUpdate() {
    XQScheduler* scheduler = getAutoUpdateScheduler();
    if (!scheduler || getIsAutoUpdate() || isDestroyed) return;
    // The callback holds a bare pointer to the clip, so it must be unscheduled before the clip
    // goes, which destroy does.
    autoUpdateKey = scheduler->schedule([this](float elapsed) { update(elapsed); });
}

void XQSpriteClip::stopAutoUpdate() {
    if (!getIsAutoUpdate()) return;
    // The key belongs to the scheduler that issued it, so getAutoUpdateScheduler must give the
    // same one here as at the start.
    if (XQScheduler* scheduler = getAutoUpdateScheduler()) scheduler->unschedule(autoUpdateKey);
    autoUpdateKey.clear();
}
