// Operations on whole Box2D bodies, and the building of fixtures and distance joints.
#pragma once

#include <vector>

#include <box2d/b2_math.h>

#include "engine/core/Geometry.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"

class b2DistanceJoint;

struct xqSpringData {
    float length = 0;       // At rest, in metres.
    float frequencyHz = 0;  // 0 makes a rigid rod.
    float dampingRatio = 0;
    bool collideConnected = false;
};

// Points are in metres and angles in degrees.
class XQBox2dUtils {
public:
    static int getJointCount(const b2Body* body);
    static float getBodyMass(const b2Body* body);
    // Adds the other body of each joint, once for every joint.
    static float getConnectedBodyMass(const b2Body* body);
    static b2Vec2 getForceForGravityFree(const b2Body* body);
    static bool getIsPointInBody(b2Vec2 point, const b2Body* body);

    // These change every fixture of the body.
    static void setCollisionFilter(b2Body* body, int categoryBits, int maskBits);
    static void setBodyDensity(float density, b2Body* body);
    static void setBodyFriction(float friction, b2Body* body);
    static void setBodyRestitution(float restitution, b2Body* body);
    static void setBodySensor(bool isSensor, b2Body* body);

    // Turns the force clockwise by the angle, and applies it at the centre or at the point.
    static void applyForce(engine::Vec2 force, b2Body* body, float angle);
    static void applyForce(engine::Vec2 force, b2Body* body, float angle, b2Vec2 point);

    // A shape that Box2D would refuse is logged and left out.
    static void applyFixtureDataVec(const XQFixtureDataVec& fixtures, b2Body* body, float scale = 1);
    // The points of an edge in pixels, with its control points expanded into curves.
    static std::vector<engine::Vec2> getPointVecFromShapeDataVec(const XQShapeDataVec& shapes);

    // Joins two world points. A spring's stiffness comes from the bodies' masses at this moment, so at
    // least one of them should be dynamic. Null when both are the same body.
    static b2DistanceJoint* createDistanceJoint(b2Body* bodyA, b2Body* bodyB, b2Vec2 anchorA, b2Vec2 anchorB,
                                                const xqSpringData& spring);
};
