// Plays the labelled timelines of a clip record over a cast of named sprites.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "velmoraCppLibs/box2d/XQClipData.h"
#include "velmoraCppLibs/box2d/xqClipLabelData.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/scene/XQAbstact.h"

class XQScheduler;

// It is not a node: the sprites live under the clip node, and the player only places them. Frames
// count from 1.
class XQSpriteClip : public engine::Object, public XQAbstact {
public:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    // The repeat count of a label or a list that never ends.
    static constexpr int kForever = -1;

    ~XQSpriteClip() override;
    // Fails without a clip record.
    bool init(XQClipData* data, engine::Node* node);
    // Lets go of the cast, which stays in the scene.
    virtual void destroy();

    // Shows the first frame, with its hooks, at once.
    virtual void play(const std::string& label, int repeat = 0, bool reverse = false);
    void gotoAndPlay(int frame) { gotoAndPlay(currentLabel, frame); }
    void gotoAndPlay(const std::string& label, int frame);
    virtual void stop() { isPlayed = false; }
    void gotoAndStop(int frame) { gotoAndStop(currentLabel, frame); }
    virtual void gotoAndStop(const std::string& label, int frame);
    void pause();
    void resume();
    // Selects a label's frames and speed without playing it.
    virtual void setCurrentLabel(const std::string& label);

    void addLabel(const std::string& label, int repeat = 0, bool reverse = false);
    void removeLabelList() { labelListVec.clear(); }
    void playLabelList(bool random = false, int repeat = 0);
    // Starts the list when the current label finishes.
    void bookLabelList(bool random = false, int repeat = 0);
    bool getIsNextLabel(std::string_view label) const;
    bool getIsBookedNextLabel(std::string_view label) const;

    // A null sprite is left out.
    virtual void addSprite(XQSprite* sprite, const std::string& name);
    void removeSprite(const std::string& name);
    // A detached sprite stays in the cast, but the frames no longer place it.
    void attachSpriteInClip(const std::string& name) { spriteInClipBoolMp[name] = true; }
    void detachSpriteInClip(const std::string& name) { spriteInClipBoolMp[name] = false; }
    // Null for a name that is not in the cast.
    XQSprite* getSprite(std::string_view name) const;
    bool getIsSpriteInClip(std::string_view name) const;
    engine::Rect getAllSpriteBoundingRect() const;

    // Steps through the frames that the time covers, and shows only the last.
    void update(float elapsed);
    // One frame step.
    void update();
    void startAutoUpdate();
    void stopAutoUpdate();
    void updateSkinAndOnEvents();
    virtual void updateSkin();
    virtual void updateSprite();

    // Called on every advance, whether or not a new frame is shown.
    virtual void updateElements() {}
    // Called on the first frame of each run of a label.
    virtual void onStarted() {}
    // Called on every frame that is shown.
    virtual void onChanged() {}
    // Called on the last frame of each run.
    virtual void onEnded() {}
    // Called on the last frame of the last run, and on every step for which the player rests there.
    // Plays the next label of the list.
    virtual void onFinished();
    virtual void onLabelListFinished() {}
    virtual void pauseProcess() {}
    virtual void resumeProcess() {}

