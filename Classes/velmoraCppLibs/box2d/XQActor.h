// Binds one Box2D body to the sprites that show it: a skin and, optionally, a shadow.
#pragma once

#include <string>
#include <string_view>

#include <box2d/b2_body.h>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/scene/XQAbstact.h"

class XQWorldLayer;

class XQActor : public engine::Object, public XQAbstact {
public:
    XQActor();
    ~XQActor() override;
    bool init();

    // Null for no body, and for a body without an actor.
    static XQActor* fromBody(b2Body* body);

    // Builds body, skin and shadow. Identifiers and an image set beforehand win over the record's.
    void applyBodyData(XQBodyData* data, XQWorldLayer* layer, engine::Node* skinParent,
                       engine::Node* shadowParent);
    virtual void createSkin();
    void createActorSkin();
    void createActorShadow();

    // Called after every physics sub-step.
    virtual void update();
    // Places the body where the skin stands.
    void updateBody();
    void updateSkin();
    void updateActorSkin();
    void updateActorShadow();

    // A hidden actor's body leaves the simulation.
    void show();
    virtual void hide();
    virtual void pauseSkins();
    virtual void resumeSkins();
    void reorder(int z);
    // Cuts the body from its joints and tosses it up, to fall through everything.
    void breakDown();
    void setShadowColor(engine::Rgb colour, float opacity);
    void setShadowDegree(float degrees);

    // Keeping points are named points in the body's own frame, in pixels. An unknown name is logged and
    // stands for the body's origin.
    void addKeepingPoint(engine::Vec2 point, const std::string& name);
    void removeKeepingPoint(const std::string& name);
    bool hasKeepingPoint(std::string_view name) const { return keepingPointMp.contains(name); }
    engine::Vec2 getKeepingPoint(std::string_view name) const;
    // World points: "InBody" in metres, "InSkin" in pixels; (0, 0) without a body.
    b2Vec2 getKeepingPointInBody(std::string_view name) const;
    engine::Vec2 getKeepingPointInSkin(std::string_view name) const;
    b2Vec2 getConvertPointInBody(engine::Vec2 point) const;
    engine::Vec2 getConvertPointInSkin(engine::Vec2 point) const;

    // Never inside a step: XQWorldLayer::removeWorldActor is safe at any time.
    virtual void destroy();
    // Hooks for actors that linger; a plain actor ignores them.
    virtual void destroyByDelay(float /*delay*/) {}
    virtual void destroyByDelay(float /*delay*/, float /*duration*/) {}

