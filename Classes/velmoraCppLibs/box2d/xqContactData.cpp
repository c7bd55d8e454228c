#include "velmoraCppLibs/box2d/xqContactData.h"

#include <box2d/b2_fixture.h>

#include "velmoraCppLibs/box2d/XQActor.h"

namespace {

template <class Test>
b2Fixture* findSide(const xqContactData& contact, Test test) {
    const auto matches = [&](b2Body* body) {
        const XQActor* actor = XQActor::fromBody(body);
        return actor && test(actor->getBodyID());
    };
    if (matches(contact.bodyA)) return contact.fixtureA;
    return matches(contact.bodyB) ? contact.fixtureB : nullptr;
}

}  // namespace

b2Fixture* xqContactData::GetAnyFixtureByBody(const b2Body* body) const {
    if (body == bodyA) return fixtureA;
    return body == bodyB ? fixtureB : nullptr;
}

b2Fixture* xqContactData::GetAnyFixtureByBodyID(std::string_view prefix) const {
    return findSide(*this, [=](std::string_view id) { return id.starts_with(prefix); });
}

b2Fixture* xqContactData::GetAnyFixtureByBodyIDHas(std::string_view text) const {
    return findSide(*this, [=](std::string_view id) { return id.find(text) != std::string_view::npos; });
}

b2Fixture* xqContactData::GetOtherFixtureByBodyID(std::string_view prefix) const {
    const b2Fixture* fixture = GetAnyFixtureByBodyID(prefix);
    if (!fixture) return nullptr;
    return fixture == fixtureA ? fixtureB : fixtureA;
}

b2Fixture* xqContactData::GetSensorFixtureByBodyID(std::string_view prefix) const {
    b2Fixture* fixture = GetAnyFixtureByBodyID(prefix);
    return fixture && fixture->IsSensor() ? fixture : nullptr;
}

b2Fixture* xqContactData::GetNoneSensorFixtureByBodyID(std::string_view prefix) const {
    b2Fixture* fixture = GetAnyFixtureByBodyID(prefix);
    return fixture && !fixture->IsSensor() ? fixture : nullptr;
}

int xqContactData::GetFixtureIndexByBodyID(std::string_view prefix) const {
    return GetFixtureIndex(GetAnyFixtureByBodyID(prefix));
}

int xqContactData::GetFixtureIndex(b2Fixture* fixture) {
    const auto* data =
        fixture ? reinterpret_cast<const XQFixtureData*>(fixture->GetUserData().pointer) : nullptr;
    return data ? data->getIndex() : -1;
}

bool xqContactData::IsAnyFixtureByBodyIDVec(const XQStringUtils::TextList& prefixes) const {
    return prefixes.any([this](std::string_view prefix) { return GetAnyFixtureByBodyID(prefix) != nullptr; });
}

bool xqContactData::IsAnyFixtureByBodyIDHasVec(const XQStringUtils::TextList& texts) const {
    return texts.any([this](std::string_view text) { return GetAnyFixtureByBodyIDHas(text) != nullptr; });
}
