// The description of one body, in pixels and degrees, and the builders that fill it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <box2d/b2_body.h>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "velmoraCppLibs/box2d/XQFixtureData.h"

using XQFixtureDataVec = std::vector<engine::Retained<XQFixtureData>>;
using XQPointMp = std::map<std::string, engine::Vec2, std::less<>>;

// Setters and builders fill the record first, and getCreateBodyFromWorld then reads it without
// changing it, so one record can serve several bodies. The fixtures it creates hold plain pointers
// to the records in fixtureDataVec, so these have to stay alive as long as anyone follows the
// pointers from a body.
class XQBodyData : public engine::Object {
public:
    static XQBodyData* create() { return engine::create<XQBodyData>(); }
    // Has nothing to prepare: the members' initial values already describe a static body without
    // fixtures.
    bool init() { return true; }

    engine::Vec2 getAnchorPoint() const { return anchorPoint; }
    void setAnchorPoint(engine::Vec2 value) { anchorPoint = value; }
    engine::Vec2 getPosition() const { return position; }
    void setPosition(engine::Vec2 value) { position = value; }
    b2BodyType getBodyType() const { return bodyType; }
    void setBodyType(b2BodyType value) { bodyType = value; }
    float getBodyScale() const { return bodyScale; }
    // Read only while a body is being built, where it multiplies the position and the shapes'
    // sizes and offsets. Bodies that exist keep their size.
    void setBodyScale(float value) { bodyScale = value; }
    float getAngularDamping() const { return angularDamping; }
    // A negative value is stored and returned unchanged; it is raised to 0 only in the body's
    // definition.
    void setAngularDamping(float value) { angularDamping = value; }
    float getLinearDamping() const { return linearDamping; }
    void setLinearDamping(float value) { linearDamping = value; }
    float getShadowLength() const { return shadowLength; }
    void setShadowLength(float value) { shadowLength = value; }
    float getThickness() const { return thickness; }
    void setThickness(float value) { thickness = value; }
    float getGravityScale() const { return gravityScale; }
    void setGravityScale(float value) { gravityScale = value; }
    float getRotation() const { return rotation; }
    void setRotation(float value) { rotation = value; }
    int getDeep() const { return deep; }
    void setDeep(int value) { deep = value; }
    bool getAllowSleep() const { return allowSleep; }
    void setAllowSleep(bool value) { allowSleep = value; }
    bool getFixedRotation() const { return fixedRotation; }
    void setFixedRotation(bool value) { fixedRotation = value; }
    bool getBullet() const { return bullet; }
    void setBullet(bool value) { bullet = value; }
    void* getUserData() const { return userData; }
    // The pointer is handed on to the body as it is. The record neither owns nor frees it.
    void setUserData(void* value) { userData = value; }
    const std::string& getBodyID() const { return bodyID; }
    void setBodyID(const std::string& value) { bodyID = value; }
    const std::string& getImagePath() const { return imagePath; }
    void setImagePath(const std::string& value) { imagePath = value; }
    // Gives direct access to the list. Reordering or erasing entries leaves the indexes that
    // addFixture stored out of step with the positions.
    XQFixtureDataVec& getFixtureDataVec() { return fixtureDataVec; }
    const XQFixtureDataVec& getFixtureDataVec() const { return fixtureDataVec; }
    XQPointMp& getJointPointMp() { return jointPointMp; }
    const XQPointMp& getJointPointMp() const { return jointPointMp; }

    // The caller owns the body. Its fixtures point at this record's fixture records.
    b2Body* getCreateBodyFromWorld(b2World* world) const;

    // Stands for the last fixture, which is added first when there is none. Any other index that names no
    // fixture or shape changes nothing.
    static constexpr int kLastFixture = -1;

    // The new fixture becomes the one that kLastFixture names, so later builder calls with the
    // default index fill it instead of the one before.
    void addFixture();
    int getLastFixtureIndex();
    int getLastShapeIndexForFixtureIndex(int fixtureIndex);
    int getLastShapeIndex();
    void addShapeForFixtureIndex(int fixtureIndex);