    const std::string& getActorID() const { return actorID; }
    void setActorID(const std::string& value) { actorID = value; }
    const std::string& getDisplayID() const { return displayID; }
    void setDisplayID(const std::string& value) { displayID = value; }
    const std::string& getBodyID() const { return bodyID; }
    void setBodyID(const std::string& value) { bodyID = value; }
    const std::string& getImagePath() const { return imagePath; }
    void setImagePath(const std::string& value) { imagePath = value; }
    float getBodyScale() const { return bodyScale; }
    void setBodyScale(float value) { bodyScale = value; }
    float getGravityScale() const { return gravityScale; }
    void setGravityScale(float value) { gravityScale = value; }
    float getShadowLength() const { return shadowLength; }
    void setShadowLength(float value) { shadowLength = value; }
    float getThickness() const { return thickness; }
    void setThickness(float value) { thickness = value; }
    float getSkinPositionScale() const { return skinPositionScale; }
    void setSkinPositionScale(float value) { skinPositionScale = value; }
    b2BodyType getBodyType() const { return bodyType; }
    void setBodyType(b2BodyType value) { bodyType = value; }
    int getDeep() const { return deep; }
    void setDeep(int value) { deep = value; }
    int getActorSkinZ() const { return actorSkinZ; }
    void setActorSkinZ(int value) { actorSkinZ = value; }
    int getActorOriginSkinZ() const { return actorOriginSkinZ; }
    void setActorOriginSkinZ(int value) { actorOriginSkinZ = value; }
    int getActorShadowZ() const { return actorShadowZ; }
    void setActorShadowZ(int value) { actorShadowZ = value; }
    bool getIsEmptySkin() const { return isEmptySkin; }
    void setIsEmptySkin(bool value) { isEmptySkin = value; }
    bool getIsPassiveUpdate() const { return isPassiveUpdate; }
    void setIsPassiveUpdate(bool value) { isPassiveUpdate = value; }
    bool getIsSkipSkinRotation() const { return isSkipSkinRotation; }
    void setIsSkipSkinRotation(bool value) { isSkipSkinRotation = value; }
    bool getIsSkipShadowRotation() const { return isSkipShadowRotation; }
    void setIsSkipShadowRotation(bool value) { isSkipShadowRotation = value; }
    bool getIsHoldingCheck() const { return isHoldingCheck; }
    void setIsHoldingCheck(bool value) { isHoldingCheck = value; }
    bool getIsHoldingMove() const { return isHoldingMove; }
    void setIsHoldingMove(bool value) { isHoldingMove = value; }
    bool getIsHoldingRotate() const { return isHoldingRotate; }
    void setIsHoldingRotate(bool value) { isHoldingRotate = value; }
    bool getIsUseFrameCache() const { return isUseFrameCache; }
    void setIsUseFrameCache(bool value) { isUseFrameCache = value; }
    bool getIsSkinControlMode() const { return isSkinControlMode; }
    void setIsSkinControlMode(bool value) { isSkinControlMode = value; }
    bool getIsWillDestroy() const { return isWillDestroy; }
    void setIsWillDestroy(bool value) { isWillDestroy = value; }
    b2Body* getBody() const { return body; }
    void setBody(b2Body* value) { body = value; }
    bool getIsDestroyed() const { return isDestroyed; }
    bool getIsHided() const { return isHided; }
    // Null when its picture is missing, and once the actor is destroyed.
    XQSprite* getActorSkin() const { return actorSkin; }
    void setActorSkin(XQSprite* skin) { actorSkin = skin; }
    XQSprite* getShadowSkin() const { return shadowSkin; }
    void setShadowSkin(XQSprite* skin) { shadowSkin = skin; }

protected:
    engine::Vec2 skinAnchorPoint;
    engine::Retained<engine::Node> skinParentNode;
    engine::Retained<engine::Node> shadowParentNode;
    engine::Retained<XQWorldLayer> worldLayer;

private:
    XQSprite* createPicture() const;
    void checkHolding(engine::Vec2 position, float rotation);
    void setIsHided(bool hidden);
    void deferOnBody(void (XQActor::*change)());
    void syncBodyFromSkin();
    void syncBodyActivity();
    void breakDownBody();

    std::string actorID;
    std::string displayID;
    std::string bodyID;
    std::string imagePath;
    float bodyScale = 1;
    float gravityScale = 1;
    float shadowLength = 0;  // In pixels; 0 for no shadow.
    float thickness = 0;
    float skinPositionScale = 1;
    b2BodyType bodyType = b2_dynamicBody;  // Its own type, whatever a clip makes of the body.
    int deep = 0;
    int actorSkinZ = 0;
    int actorOriginSkinZ = 0;
    int actorShadowZ = -1;
    bool isEmptySkin = false;
    bool isPassiveUpdate = false;  // The owner moves skin and body.
    bool isSkipSkinRotation = false;
    bool isSkipShadowRotation = false;
    bool isHoldingCheck = false;  // Watch for the body coming to rest.
    bool isHoldingMove = false;
    bool isHoldingRotate = false;
    bool isUseFrameCache = false;
    bool isSkinControlMode = false;  // The skin drives the body.
    bool isWillDestroy = false;
    b2Body* body = nullptr;
    bool isDestroyed = false;
    bool isHided = false;
    int holdingMoveCount = 0;
    int holdingRotateCount = 0;
    float shadowOpacity = 0;
    engine::Rgb shadowColor;
    engine::Vec2 shadowDirection;
    engine::Retained<XQSprite> actorSkin;
    engine::Retained<XQSprite> shadowSkin;
    engine::Retained<XQBodyData> bodyData;  // The body's fixtures point into it.
    XQPointMp keepingPointMp;
};