    bool getIsDestroyed() const { return isDestroyed; }
    bool getIsClipFlipX() const { return isClipFlipX; }
    void setIsClipFlipX(bool value) { isClipFlipX = value; }
    bool getIsClipFlipY() const { return isClipFlipY; }
    void setIsClipFlipY(bool value) { isClipFlipY = value; }
    bool getIsAutoUpdate() const { return !autoUpdateKey.empty(); }
    bool getIsPlayed() const { return isPlayed; }
    bool getIsPaused() const { return isPaused; }
    bool getIsReversePlay() const { return isReversePlay; }
    bool getIsLabelListRendom() const { return isLabelListRendom; }
    void setIsLabelListRendom(bool value) { isLabelListRendom = value; }
    float getClipScale() const { return clipScale; }
    void setClipScale(float value) { clipScale = value; }
    float getCurrentDuration() const { return currentDuration; }
    int getCurrentFrame() const { return currentFrame; }
    void setCurrentFrame(int value) { currentFrame = value; }
    int getTotalFrame() const { return totalFrame; }
    float getFrameRatio() const;
    // Null when the current frame lies outside the label.
    const XQFrameData* getCurrentFrameData() const { return getFrameData(currentFrame); }
    int getFrameRepeat() const { return frameRepeat; }
    void setFrameRepeat(int value) { frameRepeat = value; }
    int getLabelListOrder() const { return labelListOrder; }
    void setLabelListOrder(int value) { labelListOrder = value; }
    int getLabelListRepeat() const { return labelListRepeat; }
    void setLabelListRepeat(int value) { labelListRepeat = value; }
    int getlabelListIndex() const { return labelListIndex; }
    void setlabelListIndex(int value) { labelListIndex = value; }
    const std::string& getCurrentLabel() const { return currentLabel; }
    const std::string& getPrevLabel() const { return prevLabel; }
    // The sprites follow a new position with the next frame that is shown.
    engine::Vec2 getPosition() const { return position; }
    void setPosition(engine::Vec2 value) { position = value; }
    void addPosition(engine::Vec2 offset) { position = position + offset; }
    engine::Vec2 getPrevPosition() const { return prevPosition; }
    engine::Vec2 getMovedPosition() const { return movedPosition; }
    XQClipData* getClipData() const { return clipData; }
    engine::Node* getClipNode() const { return clipNode; }
    XQFrameDataVec& getFrameDataVec() { return frameDataVec; }
    std::vector<xqClipLabelData>& getLabelListVec() { return labelListVec; }
    ByName<engine::Retained<XQSprite>>& getSpriteMp() { return spriteMp; }
    // A label found here plays the frames of its value, under its own name.
    ByName<std::string>& getReplaceLabelMp() { return replaceLabelMp; }
    // The frames that the label would play, after its replacement; none for a label the clip lacks.
    const XQFrameDataVec& getFramesOfLabel(const std::string& label) const;
    ByName<bool>& getSpriteInClipBoolMp() { return spriteInClipBoolMp; }
    const ByName<bool>& getSpriteInClipBoolMp() const { return spriteInClipBoolMp; }

protected:
    // Gives the selected label another speed, in frames a second.
    void setFrameRate(float rate);
    const XQFrameData* getFrameData(int frame) const;
    // Where a prop puts its sprite, given the clip's position, scale and flips.
    engine::Vec2 getPropPosition(const XQPropData& prop) const;
    float getPropRotation(const XQPropData& prop) const;
    // The scheduler that carries the auto update; null when there is none any more.
    virtual XQScheduler* getAutoUpdateScheduler() const;

    std::string currentLabel;
    bool isBookedLabelList = false;

private:
    void showFrame(bool isRendered);
    bool advanceLabelList();
    void playListEntry();

    bool isDestroyed = false;
    bool isClipFlipX = false;
    bool isClipFlipY = false;
    bool isPlayed = false;
    bool isPaused = false;
    bool isReversePlay = false;
    bool isLabelListRendom = false;
    bool isSkipRender = false;  // While an advance catches up.
    bool bookedLabelListRendom = false;
    float clipScale = 1;
    float currentDuration = 0;  // Of one run of the label, in seconds.
    float frameInterval = 1.0F / 60;
    float frameTime = 0;  // Not yet turned into steps; within half an interval of 0.
    int currentFrame = 0;
    int totalFrame = 0;
    int frameRepeat = 0;      // Runs of the label still to come.
    int labelListOrder = 0;   // Entries still to come in this pass of the list.
    int labelListRepeat = 0;  // Passes still to come.
    int labelListIndex = 0;
    int bookedLabelListRepeat = 0;
    std::string prevLabel;
    std::string autoUpdateKey;
    engine::Vec2 position;
    engine::Vec2 prevPosition;
    engine::Vec2 movedPosition;
    engine::Retained<XQClipData> clipData;
    engine::Retained<engine::Node> clipNode;
    XQFrameDataVec frameDataVec;  // In playing order.
    std::vector<xqClipLabelData> labelListVec;
    ByName<engine::Retained<XQSprite>> spriteMp;
    ByName<std::string> replaceLabelMp;
    ByName<bool> spriteInClipBoolMp;
};