    // The shape must exist already. Here -1 does not mean the last shape, as it does for fixtures:
    // it is out of range and changes nothing.
    void setShapeAsPolygonToPoint(engine::Vec2 point, int shapeIndex, int fixtureIndex = kLastFixture);
    // Each call adds one corner, so a triangle takes three calls on the same fixture.
    void addShapeAsPolygonToPoint(engine::Vec2 point, int fixtureIndex = kLastFixture);
    void setShapeAsEdgeToAnchorPoint(engine::Vec2 point, int shapeIndex, int fixtureIndex = kLastFixture);
    void addShapeAsEdgeToAnchorPoint(engine::Vec2 point, int fixtureIndex = kLastFixture);
    void setShapeAsEdgeToControlPoint(engine::Vec2 point, int shapeIndex, int fixtureIndex = kLastFixture);
    void addShapeAsEdgeToControlPoint(engine::Vec2 point, int fixtureIndex = kLastFixture);
    // The box is turned about its own centre, which is an offset from the body's position.
    void setShapeAsBox(engine::Size size, float angle = 0, engine::Vec2 centre = {},
                       int fixtureIndex = kLastFixture);
    void setShapeAsCircle(float radius, engine::Vec2 centre = {}, int fixtureIndex = kLastFixture);

    void setFixtureDensity(float density, float friction, float restitution, int fixtureIndex = kLastFixture);
    // Both numbers are cut to 16 bits when the body is built, so only the lowest 16 can be used as
    // categories.
    void setFixtureCategoryBits(int category, int mask, int fixtureIndex = kLastFixture);
    void setFixtureGroupIndex(int group, int fixtureIndex = kLastFixture);
    void setFixtureSensor(bool isSensor, int fixtureIndex = kLastFixture);
    // Kept in the fixture record. The Box2D fixture's own user data is the record's address, so
    // this pointer is reached through the record.
    void setFixtureUserData(void* data, int fixtureIndex = kLastFixture);

    // The four methods for the whole body reach the fixtures that exist at the time of the call;
    // those added later keep their own values.
    void setBodyAllDensity(float density, float friction, float restitution);
    void setBodyAllCategoryBits(int category, int mask);
    void setBodyAllGroupIndex(int group);
    void setBodyAllSensor(bool isSensor);

private:
    // Not const, because looking up kLastFixture may add a fixture.
    XQFixtureData* findFixture(int fixtureIndex);
    int addShape(int fixtureIndex);
    // Null when either index names nothing, so callers test the result before they set a mode,
    // size or radius.
    XQShapeData* placeShape(const char* shapeType, engine::Vec2 point, int shapeIndex, int fixtureIndex);
    XQShapeData* placePrimitive(const char* shapeType, engine::Vec2 centre, int fixtureIndex);

    engine::Vec2 anchorPoint;  // Of the skin's picture.
    engine::Vec2 position;
    // Unless this is changed, the body is neither moved by forces nor given a mass.
    b2BodyType bodyType = b2_staticBody;
    float bodyScale = 1;  // Scales every length, the position included.
    float angularDamping = 0;
    float linearDamping = 0;
    float shadowLength = 0;
    float thickness = 0;
    // 1 is the world's full gravity, and 0 lets the body float.
    float gravityScale = 1;
    float rotation = 0;  // Counter-clockwise, like the body's angle.
    int deep = 0;
    bool allowSleep = true;
    bool fixedRotation = false;
    bool bullet = false;
    void* userData = nullptr;
    std::string bodyID;
    std::string imagePath;
    // The order counts, since fixtures are addressed by position. Holding the records here keeps
    // the fixtures' user data pointers valid.
    XQFixtureDataVec fixtureDataVec;
    XQPointMp jointPointMp;
};
