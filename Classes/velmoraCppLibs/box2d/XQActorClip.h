// A clip whose cast is actors: while it plays their bodies are kinematic and follow the frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velmoraCppLibs/box2d/XQActor.h"
#include "velmoraCppLibs/box2d/XQSpriteClip.h"

class XQWorldLayer;

// Actors, their skins and the frames' props all go by the body identifier.
class XQActorClip : public XQSpriteClip {
public:
    ~XQActorClip() override;
    bool init(XQClipData* data, XQWorldLayer* layer);
    // Lets go of the actors and leaves their bodies as they are.
    void destroy() override;

    void play(const std::string& label, int repeat = 0, bool reverse = false) override;
    // Hands the bodies back to the physics.
    void stop() override;
    using XQSpriteClip::gotoAndStop;
    void gotoAndStop(const std::string& label, int frame) override;
    // Stops, and sets the bodies moving as the animation was. The factor turns pixels and degrees a
    // frame into metres and radians a second.
    void stopAndApplyMomentum(float factor);
    void updateSkin() override;

    virtual void addActor(XQActor* actor);
    virtual void removeActor(XQActor* actor);
    // Null for a name that is not in the clip.
    XQActor* getActor(std::string_view name) const;

    // A detached actor is left to the physics and its owner.
    void attachActorInClip(const std::string& name);
    void detachActorInClip(const std::string& name);
    void attachBodyInClip(const std::string& name);
    void detachBodyInClip(const std::string& name);
    void changeBodyTypeToClip(const std::string& name);
    void changeBodyTypeToOrigin(const std::string& name);

    // Prefixes of the bodies that leave the simulation while the clip drives them.
    std::vector<std::string>& getDisableBodyUpdateIDVec() { return disableBodyUpdateIDVec; }
    ByName<engine::Retained<XQActor>>& getActorMp() { return actorMp; }
    ByName<bool>& getBodyInClipBoolMp() { return bodyInClipBoolMp; }

protected:
    void addActorNamed(XQActor* actor, const std::string& name);
    void removeActorNamed(const std::string& name);
    XQScheduler* getAutoUpdateScheduler() const override;

    XQWorldLayer* worldLayer = nullptr;  // Held as the clip node.

private:
    XQActor* getLiveActor(std::string_view name) const;
    void changeBodiesInClip(void (XQActorClip::*change)(const std::string&));
    void placePassiveBodies();

    std::vector<std::string> disableBodyUpdateIDVec;
    ByName<engine::Retained<XQActor>> actorMp;
    ByName<bool> bodyInClipBoolMp;
};
