// The record of one contact, with lookups by the body identifiers of the two actors.
#pragma once

#include <string_view>

#include <box2d/b2_math.h>

#include "velmoraCppLibs/utils/XQStringUtils.h"

class b2Body;
class b2Fixture;

// Lookups try side A before side B and match the start of the identifier; the "Has" forms match
// anywhere in it. A body without an actor never matches.
struct xqContactData {
    b2Vec2 collidePoint{0, 0};  // In metres; (0, 0) for a sensor.
    float collideVelocity = 0;  // Along the normal; negative when the bodies approach.
    float normalImpulse = 0;
    float tangentImpulse = 0;
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;

    bool operator==(const xqContactData& other) const {
        return fixtureA == other.fixtureA && fixtureB == other.fixtureB;
    }

    b2Fixture* GetAnyFixtureByBody(const b2Body* body) const;
    b2Fixture* GetAnyFixtureByBodyID(std::string_view prefix) const;
    b2Fixture* GetAnyFixtureByBodyIDHas(std::string_view text) const;
    // The fixture opposite the matching one.
    b2Fixture* GetOtherFixtureByBodyID(std::string_view prefix) const;
    b2Fixture* GetSensorFixtureByBodyID(std::string_view prefix) const;
    b2Fixture* GetNoneSensorFixtureByBodyID(std::string_view prefix) const;
    // The matching fixture's place in its body record, or -1.
    int GetFixtureIndexByBodyID(std::string_view prefix) const;
    // The fixture's place in its body record, or -1.
    static int GetFixtureIndex(b2Fixture* fixture);
    bool IsAnyFixtureByBodyIDVec(const XQStringUtils::TextList& prefixes) const;
    bool IsAnyFixtureByBodyIDHasVec(const XQStringUtils::TextList& texts) const;
};
